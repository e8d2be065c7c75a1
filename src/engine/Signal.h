#pragma once
// A notification with subscribers, raised in subscription order. A raise works on a copy of the list, so
// subscribing or unsubscribing from inside a listener takes effect from the next raise. A throwing listener
// is logged and the others still run: engine notifications are raised from inside the frame loop.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Guard.h"

namespace Engine {

template <class... Args>
class Signal {
public:
    explicit Signal(std::string name) : name_(std::move(name)) {}

    int Subscribe(std::function<void(Args...)> listener) {
        listeners_.emplace_back(nextToken_, std::move(listener));
        return nextToken_++;
    }

    void Unsubscribe(int token) {
        std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
    }

    void Raise(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& entry : listeners) Guard::Run(name_, {}, [&] { entry.second(args...); });
    }

private:
    std::string name_;
    std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
    int nextToken_ = 1;
};

}  // namespace Engine
