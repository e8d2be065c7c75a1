#pragma once
// "Remote Config": fetch state, the caching switch and every key with its value, each entry folded
// under its key button. The list is rebuilt on every config-ready, once per config-ready however often
// the page was shown.

#include <string>
#include <vector>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "engine/RoutineHandle.h"

namespace Tarrow::Modules::RemoteConfigSystem {

class RemoteConfigSystemDebugMenu : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.Modules.RemoteConfigSystem.RemoteConfigSystemDebugMenu")

public:
    static constexpr std::string_view CachingKey = "CachingEnabled";

    std::string GetPageTitle() const override { return "Remote Config"; }
    // The value as shown: JSON indented, else the raw text, a red "empty string" for none.
    static std::string ShownText(const std::optional<std::string>& value);
    void RebuildList();
    int Rebuilds() const { return rebuilds_; }
    void OnCachingChanged(bool on);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine WaitForRemoteConfig();
    void Unsubscribe();

    std::vector<const DebugMenu::Controls::Control*> listRows_;
    bool subscribed_ = false;
    int rebuilds_ = 0;
};

}  // namespace Tarrow::Modules::RemoteConfigSystem
