#pragma once
// Start-up hooks: code that runs at fixed points of the app's start, before any component asks for it.
// Register them statically (StartupHookRegistrar) and they run in registration order within their phase.
// Registrars in a static library are kept only if their object file is linked: put hook code in the
// target that also holds code the app calls, or in an object library.

#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class StartupPhase {
    CodeLoaded,             // before any scene or component exists
    RecordsLoaded,          // the app's asset records are loaded
    BeforeFirstScene,       // just before the first scene is built
    AfterFirstSceneLoaded,  // the first scene's objects have had their creation and enable callbacks
};

class StartupHooks {
public:
    // The hooks registered statically in this program.
    static StartupHooks& Registered();

    void Add(StartupPhase phase, std::string name, std::function<void()> hook);
    // Each hook of the phase in registration order; an exception is logged and the next one runs.
    void Run(StartupPhase phase) const;

private:
    struct Hook {
        StartupPhase Phase;
        std::string Name;
        std::function<void()> Run;
    };
    std::vector<Hook> hooks_;
};

}  // namespace Engine
