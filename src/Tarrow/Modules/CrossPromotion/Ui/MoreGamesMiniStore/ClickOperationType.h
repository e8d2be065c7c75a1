#pragma once
// What a press on a mini store icon does.

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

enum class ClickOperationType { ExternalStore = 0, RunApp = 1 };

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore
