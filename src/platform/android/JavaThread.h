#pragma once
// A thread of the fake Java side (the Android UI thread, a callback thread): runs posted actions one
// after another in posting order. An action's exception is logged at error level, as an uncaught Java
// exception would be, and the thread goes on. Tests wait with WaitIdle instead of sleeping.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Platform::Android {

class JavaThread {
public:
    explicit JavaThread(std::string name);
    ~JavaThread();  // runs what is still queued, then joins
    JavaThread(const JavaThread&) = delete;
    JavaThread& operator=(const JavaThread&) = delete;

    void Post(std::function<void()> action);
    // Blocks until every action posted so far has run.
    void WaitIdle();
    bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }
    const std::string& Name() const { return name_; }

private:
    void Loop();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Platform::Android
