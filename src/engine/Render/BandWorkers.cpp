/*
 * Shares numbered jobs between helper threads and the caller, each taking the next index from an
 * atomic counter. The mutex guards the setup of a run, and a new generation number tells sleeping
 * helpers that one has begun.
 */
#include "engine/Render/BandWorkers.h"

namespace Engine {

BandWorkers::BandWorkers(int helpers) {
    for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Work(); });
}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void BandWorkers::TakeJobs() {
    // fetch_add hands out each index once; a thread that draws one past the end just stops.
    for (int index = next_.fetch_add(1); index < count_; index = next_.fetch_add(1)) (*job_)(index);
}

void BandWorkers::Run(int count, const std::function<void(int)>& job) {
    if (count <= 0) return;
    if (threads_.empty() || count == 1) {
        for (int i = 0; i < count; ++i) job(i);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        count_ = count;
        next_ = 0;
        // Counts every helper, even one that wakes too late to find a job, so none can still be
        // reading job_ or count_ when Run returns.
        busy_ = static_cast<int>(threads_.size());
        ++generation_;
    }
    wake_.notify_all();
    TakeJobs();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    job_ = nullptr;
}

void BandWorkers::Work() {
    unsigned seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
        // Unlocked while working, or the jobs would run one at a time.
        lock.unlock();
        TakeJobs();
        lock.lock();
        if (--busy_ == 0) done_.notify_one();
    }
}

}  // namespace Engine
