/*
 * Works out the panel's sizes, paddings and gaps from the current screen and the number of icons.
 * Initialize stores the count and hooks Adapt to the panel's OnOpen; Adapt then picks one of four
 * layouts and switches the containers to match. The landscape layouts begin with LandscapeStart,
 * because it stores the height fraction from which they compute their cells. ExpandLandscape and
 * ShrinkLandscape later change the height that ExpandLayout has set.
 */
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelLayout.h"

#include <cmath>

#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreAppIconButton.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanel.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelAnimations.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelFactory.h"
#include "Tarrow/Native/Native.h"
#include "engine/Wait.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

namespace {

// Height to width of the two screen shapes that portrait tells apart. The nearer one decides, so
// the switch lies at their midpoint, 1.965.
constexpr float Ratio169 = 1.77f;
constexpr float Ratio195 = 2.16f;
constexpr float TallerPanel = 1.25f;
constexpr float GridPaddingY = 0.05f;
constexpr float GridPaddingX = 0.03f;
constexpr float PortraitTapShare = 0.3f;
constexpr float LandscapeTapShare = 0.5f;
constexpr float TopPaddingShrink = 0.8f;
constexpr float PlainCellShare = 0.75f;
constexpr float SmallCellShare = 0.6f;
constexpr float PlainTopPadding = 0.1f;
constexpr int PortraitColumns = 3;
constexpr int ExpandColumns = UiMiniStoreIconsPanelAnimations::ExpandRowIcons;
// The first icon of the second row, counted from 1.
constexpr int FirstHiddenIcon = ExpandColumns + 1;

float Whole(float value) {
    return std::trunc(value);
}

void SetActive(Engine::Handle<Engine::GameObject>& object, bool active) {
    if (auto* found = object.Get()) found->SetActive(active);
}

// Switches the object that owns the component. A GameObject handle takes the overload above, since
// a non-template function wins an equal match.
template <class T>
void SetActive(Engine::Handle<T>& component, bool active) {
    if (auto* found = component.Get()) found->Owner().SetActive(active);
}

void SetSize(Engine::Handle<Engine::Ui::RectTransform>& rect, Engine::Ui::Vec2 size) {
    if (auto* found = rect.Get()) found->SetSizeDelta(size);
}

}  // namespace

UiMiniStoreIconsPanelLayout::Screen UiMiniStoreIconsPanelLayout::ScreenSize() {
    const auto device = Native::Device();
    return {static_cast<float>(device.ScreenWidth), static_cast<float>(device.ScreenHeight)};
}

void UiMiniStoreIconsPanelLayout::Initialize(int count) {
    currentAmountOfApps = count;
    const Screen screen = ScreenSize();
    isLandscape = screen.H < screen.W;
    auto* panel = Panel.Get();
    if (panel && !openToken_) openToken_ = panel->OnOpen.Subscribe([this] { Adapt(); });
}

void UiMiniStoreIconsPanelLayout::OnDestroy() {
    // The listener captures this, so it must not outlive the layout. The panel may be gone first,
    // and then only the token is reset.
    if (auto* panel = Panel.Get(); panel && openToken_) panel->OnOpen.Unsubscribe(openToken_);
    openToken_ = 0;
}

void UiMiniStoreIconsPanelLayout::Adapt() {
    const Screen screen = ScreenSize();
    isLandscape = screen.H < screen.W;
    // An earlier opening may have left either arrow on. Of the four layouts only ExpandLayout
    // brings the expand arrow back.
    SetActive(expandArrow, false);
    SetActive(shrinkArrow, false);
    // In landscape without the expand method 9 games take the plain row and 10 the scrolling one.
    // Portrait uses the grid for any count.
    if (currentAmountOfApps < UiMiniStoreIconsPanelFactory::ScrollingFrom || useExpandMethod || !isLandscape) {
        SetActive(container, true);
        SetActive(contentLandscape, false);
        SetActive(contentPortrait, false);
        if (!isLandscape)
            PortraitLayout(screen);
        else if (useExpandMethod)
            ExpandLayout(screen);
        else
            PlainLandscapeLayout(screen);
        return;
    }
    SetActive(container, false);
    SetActive(contentLandscape, true);
    SetActive(contentPortrait, false);
    ScrollingLayout(screen);
}

