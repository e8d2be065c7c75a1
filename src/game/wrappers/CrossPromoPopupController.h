/*
 * Reduces many kinds of events to one number. Each handler turns its event into covered or
 * uncovered and passes it to Count, the one method here that changes hideTimes. Panel and
 * animation events carry a visible flag, the utility screen has separate show and hide events, and
 * focus and EnableTarget arrive inverted. Covers may overlap, so the number tells how many are
 * counted, not which ones.
 */
#pragma once
// Counts what covers the table: the game's panels and animations while shown, a utility screen while
// open, the app while out of focus, and scene bindings through EnableTarget. The count never falls
// below 0; nothing reads it yet.
#include "engine/Component.h"
#include "game/Events/IAnimationBreakHeartsShow.h"
#include "game/Events/IAnimationShootTheMoonShow.h"
#include "game/Events/IEndGamePanelShow.h"
#include "game/Events/IEndRoundPanelShow.h"
#include "game/Events/INewGamePanelShow.h"
#include "game/Events/IPassPanelShow.h"
#include "game/Events/IQuitGamePanelShow.h"
#include "game/Events/IScorePanelShow.h"
#include "game/Events/IUtilityPanelHide.h"
#include "game/Events/IUtilityPanelShow.h"
#include "game/Events/IVipDailyBonusShow.h"

namespace Hearts {

// Each listener base has one handler below; a new kind of cover needs its base and an override
// that ends in Count.
class CrossPromoPopupController : public Engine::Component,
                                  public IPassPanelShow,
                                  public IEndRoundPanelShow,
                                  public IEndGamePanelShow,
                                  public IScorePanelShow,
                                  public INewGamePanelShow,
                                  public IQuitGamePanelShow,
                                  public IVipDailyBonusShow,
                                  public IAnimationBreakHeartsShow,
                                  public IAnimationShootTheMoonShow,
                                  public IUtilityPanelShow,
                                  public IUtilityPanelHide {
    ENGINE_TYPE_NAME("Hearts.CrossPromoPopupController")
public:
    // Covers counted at the moment. Pass panel shown gives 1, focus lost 2, focus regained 1,
    // panel hidden 0.
    int hideTimes = 0;

    // For scene bindings: false covers, true uncovers.
    void EnableTarget(bool enabled) { Count(!enabled); }

    void OnPassPanelShow(bool visible) override { Count(visible); }
    void OnEndRoundPanelShow(bool visible) override { Count(visible); }
    void OnEndGamePanelShow(bool visible) override { Count(visible); }
    void OnScorePanelShow(bool visible) override { Count(visible); }
    void OnNewGamePanelShow(bool visible) override { Count(visible); }
    void OnQuitGamePanelShow(bool visible) override { Count(visible); }
    void OnVipDailyBonusShow(bool visible) override { Count(visible); }
    void OnAnimationBreakHeartsShow(bool visible) override { Count(visible); }
    void OnAnimationShootTheMoonShow(bool visible) override { Count(visible); }
    // The panel type is ignored, so two utility screens opened in a row count as 2 and need two
    // hides.
    void OnUtilityPanelShow(UiUtilityPanelType) override { Count(true); }
    void OnUtilityPanelHide(UiUtilityPanelType) override { Count(false); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override { Count(!focused); }

private:
    // Shows and hides have to come in pairs, since a repeated show counts again. An uncover at 0
    // is dropped, for example a focus gain with no loss before it, so it cannot cancel a later
    // cover.
    void Count(bool covered) {
        if (covered)
            ++hideTimes;
        else if (hideTimes > 0)
            --hideTimes;
    }
};

}  // namespace Hearts
