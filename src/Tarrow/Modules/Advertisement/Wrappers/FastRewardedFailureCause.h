#pragma once
// Why an on-demand rewarded ad could not be shown. The rewarded wrapper's actions name it as theirs.

namespace Tarrow::Modules::Advertisement::Wrappers {

enum class FastRewardedFailureCause { None = 0, NoInternet = 1, Timeout = 2, Other = 3 };

}  // namespace Tarrow::Modules::Advertisement::Wrappers
