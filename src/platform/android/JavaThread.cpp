/*
 * Runs posted actions on one worker thread, which sleeps on wake_ until there is work or a stop.
 * The queue and both flags are guarded by mutex_, which is released while an action runs, so an
 * action may itself call Post. When the last queued action ends, idle_ wakes whoever is in
 * WaitIdle.
 */
#include "platform/android/JavaThread.h"

#include <exception>

#include "platform/LogSink.h"

namespace Platform::Android {

// Loop can start before this constructor returns, so thread_ is declared last: the members Loop
// uses are built by then.
JavaThread::JavaThread(std::string name) : name_(std::move(name)), thread_([this] { Loop(); }) {}

JavaThread::~JavaThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void JavaThread::Post(std::function<void()> action) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(action));
    }
    wake_.notify_one();
}

void JavaThread::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !running_; });
}

void JavaThread::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping with nothing left
        auto action = std::move(queue_.front());
        queue_.pop_front();
        // The action has already left the queue, so this flag keeps WaitIdle from returning while
        // it still runs.
        running_ = true;
        lock.unlock();
        try {
            action();
        } catch (const std::exception& e) {
            LogSink::Instance().Error("Uncaught exception on " + name_ + ": " + e.what());
        }
        lock.lock();
        running_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace Platform::Android
