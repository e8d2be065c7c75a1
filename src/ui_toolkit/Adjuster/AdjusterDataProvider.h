#pragma once
// The two inputs of the layout switches: the screen's orientation and whether ads are shown. Ads are shown
// unless a VIP plan with the no-ads perk is active or the inventory holds the no-ads item; the answer is
// recomputed on every VIP grant and inventory change once both services exist.

#include "engine/Component.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace UiToolkit {

class AdjusterDataProvider : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.AdjusterDataProvider")

public:
    // Width above height; a square screen is portrait. Compared afresh at every call.
    static bool IsLandscape();
    static bool IsAds() { return AreAdsAllowed(); }
    // False until the first check.
    static bool AreAdsAllowed() { return State().areAdsAllowed; }
    static void CheckIfAdsAllowed();
    static int GetFooterBannerHeight();
    // The provider of the world's scene, found once and kept while it lives.
    static AdjusterDataProvider* GetDataProvider(const Engine::World& world);
    // Forgets the computed answer, as at the start of the process.
    static void ResetForTests() { State() = {}; }

protected:
    void Start() override;

private:
    struct Shared {
        bool areAdsAllowed = false;
    };
    static Shared& State();

    Engine::Routine WaitForServices();
};

}  // namespace UiToolkit
