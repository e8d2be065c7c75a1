#pragma once
// Creates the weekly-theme popups once at start-up, from the templates "DynamicPopup" and "WeeklyPopup",
// and keeps them across scene changes.
namespace Engine {
class AssetStore;
class World;
}  // namespace Engine

namespace Hearts {

class DynamicChangePopup;
class WeeklyChangePopup;

class WeeklyEventsManager {
public:
    static constexpr const char* DynamicPopupPath = "DynamicPopup";
    static constexpr const char* WeeklyPopupPath = "WeeklyPopup";

    // A missing template leaves its popup none, with a logged error.
    static void InitialiseWeeklyEvents(Engine::World& world, const Engine::AssetStore& assets);
    static WeeklyChangePopup* weeklyChangeController();
    static DynamicChangePopup* dynamicChangeController();
};

}  // namespace Hearts
