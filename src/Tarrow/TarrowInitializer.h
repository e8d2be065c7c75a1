#pragma once
// The one component that starts the library: it registers the service modules in a fixed order,
// creates the instances of those with a factory, and initialises them one after another in one routine.
// OnInitialized comes once the synchronous group is done, OnAsyncInitialized once the asynchronous
// group has followed; the asynchronous group is only the second half of the same sequence on the main
// thread. A failing module is logged, reported and marked Error, and the sequence goes on.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarrow/Configuration/AppDeclinationAndroid.h"
#include "Tarrow/Events/Event.h"
#include "Tarrow/Framework/IModuleStatus.h"
#include "Tarrow/Framework/SingletonComponent.h"
#include "engine/Handle.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Tarrow {

class TarrowConfig;

class TarrowInitializer : public SingletonComponent<TarrowInitializer> {
    ENGINE_TYPE_NAME("Tarrow.TarrowInitializer")

public:
    static constexpr int TargetFrameRate = 60;

    class ModuleInfo {
    public:
        using Factory = std::function<Engine::Component*()>;
        using StatusProviderFunction = std::function<IModuleStatus*()>;
        using MessageProvider = std::function<std::string()>;

        std::string Name;
        Engine::Handle<Engine::Component> Instance;
        Factory CreateInstance;
        std::function<void()> Initialize;
        StatusProviderFunction StatusProvider;
        MessageProvider ModuleMessageProvider;
        std::exception_ptr InitializingException;

        ModuleStatus InitializingStatus() const { return status_; }
        // Also imposed on a provider's module that does not keep its own status.
        void SetInitializingStatus(ModuleStatus status);
        std::optional<ModuleStatus> GetStatusFromProvider() const;
        // The provider's status when there is one, else the recorded one.
        ModuleStatus GetStatus() const;

    private:
        ModuleStatus status_ = ModuleStatus::WaitingInitialization;
    };
    using ModuleInfoPtr = std::shared_ptr<ModuleInfo>;
    // Registration order; the name is the key.
    using ModuleTable = std::vector<ModuleInfoPtr>;

    // Scene data: collect and initialise as soon as the component is created.
    bool InitializeOnAwake = true;

    Event<> OnInitialized;
    Event<> OnAsyncInitialized;

    // The first scene's initializer: it waits to be started (after consent) and survives into the game
    // scene. Built inactive so the scene data is set before its creation hook runs.
    static TarrowInitializer& CreateForFirstScene(Engine::World& world);

    bool ModulesCollected() const { return modulesCollected_; }
    bool Initialized() const { return initialized_; }
    bool AsyncInitialized() const { return asyncInitialized_; }
    const std::exception_ptr& Exception() const { return exception_; }
    const ModuleTable& Modules() const { return modules_; }
    const ModuleTable& AsynchronousModules() const { return asynchronousModules_; }
    // A new table on every read: the synchronous group, then the asynchronous one.
    ModuleTable AllModules() const;
    static ModuleInfoPtr Find(const ModuleTable& table, std::string_view name);

    // Registers the modules once; a failure is kept in Exception, logged and raised again.
    void CollectModules();
    // Collects when needed, creates the instances and starts the initialisation routine; returns at once.
    void Initialize();

    void AddModule(std::string moduleName, std::function<void()> init,
                   ModuleInfo::StatusProviderFunction statusProvider = {},
                   ModuleInfo::MessageProvider moduleMessageProvider = {}, bool asynchronous = false);
    template <class T>
    void AddModule(std::string moduleName, std::function<T*()> createInstance, std::function<void()> init,
                   ModuleInfo::MessageProvider moduleMessageProvider = {}, bool asynchronous = false) {
        Register(CreateModule<T>(std::move(moduleName), std::move(createInstance), std::move(init),
                                 std::move(moduleMessageProvider)),
                 asynchronous && declination_.EnableAsynchronousInitialization);
    }
    // Only when no module of that name is registered; a true `asynchronous` always picks the
    // asynchronous group.
    template <class T>
    void AddModuleAtTheBeginning(std::string moduleName, std::function<T*()> createInstance,
                                 std::function<void()> init, bool asynchronous = false) {
        if (Find(modules_, moduleName) || Find(asynchronousModules_, moduleName)) return;
        auto& table = asynchronous ? asynchronousModules_ : modules_;
        table.insert(table.begin(),
                     CreateModule<T>(std::move(moduleName), std::move(createInstance), std::move(init), {}));
    }

    static ModuleInfoPtr CreateModule(std::string moduleName, std::function<void()> init,
                                      ModuleInfo::StatusProviderFunction statusProvider,
                                      ModuleInfo::MessageProvider moduleMessageProvider);
    template <class T>
    static ModuleInfoPtr CreateModule(std::string moduleName, std::function<T*()> createInstance,
                                      std::function<void()> init,
                                      ModuleInfo::MessageProvider moduleMessageProvider) {
        auto info =
            CreateModule(std::move(moduleName), std::move(init), {}, std::move(moduleMessageProvider));
        if (createInstance)
            info->CreateInstance = [createInstance = std::move(createInstance)]() -> Engine::Component* {
                return createInstance();
            };
        return info;
    }

protected:
    void OnAwake() override;

private:
    void RegisterLibraryModules();
    void Register(ModuleInfoPtr info, bool asynchronous);
    void CreateInstances();
    void CreateInstance(ModuleInfo& info);
    void SetModuleException(ModuleInfo& info, std::exception_ptr error);
    // The crash reporter's first lines of a start: "QV " and the library's version.
    void WriteStartupLines();
    Engine::Routine InitializeRoutine();
    Engine::Routine InitializeModule(ModuleInfoPtr info);
    // Each listener on its own: one that fails is logged and the others still hear of it.
    void RaiseEach(const Event<>& event, std::string_view eventName);

    bool modulesCollected_ = false;
    bool initialized_ = false;
    bool asyncInitialized_ = false;
    std::exception_ptr exception_;
    ModuleTable modules_;
    ModuleTable asynchronousModules_;
    AppDeclinationAndroid declination_;
    const TarrowConfig* config_ = nullptr;
};

}  // namespace Tarrow
