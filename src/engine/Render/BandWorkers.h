#pragma once
// A few threads that share out numbered jobs (the bands of a frame) with the calling thread. Run returns
// once every job is done; jobs must not depend on one another, so their order does not matter.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class BandWorkers {
public:
    // Helpers besides the caller; none runs every job on the caller.
    explicit BandWorkers(int helpers);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int Helpers() const { return static_cast<int>(threads_.size()); }
    // Calls job(0) .. job(count − 1), each once.
    void Run(int count, const std::function<void(int)>& job);

private:
    void Work();
    void TakeJobs();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    int busy_ = 0;  // helpers still inside the current run
    unsigned generation_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace Engine
