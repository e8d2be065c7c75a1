#pragma once
// Turns the table's game, round, panel, theme and undo events into analytics calls. No state of its own.

#include "engine/Component.h"
#include "game/Events/IEndGamePanelShow.h"
#include "game/Events/IEndRoundPanelShow.h"
#include "game/Events/IGameFinish.h"
#include "game/Events/IGameResume.h"
#include "game/Events/IGameStart.h"
#include "game/Events/IRoundFinish.h"
#include "game/Events/IRoundStart.h"
#include "game/Events/ISkinBackgroundChange.h"
#include "game/Events/ISkinCardBackChange.h"
#include "game/Events/ISkinCardFaceChange.h"
#include "game/Events/IUndoUse.h"
#include "game/Events/IUtilityPanelAllHidden.h"
#include "game/Events/IUtilityPanelShow.h"

namespace Hearts {

class AnalyticsGameHandler : public Engine::Component,
                             public IRoundStart,
                             public IGameStart,
                             public IGameResume,
                             public IRoundFinish,
                             public IGameFinish,
                             public IEndGamePanelShow,
                             public IEndRoundPanelShow,
                             public IUndoUse,
                             public ISkinBackgroundChange,
                             public ISkinCardBackChange,
                             public ISkinCardFaceChange,
                             public IUtilityPanelShow,
                             public IUtilityPanelAllHidden {
    ENGINE_TYPE_NAME("Hearts.AnalyticsGameHandler")
public:
    void OnRoundStart() override;
    void OnGameStart() override;
    void OnGameResume() override;
    // A win when South has the least running total (ties go to South).
    void OnRoundFinish() override;
    // A win when South is the game's winner.
    void OnGameFinish() override;
    void OnEndGamePanelShow(bool visible) override;
    void OnEndRoundPanelShow(bool visible) override;
    void OnUndoUse() override;
    void OnSkinBackgroundChange() override;
    void OnSkinCardBackChange() override;
    void OnSkinCardFaceChange() override;
    void OnUtilityPanelShow(UiUtilityPanelType type) override;
    void OnUtilityPanelAllHidden() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Hearts
