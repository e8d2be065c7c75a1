#include "engine/StartupHooks.h"

#include "engine/Guard.h"

namespace Engine {

StartupHooks& StartupHooks::Registered() {
    static StartupHooks hooks;
    return hooks;
}

void StartupHooks::Add(StartupPhase phase, std::string name, std::function<void()> hook) {
    hooks_.push_back(Hook{phase, std::move(name), std::move(hook)});
}

void StartupHooks::Run(StartupPhase phase) const {
    // Index loop: a hook may register another one, which then runs in its turn.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].Phase != phase) continue;
        const auto hook = hooks_[i];
        Guard::Run("Start-up hook " + hook.Name, {}, hook.Run);
    }
}

}  // namespace Engine
