/*
 * Builds the strip's icons from the template and sizes them. Initialize drops the old icons, makes
 * all the new ones under the scroll view's content, and only then sets widths and font sizes,
 * because the width depends on their number.
 */
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanelFactory.h"

#include <algorithm>
#include <string>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesAppIconButton.h"
#include "engine/Ui/Canvas.h"
#include "engine/World.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

void UiMoreGamesIconsPanelFactory::Clear() {
    for (auto& button : buttons)
        if (auto* icon = button.Get()) GetWorld().Destroy(icon->Owner());
    buttons.clear();
}

// In a row 1000 wide and 200 high, four icons get min(220, 250) = 220 each and five get 1000 /
// 4.5, about 222. A count of 0 is taken as 1 to avoid dividing by zero.
float UiMoreGamesIconsPanelFactory::IconWidth(Engine::Ui::Vec2 row, size_t count) {
    if (count > SharedRowUpTo) return row.x / ScrollingShare;
    return std::min(row.y * HeightToWidth, row.x / static_cast<float>(std::max<size_t>(count, 1)));
}

// A canvas 2772 high gives a factor of about 2. The search runs once, even if it finds nothing;
// the factor is then 1.
float UiMoreGamesIconsPanelFactory::HeightFactorBasedOnReferenceResolution() {
    if (!canvasLookedUp_) {
        canvasLookedUp_ = true;
        Engine::Ui::Canvas* outermost = nullptr;
        // Going on to the root leaves the outermost canvas, as each later find replaces the nearer
        // one.
        for (auto* at = &Owner(); at; at = at->Parent())
            if (auto* canvas = at->GetComponent<Engine::Ui::Canvas>()) outermost = canvas;
        if (outermost) _parentCanvasRectTransform = outermost->GetComponent<Engine::Ui::RectTransform>();
    }
    const auto* rect = _parentCanvasRectTransform.Get();
    return rect ? rect->Height() * ReferenceResolutionHeightRatio : 1.0f;
}

void UiMoreGamesIconsPanelFactory::Initialize(size_t count) {
    // Comes before the checks, so an invalid set-up leaves the strip empty.
    Clear();
    auto* scroll = scrollView.Get();
    if (!templateIconButton || !scroll || !scroll->Content()) {
        Debug::LogError(std::string(kFullTypeName) + ": Invalid Template Object");
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        auto& copy = templateIconButton->Instantiate(GetWorld(), &scroll->Content()->Owner());
        copy.SetActive(true);
        auto* icon = copy.GetComponent<UiMoreGamesAppIconButton>();
        if (icon) icon->SetFontColor(fontColor);
        // Added even when null, so that an icon's index stays equal to its game's index.
        buttons.emplace_back(icon);
    }
    if (auto* own = GetComponent<Engine::Ui::RectTransform>()) own->SetLocalScale({1, 1});
    const auto* row = scroll->GetComponent<Engine::Ui::RectTransform>();
    const float width = row ? IconWidth(row->Size(), buttons.size()) : 0;
    const float factor = HeightFactorBasedOnReferenceResolution();
    for (auto& button : buttons) {
        auto* icon = button.Get();
        if (!icon) continue;
        icon->SetSizeScale(factor);
        if (auto* rect = icon->GetComponent<Engine::Ui::RectTransform>()) rect->SetSizeWithCurrentAnchors(0, width);
    }
}

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
