#pragma once
// A component of the localization package that refreshes its text or image when the language changes.
// It listens exactly while enabled; a disabled one catches up when it is enabled again.

#include "engine/Component.h"

namespace Quorvin::Localization::Components {

class ALocalizedComponent : public Engine::Component {
public:
    virtual void OnLocalizationUpdate() = 0;
    bool IsRegistered() const { return registered; }

protected:
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    void Start() override {
        if (!registered) Register();
    }
    void OnDestroy() override { Unregister(); }

private:
    void Register();
    void Unregister();

    bool registered = false;
    int token_ = 0;
};

}  // namespace Quorvin::Localization::Components
