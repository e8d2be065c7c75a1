#pragma once
// The named moments of play at which an interstitial may be shown.

namespace Tarrow::Modules::Advertisement::Wrappers {

enum class InterstitialShowEvent {
    NewGame = 0,
    EndGameBeforeResults = 1,
    EndGameAfterResults = 2,
    EndRoundBeforeResults = 3,
    EndRoundAfterResults = 4,
    CloseMenu = 5,
    BackFromBackground = 6,
    BackToMainMenu = 7,
};

}  // namespace Tarrow::Modules::Advertisement::Wrappers
