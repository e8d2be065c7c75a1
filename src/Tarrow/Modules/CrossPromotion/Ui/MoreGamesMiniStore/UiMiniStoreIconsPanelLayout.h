#pragma once
// Sizes the mini store for the screen at every opening: two rows of three in portrait; in landscape one
// row, or nine with a second row behind the expand arrow, or a scrolling row from ten games on. Sizes are
// screen pixels (the panel's canvas is unscaled); paddings are whole pixels.

#include "Tarrow/Modules/CrossPromotion/Ui/IconPanelTweens.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

class UiMiniStoreIconsPanel;
class UiMiniStoreIconsPanelAnimations;
class UiMiniStoreIconsPanelFactory;

class UiMiniStoreIconsPanelLayout : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.Modules.CrossPromotion.Ui.MoreGamesMiniStore.UiMiniStoreIconsPanelLayout")
public:
    static constexpr float PortraitCellAspect = 0.86315787f;
    static constexpr float ExpandDuration = 0.25f;
    static constexpr float RowSpacing = 57.5f;
    static constexpr int RowPadding = 30;
    static constexpr int ExpandBottomPadding = 30;

    Engine::Handle<Engine::Ui::GridLayoutGroup> gridLayoutGroup;
    Engine::Handle<Engine::Ui::HorizontalLayoutGroup> horizontalLayoutGroup;
    Engine::Handle<Engine::GameObject> expandArrow, shrinkArrow;
    Engine::Handle<Engine::Ui::RectTransform> container, content, contentPortrait;
    Engine::Handle<Engine::Ui::ScrollRect> contentLandscape;
    Engine::Handle<Engine::Ui::RectTransform> tapToClose, tapToCloseLandscape;
    Engine::Handle<Engine::GameObject> background;
    Engine::Handle<UiMiniStoreIconsPanel> Panel;
    Engine::Handle<UiMiniStoreIconsPanelFactory> PanelFactory;
    Engine::Handle<UiMiniStoreIconsPanelAnimations> Animations;
    IconPanelTweens::Source tweens;
    bool isLandscape = false;
    bool useExpandMethod = false;
    int currentAmountOfApps = 0;

    float PercentageOffsetFromSides = 0.05f;
    float BGSizeBasedOnScreenHeightPercentage = 0.25f;
    float PercentageOffsetFromSidesNormal = 0.05f;
    float PercentageOffsetFromSidesNotch = 0.1f;
    float BGSizeBasedOnScreenHeightPercentagePhone = 0.25f;
    float BGSizeBasedOnScreenHeightPercentageTablet = 0.2f;
    float BGSizeBasedOnScreenHeightPercentagePortrait = 0.25f;
    float PercentageOffsetFromSidesNormalPortrait = 0.1f;
    float BGSizeBasedOnScreenHeightPercentagePortraitTablet = 0.25f;
    float PercentageOffsetFromSidesNormalPortraitTablet = 0.25f;

    void Initialize(int count);
    // The layout for the screen as it is now; every opening runs it.
    void Adapt();
    void ExpandLandscape();
    void ShrinkLandscape();

protected:
    void OnDestroy() override;

private:
    struct Screen {
        float W = 0, H = 0;
    };
    static Screen ScreenSize();
    void PortraitLayout(Screen screen);
    // Sizes `target` by the landscape fraction and margin and answers its size.
    Engine::Ui::Vec2 LandscapeStart(Screen screen, Engine::Ui::RectTransform& target);
    void PlainLandscapeLayout(Screen screen);
    void ExpandLayout(Screen screen);
    void ScrollingLayout(Screen screen);
    void SetTextSizes(float height);
    Engine::Routine ScrollToStart();

    int openToken_ = 0;
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore
