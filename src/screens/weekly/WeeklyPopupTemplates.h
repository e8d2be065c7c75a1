#pragma once
// The two weekly-theme popups as object templates, with the holiday table that overrides the week's back.
namespace Engine {
class AssetStore;
class Font;
}  // namespace Engine

namespace Hearts {

class SpecialEvents;

class WeeklyPopupTemplates {
public:
    static void Register(Engine::AssetStore& assets, const Engine::Font* font);
    // Holidays by day and month, each offering one of the event card backs.
    static SpecialEvents FixedEvents();
};

}  // namespace Hearts
