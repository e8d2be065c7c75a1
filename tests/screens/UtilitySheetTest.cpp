/*
 * Exercises the sheet that stacks utility screens: the slides, the header control, the back arrow,
 * and the pause, ad bans and back-key handler it holds while open. Three bare test screens with
 * different header forms are pushed by Show and popped by Back, HideLast or HideAll. The tests
 * move time forward in steps and check positions and counts at the start of a motion, midway and
 * at rest. The fixture's log records the show, hide and all-hidden reports in order, so it also
 * proves the sequence of events. However many screens are stacked, the sheet keeps one pause and
 * one handler.
 */
#include "SheetFixture.h"
#include "screens/sheet/UiUtilityPanel.h"
#include "screens/sheet/UiUtilsHeaderControl.h"
#include "screens/sheet/UtilitySheet.h"

namespace {

using Hearts::UiUtilityPanelType;
using Hearts::UtilsHeaderControlType;
using Tarrow::QVAdType;

// A screen with no content of its own. Its type can be set freely, and it counts how often the
// sheet reports the end of a showing.
class TestScreen final : public Hearts::UiUtilityPanel {
    ENGINE_TYPE_NAME("Tests.TestScreen")
public:
    UiUtilityPanelType type = UiUtilityPanelType::Rules;
    UiUtilityPanelType GetPanelType() const override { return type; }
    int finished = 0;
    void OnFinishShowing() override {
        ++finished;
        // The base must still run, or the screen would miss its own end-of-showing work.
        UiUtilityPanel::OnFinishShowing();
    }
};

class UtilitySheetTest : public SheetFixture {
protected:
    UtilitySheetTest() {
        OpenSheet();
        // A first screen closed by its text control, and two that go back with the arrow.
        first = &Add("First", UiUtilityPanelType::Settings, UtilsHeaderControlType::Button, "button_close");
        second = &Add("Second", UiUtilityPanelType::Rules, UtilsHeaderControlType::Items);
        third = &Add("Third", UiUtilityPanelType::SellDataConsent, UtilsHeaderControlType::Button);
        // Taken after the screens are added, so later differences come from opening them.
        handlers = Esc().HandlerCount();
    }
    TestScreen& Add(const char* name, UiUtilityPanelType type, UtilsHeaderControlType control,
                    const char* controlKey = "") {
        Hearts::PanelArt art(World(), font.get());
        auto& screen = Hearts::UtilitySheet::AddScreen<TestScreen>(art, parts.Sheet, name, "menu_settings",
                                                                   control, controlKey);
        // Set after AddScreen has built the screen, so until this line it reports the default
        // type, Rules.
        screen.type = type;
        return screen;
    }
    static Engine::Ui::RectTransform& Body(TestScreen& screen) { return *screen.BodyContent.Get(); }
    static bool Active(const Engine::Component& component) { return component.Owner().ActiveSelf(); }
    bool ArrowShown() { return Sheet().BackArrow->ActiveSelf(); }
    // Counts the holds on the table by releasing them until it is no longer paused, then takes the
    // same number again. With two holds the loop runs twice, n is 2, and two pauses are put back,
    // so the count is unchanged afterwards.
    int Pauses() {
        int n = 0;
        auto& tasks = *Hearts::GameTasks::Instance();
        for (; tasks.IsPaused(); ++n) tasks.Resume();
        for (int i = 0; i < n; ++i) tasks.Pause();
        return n;
    }
    // Opened and at rest.
    void Open(TestScreen& screen) {
        screen.Show();
        Wait(Sheet().MotionTime + 0.1);
    }

