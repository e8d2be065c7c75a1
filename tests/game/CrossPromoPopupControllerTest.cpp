// The count of what covers the table: panels and animations shown and hidden, utility screens, the app's
// focus and scene bindings; it never falls below 0.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/wrappers/CrossPromoPopupController.h"

namespace {

using namespace Hearts;

// Drives the controller through the three ways that change its count: dispatched game events,
// direct EnableTarget calls and application events.
class CrossPromoPopupControllerTest : public WorldFixture {
protected:
    CrossPromoPopupControllerTest() {
        // Emit goes through the dispatcher's Instance(), so it has to exist before the first
        // event; it is made ahead of the controller.
        World().CreateObject("GameEventsDispatcher").AddComponent<GameEventsDispatcher>();
        controller = &World().CreateObject("CrossPromoPopupController").AddComponent<CrossPromoPopupController>();
    }
    // The caller names the listener interface, and the call is made on the listeners of that
    // event.
    template <class Event, class Call>
    void Emit(Call call) {
        GameEventsDispatcher::Instance()->Emit<Event>(call);
    }
    CrossPromoPopupController* controller = nullptr;
};

TEST_F(CrossPromoPopupControllerTest, CountsWhatCoversTheTableAndNeverGoesBelowZero) {
    // Five different covers, one each: end panel, animation, utility panel, EnableTarget(false)
    // and lost focus.
    Emit<IEndGamePanelShow>([](IEndGamePanelShow& l) { l.OnEndGamePanelShow(true); });
    Emit<IAnimationShootTheMoonShow>([](IAnimationShootTheMoonShow& l) { l.OnAnimationShootTheMoonShow(true); });
    Emit<IUtilityPanelShow>([](IUtilityPanelShow& l) { l.OnUtilityPanelShow(UiUtilityPanelType::Settings); });
    controller->EnableTarget(false);
    World().PostAppEvent(Engine::AppEvent::FocusLost);
    // A posted application event is counted only after a frame has run, so the check has to follow
    // it.
    Frame();
    EXPECT_EQ(controller->hideTimes, 5);
    World().PostAppEvent(Engine::AppEvent::FocusGained);
    Frame();
    // The covers are taken away in the reverse order of their showing, bringing the count from 5
    // back to 0.
    controller->EnableTarget(true);
    Emit<IUtilityPanelHide>([](IUtilityPanelHide& l) { l.OnUtilityPanelHide(UiUtilityPanelType::Settings); });
    Emit<IAnimationShootTheMoonShow>([](IAnimationShootTheMoonShow& l) { l.OnAnimationShootTheMoonShow(false); });
    Emit<IEndGamePanelShow>([](IEndGamePanelShow& l) { l.OnEndGamePanelShow(false); });
    EXPECT_EQ(controller->hideTimes, 0);
    // Two more removals with nothing left to remove: a plain counter would stand at -2 here.
    Emit<IPassPanelShow>([](IPassPanelShow& l) { l.OnPassPanelShow(false); });
    controller->EnableTarget(true);
    EXPECT_EQ(controller->hideTimes, 0) << "never below 0";
}

}  // namespace
