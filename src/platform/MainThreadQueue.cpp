/*
 * Carries work from any thread to the main one through a mutex-guarded list. Post appends; Drain
 * swaps the list out and runs it with the lock released, so a work item may post more without
 * deadlock. Drain does not check its thread, so the caller must be on the bound one.
 */
#include "MainThreadQueue.h"

#include <exception>
#include <string>

#include "LogSink.h"

namespace Platform {

// Until BindMainThread is called, the thread that first reaches Instance counts as the main one.
MainThreadQueue::MainThreadQueue() : mainThread_(std::this_thread::get_id()) {}

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::BindMainThread() {
    std::lock_guard lock(mutex_);
    mainThread_ = std::this_thread::get_id();
}

bool MainThreadQueue::IsMainThread() const {
    std::lock_guard lock(mutex_);
    return std::this_thread::get_id() == mainThread_;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

int MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            LogSink::Instance().Write(LogLevel::Exception, std::string("Main-thread work failed: ") + e.what());
        } catch (...) {
            LogSink::Instance().Write(LogLevel::Exception, "Main-thread work failed with an unknown error");
        }
    }
    return static_cast<int>(batch.size());
}

// Items of a batch that Drain has already taken are not counted.
size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace Platform