    TestScreen* first = nullptr;
    TestScreen* second = nullptr;
    TestScreen* third = nullptr;
    size_t handlers = 0;
};

TEST_F(UtilitySheetTest, FirstScreenBringsTheSheetUpAndHoldsTheTableOnce) {
    EXPECT_FALSE(SheetContent().Owner().ActiveSelf()) << "hidden before shown";
    EXPECT_FALSE(Active(*first));
    EXPECT_FALSE(Banned(QVAdType::Banner));
    first->Show();
    // The first push waits for the end of the frame after fitting the notches.
    Frame(FrameTime);
    ASSERT_EQ(Sheet().Opened().size(), 1u);
    // Distances are measured against the real height, which depends on the device and is known
    // only once the sheet is laid out.
    const float height = SheetContent().Height();
    ASSERT_GT(height, 0);
    // The start is at minus two heights; after one frame the sheet may have moved, but by less
    // than one height.
    EXPECT_LT(SheetContent().AnchoredPosition().y, -height) << "starts two heights down";
    EXPECT_GE(SheetContent().AnchoredPosition().y, -2 * height);
    Wait(0.2);
    const float midway = SheetContent().AnchoredPosition().y;
    EXPECT_GT(midway, -2 * height);
    EXPECT_LT(midway, 0);
    // The end of showing may be reported only when the sheet has come to rest, and then once.
    EXPECT_EQ(first->finished, 0);
    Wait(0.4);
    EXPECT_FLOAT_EQ(SheetContent().AnchoredPosition().y, 0);
    EXPECT_EQ(first->finished, 1);
    EXPECT_TRUE(first->IsShown);
    EXPECT_TRUE(Banned(QVAdType::Banner));
    EXPECT_TRUE(Banned(QVAdType::MediumRect));
    EXPECT_FALSE(ArrowShown()) << "a first screen with a text control closes by it";
    EXPECT_EQ(Pauses(), 1);
    EXPECT_EQ(Esc().HandlerCount(), handlers + 1);
    EXPECT_EQ(Esc().TopHandler(), first);
    EXPECT_EQ(Sheet().Title->GetText(), "Settings");
    // The number in an entry identifies the screen: 0 for the first one and, in later tests, 5 for
    // the second.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"show 0"}));
    // Showing the top screen again must add neither a stack entry nor a second pause, which a
    // single close could not undo.
    first->Show();  // already on top
    Frame(FrameTime);
    EXPECT_EQ(Sheet().Opened().size(), 1u);
    EXPECT_EQ(Pauses(), 1);
}

TEST_F(UtilitySheetTest, PushAndPopSlideTheScreensAndKeepOneHandlerAndOnePause) {
    Open(*first);
    log->entries.clear();
    second->Show();
    const float width = Body(*second).Width();
    // The new screen starts two widths to the right, and the one it covers moves left to -200,
    // where it is switched off.
    EXPECT_FLOAT_EQ(Body(*second).AnchoredPosition().x, 2 * width);
    // The covered screen is reported hidden before the new one is reported shown.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"hide 0", "show 5"}));
    EXPECT_TRUE(ArrowShown());
    Wait(Sheet().MotionTime + 0.1);
    EXPECT_FLOAT_EQ(Body(*first).AnchoredPosition().x, -200);
    EXPECT_FALSE(Active(*first));
    EXPECT_FALSE(first->IsShown);
    EXPECT_FLOAT_EQ(Body(*second).AnchoredPosition().x, 0);
    // The pause and the handler pass from one screen to the next; their number does not grow with
    // the stack.
    EXPECT_EQ(Pauses(), 1);
    EXPECT_EQ(Esc().HandlerCount(), handlers + 1);
    EXPECT_EQ(Esc().TopHandler(), second);
    EXPECT_TRUE(Sheet().Control->ItemsContent->Owner().ActiveSelf()) << "the counter form";

    log->entries.clear();
    BackKey();
    EXPECT_EQ(log->entries, (std::vector<std::string>{"hide 5", "show 0"}));
    // The revealed screen has to be active from the start of the pop, as it slides in while the
    // other leaves.
    EXPECT_TRUE(Active(*first));
    EXPECT_LT(Body(*first).AnchoredPosition().x, 0) << "comes back from the left";
    EXPECT_GE(Body(*first).AnchoredPosition().x, -200);
    Wait(Sheet().MotionTime + 0.1);
    EXPECT_FLOAT_EQ(Body(*first).AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(Body(*second).AnchoredPosition().x, 2 * width);
    EXPECT_FALSE(Active(*second));
    EXPECT_FALSE(ArrowShown()) << "the bottom screen has its text control";
    EXPECT_EQ(Pauses(), 1);
    EXPECT_EQ(Esc().HandlerCount(), handlers + 1);
    EXPECT_TRUE(Sheet().IsOpen());
}

TEST_F(UtilitySheetTest, RevealedBottomScreenWithoutTextControlSlidesThePreviousTitleIn) {
    // This screen has the counter form, so at the bottom of the stack it depends on the arrow to
    // be closed.
    Open(*second);
    EXPECT_TRUE(ArrowShown()) << "nothing else closes it";
    Open(*first);
    Sheet().OnPressBack();
    auto& label = *Sheet().PrevTitle.Get();
    auto& rect = *label.Owner().GetComponent<Engine::Ui::RectTransform>();
    EXPECT_TRUE(label.Owner().ActiveSelf());
    // The title starts left of zero and travels to PrevTitlePosition, where it must rest exactly.
    EXPECT_LT(rect.AnchoredPosition().x, 0);
    Wait(Sheet().MotionTime + 0.1);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, Sheet().PrevTitlePosition.x);
    EXPECT_TRUE(ArrowShown());
}

TEST_F(UtilitySheetTest, ClosingLiftsEverythingAtOnceAndReportsAllHiddenAfterTheMove) {
    // Only the closed menu's moment draws an ad.
    auto& ads = StartAds(R"({"CloseMenuInterstitialProbability": 1, "MinSecondsBetweenInterstitials": 0})");
    // Two screens are stacked, so that HideAll has to clear more than the top one.
    Open(*second);
    Open(*first);
    log->entries.clear();
    Sheet().HideAll();
    EXPECT_FALSE(Banned(QVAdType::Banner)) << "bans end when closing starts";
    EXPECT_FALSE(Banned(QVAdType::MediumRect));
    // The table resumes and Back is released when closing begins, although the sheet is still on
    // its way down.
    EXPECT_EQ(Pauses(), 0);
    EXPECT_EQ(Esc().HandlerCount(), handlers);
    // Only the top screen is reported; the one below was already reported hidden when it was
    // covered.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"hide 0"}));
    // Stops 0.1 s before the motion ends, and the next wait goes 0.1 s past it, so the report and
    // the interstitial are pinned to the end of the close.
    Wait(Sheet().MotionTime - 0.1);
    EXPECT_EQ(log->Count("all hidden"), 0);
    EXPECT_EQ(ads.interstitial->shows, 0);
    EXPECT_TRUE(SheetContent().Owner().ActiveSelf());
    Wait(0.2);
    EXPECT_EQ(log->Count("all hidden"), 1);
    EXPECT_FLOAT_EQ(SheetContent().AnchoredPosition().y, -2 * SheetContent().Height());
    EXPECT_FALSE(SheetContent().Owner().ActiveSelf());
    EXPECT_FALSE(Active(*first));
    EXPECT_EQ(ads.interstitial->shows, 1);
    EXPECT_FALSE(Sheet().IsOpen());
    // On an empty sheet both calls must do nothing, in particular not report all hidden a second
    // time.
    Sheet().HideAll();  // nothing left
    Sheet().OnPressControl();
    EXPECT_EQ(log->Count("all hidden"), 1);
}

TEST_F(UtilitySheetTest, ControlPressGoesToTheTopScreenOnly) {
    int firstPresses = 0, secondPresses = 0;
    first->OnControlPress.Subscribe([&] { ++firstPresses; });
    second->OnControlPress.Subscribe([&] { ++secondPresses; });
    // Nothing is open yet, so this press reaches no screen; the counts of 1 below would be off
    // otherwise.
    Sheet().OnPressControl();
    Open(*first);
    Press(*Sheet().Control->Button.Get());
    EXPECT_EQ(firstPresses, 1);
    EXPECT_EQ(Sheet().Control->ButtonText->GetText(), "Close");
    Open(*second);
    // Called directly, since the counter form offers no button to press.
    Sheet().OnPressControl();
    EXPECT_EQ(firstPresses, 1);
    EXPECT_EQ(secondPresses, 1);
    EXPECT_FALSE(Sheet().Control->Button->Owner().ActiveSelf()) << "the counter form has no button";
    Open(*third);  // a text button form without text: nothing to press
    EXPECT_FALSE(Sheet().Control->Button->Owner().ActiveSelf());
    EXPECT_FALSE(Sheet().Control->ItemsContent->Owner().ActiveSelf());
    // Relies on the consent being given: without it, Back from this screen type would pop two and
    // reveal the first screen with its button form instead of the counter.
    BackKey();
    Wait(Sheet().MotionTime + 0.1);
    EXPECT_TRUE(Sheet().Control->ItemsContent->Owner().ActiveSelf());
}

TEST_F(UtilitySheetTest, UndoCounterFollowsTheInventoryWithinAFrame) {
    Open(*second);
    auto& count = *Sheet().Control->ItemsUndos.Get();
    EXPECT_EQ(count.GetText(), "50");
    // The stock is changed directly in the inventory, with no call to the sheet; one frame must be
    // enough for the counter to show it.
    inventory->Items[std::string(Hearts::GameController::UndoItem)] = 7;
    Frame(FrameTime);
    EXPECT_EQ(count.GetText(), "7");
}

TEST_F(UtilitySheetTest, BackFromSellDataWithoutConsentPopsTwo) {
    struct Case {
        bool consent;
        bool withThird;  // a screen below the two
        size_t left;
    };
    // Without consent, two screens minus two leave 0 and three minus two leave 1; with consent,
    // two minus one leave 1.
    for (const Case c : {Case{false, false, 0}, Case{false, true, 1}, Case{true, false, 1}}) {
        SCOPED_TRACE(testing::Message() << c.consent << c.withThird);
        consent->consent = c.consent;
        if (c.withThird) Open(*first);
        Open(*second);
        Open(*third);
        BackKey();
        EXPECT_EQ(Sheet().Opened().size(), c.left);
        // The one pause and the one handler last exactly as long as a screen is left.
        EXPECT_EQ(Pauses(), c.left > 0 ? 1 : 0);
        EXPECT_EQ(Esc().HandlerCount(), handlers + (c.left > 0 ? 1 : 0));
        // The cases share one sheet, so each has to end with it fully closed before the next
        // begins.
        Sheet().HideAll();
        Wait(Sheet().MotionTime + 0.1);
        EXPECT_FALSE(SheetContent().Owner().ActiveSelf());
    }
}

TEST_F(UtilitySheetTest, OpeningWhileTheSheetClosesCancelsTheClose) {
    Open(*first);
    Sheet().HideLast();
    // Stops partway down, while the close is still running and could hide the sheet later.
    Wait(0.2);
    second->Show();
    Wait(Sheet().MotionTime + 0.1);
    EXPECT_TRUE(SheetContent().Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(SheetContent().AnchoredPosition().y, 0);
    EXPECT_TRUE(second->IsShown);
    EXPECT_TRUE(Active(*second));
    EXPECT_FALSE(Active(*first));
    // The cancelled close must not report its end, since a screen is showing again.
    EXPECT_EQ(log->Count("all hidden"), 0);
    EXPECT_TRUE(Banned(QVAdType::Banner));
    EXPECT_EQ(Pauses(), 1);
    EXPECT_EQ(Esc().TopHandler(), second);
}

}  // namespace
