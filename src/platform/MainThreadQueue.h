#pragma once
// The continuation queue: any thread posts work, the frame loop drains it on the main thread. It exists
// before any scene or component, so start-up code and SDK callbacks can use it from the first moment.

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

class MainThreadQueue {
public:
    static MainThreadQueue& Instance();

    // The thread that calls this becomes the main thread (the app and each test fixture call it once).
    void BindMainThread();
    bool IsMainThread() const;

    void Post(std::function<void()> work);

    // Runs everything posted so far, in arrival order. Work posted while draining runs in the next drain.
    // An escaping exception is logged and the rest still runs. Returns how many items ran.
    int Drain();

    size_t Pending() const;

private:
    MainThreadQueue();

    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::thread::id mainThread_;
};

}  // namespace Platform
