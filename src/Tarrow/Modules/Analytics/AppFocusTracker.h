#pragma once
// Reports when the app is minimised and resumed, and what was on screen when it went to the background:
// the last screen shown, or the interstitial on screen at the start or end of a game.

#include "Tarrow/Modules/Analytics/AnalyticsNames.h"
#include "engine/Component.h"

namespace Tarrow {

namespace AnalyticsSystem {
class Manager;
}

class AppFocusTracker : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.AppFocusTracker")
public:
    static constexpr const char* Group = "auto_tracker";

    void InjectDependencies(AnalyticsSystem::Manager* manager) { manager_ = manager; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    AnalyticsSystem::Manager* LiveManager() const;

    AnalyticsSystem::Manager* manager_ = nullptr;
    AnalyticsSystem::AppScreen screen_ = AnalyticsSystem::AppScreen::Game;
    AnalyticsSystem::GameEvent gameEvent_ = AnalyticsSystem::GameEvent::Start;
    bool isInterstitialScreen_ = false;
    bool subscribed_ = false;
};

}  // namespace Tarrow
