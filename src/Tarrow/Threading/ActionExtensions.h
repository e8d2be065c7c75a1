#pragma once
// Hops a callback and its arguments, captured as they are at the call, over to the main thread.

#include <functional>

#include "Tarrow/Threading/ThreadManager.h"

namespace Tarrow {

class ActionExtensions {
public:
    template <class... Args>
    static void InvokeOnMainThread(std::function<void(Args...)> action, Args... values) {
        if (!action) return;
        ThreadManager::RunOnMainThread(
            [action = std::move(action), ... values = std::move(values)]() mutable { action(values...); });
    }
};

}  // namespace Tarrow
