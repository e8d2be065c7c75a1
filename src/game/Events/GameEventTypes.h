#pragma once
// Every game event the bus knows: a subscriber is listed under each of these that it implements.

#include <tuple>

#include "game/Events/IAdsAvailableChange.h"
#include "game/Events/IAnimationBreakHeartsShow.h"
#include "game/Events/IAnimationShootTheMoonShow.h"
#include "game/Events/IChangePassCards.h"
#include "game/Events/IChangePlayCards.h"
#include "game/Events/ICollectCards.h"
#include "game/Events/IEndGamePanelShow.h"
#include "game/Events/IEndRoundPanelShow.h"
#include "game/Events/IGameFinish.h"
#include "game/Events/IGameResume.h"
#include "game/Events/IGameStart.h"
#include "game/Events/IHandCardsChange.h"
#include "game/Events/IHeartsBroken.h"
#include "game/Events/ILandscapeChange.h"
#include "game/Events/INewGamePanelShow.h"
#include "game/Events/IPassCards.h"
#include "game/Events/IPassPanelShow.h"
#include "game/Events/IPlayTurn.h"
#include "game/Events/IQuitGamePanelShow.h"
#include "game/Events/IRejectTrick.h"
#include "game/Events/IRoundFinish.h"
#include "game/Events/IRoundStart.h"
#include "game/Events/IScorePanelShow.h"
#include "game/Events/ISkinBackgroundChange.h"
#include "game/Events/ISkinCardBackChange.h"
#include "game/Events/ISkinCardFaceChange.h"
#include "game/Events/ITurnFinish.h"
#include "game/Events/ITurnStart.h"
#include "game/Events/IUndoUse.h"
#include "game/Events/IUpdateScore.h"
#include "game/Events/IUtilityPanelAllHidden.h"
#include "game/Events/IUtilityPanelHide.h"
#include "game/Events/IUtilityPanelShow.h"
#include "game/Events/IVipDailyBonusShow.h"

namespace Hearts {

// Pointers, so the tuple names the interfaces without making any.
using GameEventTypes =
    std::tuple<IRoundStart*, IRoundFinish*, IGameStart*, IGameResume*, IGameFinish*, ITurnStart*,
               ITurnFinish*, IPlayTurn*, IPassCards*, IChangePassCards*, IChangePlayCards*, IUpdateScore*,
               IHeartsBroken*, ICollectCards*, IRejectTrick*, IUndoUse*, IHandCardsChange*,
               ISkinBackgroundChange*, ISkinCardBackChange*, ISkinCardFaceChange*, IPassPanelShow*,
               IEndRoundPanelShow*, IEndGamePanelShow*, INewGamePanelShow*, IQuitGamePanelShow*,
               IScorePanelShow*, IVipDailyBonusShow*, IAnimationBreakHeartsShow*, IAnimationShootTheMoonShow*,
               IUtilityPanelShow*, IUtilityPanelHide*, IUtilityPanelAllHidden*, ILandscapeChange*,
               IAdsAvailableChange*>;

}  // namespace Hearts
