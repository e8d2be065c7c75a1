#pragma once
// Registers a start-up hook from a static object:
//
//     static Engine::StartupHookRegistrar debugInit(Engine::StartupPhase::CodeLoaded, "Debug::Initialize",
//                                                   &Debug::Initialize);

#include <functional>
#include <string>

#include "engine/StartupHooks.h"

namespace Engine {

class StartupHookRegistrar {
public:
    StartupHookRegistrar(StartupPhase phase, std::string name, std::function<void()> hook) {
        StartupHooks::Registered().Add(phase, std::move(name), std::move(hook));
    }
};

}  // namespace Engine
