#pragma once
// A widget's event (a click, a value change): listeners added and removed, all removed at once (a copied
// widget rewired), and invoked from code as a press would. A throwing listener is logged and the others
// still run; listeners added or removed during an invoke count from the next one.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Guard.h"

namespace Engine::Ui {

template <class... Args>
class UiEvent {
public:
    int AddListener(std::function<void(Args...)> listener) {
        listeners_.emplace_back(nextToken_, std::move(listener));
        return nextToken_++;
    }
    void RemoveListener(int token) {
        std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& entry : listeners) Guard::Run("UI event", {}, [&] { entry.second(args...); });
    }

private:
    std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
    int nextToken_ = 1;
};

}  // namespace Engine::Ui