void UiMiniStoreIconsPanelLayout::PortraitLayout(Screen screen) {
    const float ratio = screen.H / screen.W;
    float fraction = BGSizeBasedOnScreenHeightPercentagePortrait;
    // A 1080 x 1920 screen has a ratio of 1.78, nearer to 1.77, so the default 0.25 grows to
    // 0.3125 and the panel is 600 pixels high. The default margin of 0.1 on each side leaves a
    // width of 864.
    if (std::fabs(Ratio169 - ratio) < std::fabs(Ratio195 - ratio)) fraction *= TallerPanel;
    float margin = PercentageOffsetFromSidesNormalPortrait;
    if (Native::IsTablet() && Native::IsRunOnIos()) {
        fraction = BGSizeBasedOnScreenHeightPercentagePortraitTablet;
        margin = PercentageOffsetFromSidesNormalPortraitTablet;
    }
    const Engine::Ui::Vec2 size{screen.W - 2 * margin * screen.W, fraction * screen.H};
    SetSize(content, size);
    auto* grid = gridLayoutGroup.Get();
    const float paddingY = Whole(GridPaddingY * size.y);
    const float paddingX = Whole(GridPaddingX * size.x);
    // Three paddings (above, between and below the rows) come off the height before it is halved:
    // (600 - 90) / 2 = 255. The width follows from the aspect, about 220, and the two gaps share
    // what the cells and the 25-pixel side paddings leave, about 77 each.
    const float cellHeight = (size.y - 3 * GridPaddingY * size.y) / 2;
    const float cellWidth = PortraitCellAspect * cellHeight;
    if (grid) {
        grid->SetPadding({paddingX, paddingX, paddingY, paddingY});
        grid->SetConstraint(Engine::Ui::GridConstraint::FixedColumnCount, PortraitColumns);
        grid->SetCellSize({cellWidth, cellHeight});
        grid->SetSpacing({(size.x - 2 * paddingX - PortraitColumns * cellWidth) / 2, paddingY});
    }
    SetSize(tapToClose, {size.x, PortraitTapShare * size.y});
    SetTextSizes(cellHeight);
    // Replaces the padding set above, which moves the rows up: 24 pixels at the top instead of 30.
    // The sides keep their values, so the gaps computed from them still fit.
    if (grid) grid->SetPadding({paddingX, paddingX, Whole(TopPaddingShrink * paddingY), 0});
}

Engine::Ui::Vec2 UiMiniStoreIconsPanelLayout::LandscapeStart(Screen screen, Engine::Ui::RectTransform& target) {
    BGSizeBasedOnScreenHeightPercentage =
        Native::IsTablet() ? BGSizeBasedOnScreenHeightPercentageTablet : BGSizeBasedOnScreenHeightPercentagePhone;
    const auto safe = Native::Device().SafeArea;
    // A safe area narrower than the screen gets the notch margin: with the defaults a 1920-pixel
    // screen then has a panel width of 1536 instead of 1728.
    PercentageOffsetFromSides = safe.Width >= screen.W ? PercentageOffsetFromSidesNormal : PercentageOffsetFromSidesNotch;
    const Engine::Ui::Vec2 size{screen.W - 2 * PercentageOffsetFromSides * screen.W,
                                BGSizeBasedOnScreenHeightPercentage * screen.H};
    target.SetSizeDelta(size);
    return size;
}

void UiMiniStoreIconsPanelLayout::PlainLandscapeLayout(Screen screen) {
    auto* target = content.Get();
    if (!target) return;
    const auto size = LandscapeStart(screen, *target);
    // On a 1920 x 1080 phone with the defaults the panel is 270 high and the cell 202.5. Five
    // games leave four gaps, which share the width not taken by cells and side paddings.
    const float cell = PlainCellShare * BGSizeBasedOnScreenHeightPercentage * screen.H;
    const int count = currentAmountOfApps;
    if (auto* grid = gridLayoutGroup.Get()) {
        auto padding = grid->GetPadding();
        grid->SetConstraint(Engine::Ui::GridConstraint::FixedColumnCount, count);
        grid->SetCellSize({cell, cell});
        // One game has no gaps to share the width out: it sits in the middle of its row.
        const float gap = count > 1 ? (size.x - padding.left - padding.right - cell * count) / (count - 1) : 0;
        if (count <= 1) padding.left = padding.right = Whole((size.x - cell) / 2);
        grid->SetSpacing({gap, grid->Spacing().y});
        padding.top = Whole(PlainTopPadding * size.y);
        padding.bottom = 0;
        grid->SetPadding(padding);
    }
    SetSize(tapToClose, {size.x, LandscapeTapShare * size.y});
    SetTextSizes(cell);
}

