#pragma once
// Builds the mini store (its own canvas over the sheet) and the more-games strip (on the end-of-game
// panel) from plain shapes, with the icon templates both copy per game.
#include "Tarrow/Modules/CrossPromotion/Ui/IconPanelTweens.h"

namespace Engine {
class Font;
class GameObject;
class World;
}  // namespace Engine

namespace Tarrow::Modules::CrossPromotion::Ui {
namespace MoreGamesMiniStore {
class UiMiniStoreIconsPanel;
class UiMiniStoreIconsPanelAnimations;
class UiMiniStoreIconsPanelFactory;
class UiMiniStoreIconsPanelInitializer;
class UiMiniStoreIconsPanelLayout;
}  // namespace MoreGamesMiniStore
namespace MoreGamesIconsPanel {
class UiMoreGamesIconsPanel;
class UiMoreGamesIconsPanelAnimations;
class UiMoreGamesIconsPanelFactory;
class UiMoreGamesIconsPanelInitializer;
}  // namespace MoreGamesIconsPanel
}  // namespace Tarrow::Modules::CrossPromotion::Ui

namespace Hearts {

class PanelArt;

class CrossPromoPanelsArt {
public:
    struct MiniStore {
        Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore::UiMiniStoreIconsPanel* Panel = nullptr;
        Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore::UiMiniStoreIconsPanelAnimations* Animations = nullptr;
        Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore::UiMiniStoreIconsPanelFactory* Factory = nullptr;
        Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore::UiMiniStoreIconsPanelLayout* Layout = nullptr;
        Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore::UiMiniStoreIconsPanelInitializer* Initializer = nullptr;
    };
    struct Strip {
        Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel::UiMoreGamesIconsPanel* Panel = nullptr;
        Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel::UiMoreGamesIconsPanelAnimations* Animations = nullptr;
        Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel::UiMoreGamesIconsPanelFactory* Factory = nullptr;
        Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel::UiMoreGamesIconsPanelInitializer* Initializer = nullptr;
    };
    using Tweens = Tarrow::Modules::CrossPromotion::Ui::IconPanelTweens::Source;

    // A root canvas the size of the device's screen, unscaled.
    static MiniStore BuildMiniStore(Engine::World& world, const Engine::Font* font, Tweens tweens);
    // Along the bottom of `parent`.
    static Strip BuildStrip(PanelArt& art, Engine::GameObject& parent, Tweens tweens);
};

}  // namespace Hearts
