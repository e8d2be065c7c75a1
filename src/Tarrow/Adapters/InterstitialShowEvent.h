#pragma once
// The named moments at which an interstitial may be shown, under the name the screens use until they
// reach the interstitial wrapper itself.

#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialShowEvent.h"

namespace Tarrow {

using Modules::Advertisement::Wrappers::InterstitialShowEvent;

}  // namespace Tarrow
