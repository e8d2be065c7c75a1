#pragma once
// Base of a library service module: a component on a scene object of its own ("Tarrow - <Type>") that
// exists once, survives scene changes and carries the module's status. T is the module class itself
// and names itself with ENGINE_TYPE_NAME.

#include <stdexcept>
#include <string>

#include "Tarrow/Framework/IModuleStatus.h"
#include "Tarrow/Framework/IModuleStatusSetter.h"
#include "Tarrow/Framework/InstanceSlot.h"
#include "Tarrow/Framework/ModuleStatusHelper.h"
#include "Tarrow/Logging/Debug.h"
#include "engine/Component.h"
#include "engine/TypeName.h"
#include "engine/World.h"

namespace Tarrow {

template <class T>
class Module : public Engine::Component, public IModuleStatus, public IModuleStatusSetter {
public:
    // The module's single instance; none until CreateInstance runs or after its object is destroyed.
    static T* Instance() { return Slot().Get(); }

    // Returns Instance, creating it first when there is none.
    static T* CreateInstance() {
        if (T* existing = Slot().Get()) return existing;
        Engine::World* world = Engine::World::Current();
        if (!world) {
            Debug::LogError("Module " + std::string(Engine::TypeName<T>::Short) +
                            ": no running world to create it in");
            return nullptr;
        }
        auto& object = world->CreateObject("Tarrow - " + std::string(Engine::TypeName<T>::Short));
        T& module = object.template AddComponent<T>();
        Slot().Set(&module);
        world->DontDestroyOnLoad(object);
        static_cast<Module&>(module).OnInstanceCreated();
        return &module;
    }

    ModuleStatus Status() const override { return status_; }
    bool UseInternalStatus() const override { return false; }
    void SetStatusFromOutside(ModuleStatus status) override {
        if (UseInternalStatus())
            throw std::logic_error("Cannot do SetStatusFromOutside. Module " +
                                   std::string(Engine::TypeName<T>::Short) + " uses UseInternal Status");
        status_ = status;
    }

    bool CanStartInitializeProcess() const { return status_ == ModuleStatus::WaitingInitialization; }
    bool Ready() const { return ModuleStatusHelper::IsReady(status_); }
    virtual bool InitializationFinished() const {
        return ModuleStatusHelper::IsInitializationFinished(status_);
    }

protected:
    void SetStatus(ModuleStatus status) { status_ = status; }
    virtual void OnInstanceCreated() {}

private:
    ModuleStatus status_ = ModuleStatus::WaitingInitialization;
    // In a function so the slot is made only once T is complete.
    static InstanceSlot<T>& Slot() {
        static InstanceSlot<T> slot;
        return slot;
    }
};

}  // namespace Tarrow
