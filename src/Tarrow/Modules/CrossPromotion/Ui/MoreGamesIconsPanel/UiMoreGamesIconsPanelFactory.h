#pragma once
// One icon per game in the strip's scroll view. Up to four share the row's width (none wider than 1.1 times
// the row's height); from five on each takes a 4.5th of it and the row scrolls. Font sizes are authored
// for a canvas 1386 units high and scaled to the outermost canvas.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Color.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/UiTemplate.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

class UiMoreGamesAppIconButton;

class UiMoreGamesIconsPanelFactory : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.Modules.CrossPromotion.Ui.MoreGamesIconsPanel.UiMoreGamesIconsPanelFactory")
public:
    static constexpr float ReferenceResolutionHeightRatio = 0.0007215007f;
    static constexpr size_t SharedRowUpTo = 4;
    static constexpr float ScrollingShare = 4.5f;
    static constexpr float HeightToWidth = 1.1f;

    // Set in the scene; each copy carries a UiMoreGamesAppIconButton.
    std::shared_ptr<Engine::Ui::UiTemplate> templateIconButton;
    Engine::Handle<Engine::Ui::ScrollRect> scrollView;
    Engine::Ui::Color fontColor{0, 0, 0, 1};

    // Makes `count` icons in place of the old ones.
    void Initialize(size_t count);
    void Clear();
    const std::vector<Engine::Handle<UiMoreGamesAppIconButton>>& Buttons() const { return buttons; }
    float HeightFactorBasedOnReferenceResolution();
    static float IconWidth(Engine::Ui::Vec2 row, size_t count);

private:
    std::vector<Engine::Handle<UiMoreGamesAppIconButton>> buttons;
    Engine::Handle<Engine::Ui::RectTransform> _parentCanvasRectTransform;
    bool canvasLookedUp_ = false;
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
