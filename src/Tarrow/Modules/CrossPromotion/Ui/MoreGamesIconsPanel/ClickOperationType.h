#pragma once
// What a press on a more-games icon does. There is no 0: an icon left at 0 ignores presses.

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

enum class ClickOperationType { ExternalStore = 1, RunApp = 2, MiniStore = 3 };

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