void UiMiniStoreIconsPanelLayout::ExpandLayout(Screen screen) {
    auto* target = content.Get();
    if (!target) return;
    const auto size = LandscapeStart(screen, *target);
    SetActive(expandArrow, true);
    const float cell = SmallCellShare * BGSizeBasedOnScreenHeightPercentage * screen.H;
    if (auto* grid = gridLayoutGroup.Get()) {
        auto padding = grid->GetPadding();
        padding.bottom = ExpandBottomPadding;
        grid->SetPadding(padding);
        grid->SetConstraint(Engine::Ui::GridConstraint::FixedColumnCount, ExpandColumns);
        grid->SetCellSize({cell, cell});
        // Nine cells of 162 leave eight gaps. With a panel height of 270 the row spacing is 270 -
        // 15 - 162 = 93, so the second row starts 255 pixels below the first and needs the height
        // that ExpandLandscape adds.
        grid->SetSpacing({(size.x - padding.left - padding.right - ExpandColumns * cell) / (ExpandColumns - 1),
                          size.y - static_cast<float>(ExpandBottomPadding / 2) - cell});
    }
    SetSize(tapToClose, {size.x, LandscapeTapShare * size.y});
    SetTextSizes(cell);
}

void UiMiniStoreIconsPanelLayout::ScrollingLayout(Screen screen) {
    auto* scroll = contentLandscape.Get();
    auto* target = scroll ? scroll->GetComponent<Engine::Ui::RectTransform>() : nullptr;
    if (!target) return;
    LandscapeStart(screen, *target);
    const float cell = SmallCellShare * BGSizeBasedOnScreenHeightPercentage * screen.H;
    if (auto* factory = PanelFactory.Get())
        for (auto& button : factory->Buttons())
            if (auto* icon = button.Get()) {
                if (auto* rect = icon->GetComponent<Engine::Ui::RectTransform>()) rect->SetSizeDelta({cell, cell});
                icon->ChangeTextSize(cell);
            }
    if (auto* row = horizontalLayoutGroup.Get()) {
        row->SetSpacing(RowSpacing);
        auto padding = row->GetPadding();
        padding.top = padding.bottom = RowPadding;
        row->SetPadding(padding);
    }
    if (auto* rect = content.Get()) SetSize(tapToCloseLandscape, {rect->Width(), rect->Height() / 2});
    StartRoutine(ScrollToStart());
}

void UiMiniStoreIconsPanelLayout::SetTextSizes(float height) {
    if (auto* factory = PanelFactory.Get())
        for (auto& button : factory->Buttons())
            if (auto* icon = button.Get()) icon->ChangeTextSize(height);
}

Engine::Routine UiMiniStoreIconsPanelLayout::ScrollToStart() {
    // A normalized position is relative to the content's width, which follows from the icon sizes
    // just set, so the scroll waits for the end of the frame. The handle is read after the wait
    // because the scroll may be gone by then.
    co_await Engine::Wait::EndOfFrame();
    if (auto* scroll = contentLandscape.Get()) {
        scroll->SetNormalizedPosition(0, 0);
        scroll->SetNormalizedPosition(1, 0);
    }
}

// Doubles the height, from 270 to 540 for the phone above, and ShrinkLandscape halves it again, so
// the two factors must stay inverse. Both tweens ignore the time scale and run in a paused game
// too.
void UiMiniStoreIconsPanelLayout::ExpandLandscape() {
    SetActive(expandArrow, false);
    SetActive(shrinkArrow, true);
    if (auto* rect = content.Get())
        IconPanelTweens::Height(tweens, rect, rect->SizeDelta().y * 2, {ExpandDuration, Engine::Ease::InOutCubic, 0, true});
    if (auto* animations = Animations.Get()) animations->OpenButtonsFromXandAbove(FirstHiddenIcon);
}

void UiMiniStoreIconsPanelLayout::ShrinkLandscape() {
    SetActive(expandArrow, true);
    SetActive(shrinkArrow, false);
    // The second row drops to scale 0 at once, before the panel starts to close over it.
    if (auto* animations = Animations.Get()) animations->CloseButtonsFromXandAbove(FirstHiddenIcon);
    if (auto* rect = content.Get())
        IconPanelTweens::Height(tweens, rect, rect->SizeDelta().y / 2, {ExpandDuration, Engine::Ease::InOutCubic, 0, true});
}

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore
