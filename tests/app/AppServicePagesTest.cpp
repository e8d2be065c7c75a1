// The service and game pages of the debug menu in the app a tester runs (the tester's phone, which the
// gate takes for a debug device), over a real game and the live services.
#include <gtest/gtest.h>

#include <string>

#include "AppDriver.h"
#include "LogCapture.h"
#include "ReferencePicture.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/DebugMenu/Pages/StoreDebugMenu.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/Inventory/InventoryCoinsExtension.h"
#include "Tarrow/Modules/LogAI/AiLogger.h"
#include "Tarrow/Modules/Sharing/ShareManager.h"
#include "debug/AnalyticsDebugMenu.h"
#include "debug/CrashlyticsDebugMenu.h"
#include "debug/GameDebugMenu.h"
#include "debug/InventoryDebugMenu.h"
#include "debug/SharingDebugMenu.h"
#include "engine/Render/OffscreenRenderer.h"
#include "game/Animation/GameAnim.h"
#include "game/Animation/UiTableAnimBreakHeart.h"
#include "game/Animation/UiTableAnimShootTheMoon.h"
#include "game/View/CardView.h"
#include "game/View/CardViewRegistry.h"
#include "game/session/DebugFlipCards.h"
#include "game/session/GameTasks.h"
#include "platform/android/DesktopAndroid.h"
#include "screens/rewards/UiUndoButton.h"

namespace {

using Tarrow::DebugMenu::DebugMenuSystem;
using Tarrow::DebugMenu::Controls::ButtonControl;

// Presses the debug pages' buttons in a running app and checks what changes outside the menu: card
// faces, table animations, inventory counts, share requests and logged exceptions. Both tests call
// Start first, which builds the app and waits for the table to settle, then open a page by its
// title, fetch it by its type and look up its buttons by label. Menu, inventory and card views are
// reached through singletons, so the sections of a test share one app and each starts from what
// the one before it left.
class AppServicePagesTest : public ::testing::Test {
protected:
    // Both switches are static and would outlive the app, so they are put back even when a failed
    // ASSERT ends a test halfway. This body runs before the members are destroyed, while app still
    // exists.
    ~AppServicePagesTest() override {
        Hearts::DebugFlipCards::SetFlipped(false);
        Hearts::GameAnim::TimeScale = 1;
    }

    // The app at a dealt, settled table with the menu open on the page titled `title`.
    void OpenPage(const std::string& title) {
        DebugMenuSystem& menu = *DebugMenuSystem::Instance();
        if (!menu.IsOpened()) menu.OpenMenu();
        // A tab's index is its page's position in Pages(). With an unknown title no tab is
        // selected, and the title check below fails.
        for (size_t i = 0; i < menu.Pages().size(); ++i)
            if (menu.Pages()[i]->GetPageTitle() == title) menu.OnTabSelected(static_cast<int>(i));
        app->Step(0.05);
        ASSERT_EQ(menu.Title->GetText(), title);
    }
    // Rows that are not buttons give null from the cast and are skipped; the label has to match in
    // full. A missing button throws with its label, so callers can use the reference without a
    // check.
    static ButtonControl& Button(const Tarrow::DebugMenu::DebugMenuPage& page, const std::string& label) {
        for (const auto& row : page.Rows())
            if (auto* button = dynamic_cast<ButtonControl*>(row.Get()); button && button->LabelText->GetText() == label)
                return *button;
        throw std::runtime_error("no button " + label);
    }
    // CreatePage serves as a typed lookup here: the tests call it after OpenPage and expect the
    // page on show, whose rows they then read and press.
    template <class T>
    static T& Page() {
        return *DebugMenuSystem::Instance()->CreatePage<T>();
    }
    void Shot(const std::string& name) {
        app->Step(1.1);  // past the function rows' first refresh
        app->Step(0.05);
        // Only an offscreen renderer has a picture to compare; the cast gives null for another
        // kind, and the ASSERT stops before it is used.
        auto* target = dynamic_cast<Engine::OffscreenRenderer*>(&app->Renderer());
        ASSERT_NE(target, nullptr);
        ReferencePicture::Expect(*target, "app/" + name);
    }
    void Start() {
        app = std::make_unique<HeartsApp::App>(AppDriver::SetupFor(data, "tester-phone"));
        ASSERT_TRUE(AppDriver::OpenTable(*app));
        // Waits out the remaining table tasks, so that the hands are dealt and no task moves cards
        // while a test presses buttons.
        ASSERT_TRUE(AppDriver::RunUntil(*app, [] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }));
        ASSERT_NE(DebugMenuSystem::Instance(), nullptr);
    }
    // Compares the sprite the card draws now with its front, so the answer rests on the picture
    // and not on a flag.
    static bool ShowsFace(HeartsLogic::Card card) {
        auto& view = Hearts::CardViewRegistry::Instance()->Get(card);
        return view.Renderer->GetSprite()->Name() == view.front->Name();
    }

    // Members are destroyed in reverse order: the app goes first, while its data folder and the
    // log capture still exist. Keep app last.
    TempFolder data;
    LogCapture log;
    std::unique_ptr<HeartsApp::App> app;
};

TEST_F(AppServicePagesTest, GameHeartsFlipsTheHandsPlaysBothOverlaysAndGrantsUndos) {
    Start();
    EXPECT_EQ(Tarrow::Modules::LogAI::AiLogger::Instance()->Status(), Tarrow::ModuleStatus::Ready)
        << "the reasoning log collects on a tester's phone";
    OpenPage("Game Hearts");
    auto& page = Page<Hearts::GameDebugMenu>();
    // The card is checked before the press as well, so the faces seen afterwards can only come
    // from Flip Cards.
    const HeartsLogic::Card north = AppDriver::Game().Players()[2].Hand()[0];
    ASSERT_FALSE(ShowsFace(north));
    AppDriver::Press(*app, *Button(page, "Flip Cards").Button.Get());
    app->Step(0.2);
    for (const auto& player : AppDriver::Game().Players())
        for (HeartsLogic::Card card : player.Hand()) EXPECT_TRUE(ShowsFace(card)) << card.ToString();
    // The picture of the flipped table is taken over a seeded deal (the game's own debug tests); here
    // the deal is the app's own.
    OpenPage("Game Hearts");
    // The same button works as a toggle, so this second press undoes the first.
    AppDriver::Press(*app, *Button(page, "Flip Cards").Button.Get());
    app->Step(0.2);
    EXPECT_FALSE(ShowsFace(north)) << "the backs again";

    AppDriver::Press(*app, *Button(page, "Anim ShootTheMoon 10s").Button.Get());
    AppDriver::Press(*app, *Button(page, "Anim BreakHeart 10s").Button.Get());
    auto* moon = app->World().FindObjectOfType<Hearts::UiTableAnimShootTheMoon>(true);
    auto* heart = app->World().FindObjectOfType<Hearts::UiTableAnimBreakHeart>(true);
    ASSERT_TRUE(moon && heart);
    // 95 frames of 0.1 s make 9.5 s, short of the ten-second delay, and IsDone is still true
    // because neither animation has begun. Seven more frames make 10.2 s, and IsDone turns false
    // as both play.
    for (int i = 0; i < 95; ++i) app->Step(0.1);
    EXPECT_TRUE(moon->IsDone() && heart->IsDone()) << "not before 10 s";
    for (int i = 0; i < 7; ++i) app->Step(0.1);
    EXPECT_FALSE(moon->IsDone());
    EXPECT_FALSE(heart->IsDone());

    auto* inventory = Tarrow::Modules::Inventory::Inventory::Instance();
    const int undos = inventory->GetItemsCount("item_undo");
    AppDriver::Press(*app, *Button(page, "Add 1 paid Undo").Button.Get());
    AppDriver::Press(*app, *Button(page, "Add 2 rewarded Undos").Button.Get());
    EXPECT_EQ(inventory->GetItemsCount("item_undo"), undos + 1);
    // No count of free undos was taken beforehand, so this asks for at least the two just granted,
    // while the paid ones are compared exactly.
    EXPECT_GE(inventory->GetItemsCount("item_undo_free"), 2);
    // Fast table animations bring the undo offer sooner.
    AppDriver::Press(*app, *Button(page, "Fast Mode").Button.Get());
    DebugMenuSystem::Instance()->CloseMenu();
    // Stops at the human's turn with an undo to offer, before the scripted human plays.
    ASSERT_TRUE(AppDriver::PlayUntil(*app, [] { return Hearts::GameController::Instance()->IsUndoAvailable(); }));
    // The button takes up the offer in its own update, which may already have run in the frame
    // that raised it, so frames pass before it is read.
    app->Step(0.1);
    app->Step(0.1);
    ASSERT_TRUE(AppDriver::Find<Hearts::UiUndoButton>(*app).button->Owner().ActiveInHierarchy());
    // Starting from no paid undos, the text would be "1", although at least two free ones are held
    // too.
    EXPECT_EQ(AppDriver::Find<Hearts::UiUndoButton>(*app).countText->GetText(), std::to_string(undos + 1))
        << "the undo button counts the paid undos";
    AppDriver::PastStartUpChecks(*app);
}

TEST_F(AppServicePagesTest, StoreInventorySharingAnalyticsAndCrashlyticsActOnTheLiveServices) {
    Start();
    auto* inventory = Tarrow::Modules::Inventory::Inventory::Instance();
    ASSERT_NE(inventory, nullptr);

    OpenPage("Store");
    auto& store = Page<Tarrow::DebugMenu::Pages::StoreDebugMenu>();
    // The store's rows are not there at once, so the search below has to wait for them.
    ASSERT_TRUE(AppDriver::RunUntil(*app, [&] { return !store.ContentList().empty(); }));
    ButtonControl* buy = nullptr;
    // The label holds more than the id, so this searches within it. The spaces around the id keep
    // out longer ids that begin the same way.
    for (const auto& row : store.ContentList())
        if (auto* button = dynamic_cast<ButtonControl*>(row.Get());
            button && button->LabelText->GetText().find(" item_cardback_red ") != std::string::npos)
            buy = button;
    ASSERT_NE(buy, nullptr);
    const int red = inventory->GetItemsCount("item_cardback_red");
    // The count is read with no frame in between, so the purchase has to be complete when Click
    // returns.
    buy->Click();
    EXPECT_EQ(inventory->GetItemsCount("item_cardback_red"), red + 1) << "bought from the live store";
    Shot("debug-store");

    OpenPage("Inventory");
    auto& items = Page<Hearts::InventoryDebugMenu>();
    app->Step(0.05);
    const size_t rows = items.ContentList().size();
    ASSERT_GT(rows, 0u);
    // Two units of one new id must add one row, not two. The id must not be in the inventory yet,
    // or no row would be added, and no frame is stepped, so the page has to rebuild during
    // AddItem.
    inventory->AddItem("item_debug_probe", 2);
    EXPECT_EQ(items.ContentList().size(), rows + 1) << "the live inventory's change rebuilt the rows";
    Shot("debug-inventory");

    OpenPage("Sharing");
    auto& sharing = Page<Hearts::SharingDebugMenu>();
    auto& shares = app->Android().Shares();
    // Drops earlier requests, so the three counted below come from this page. Init sends none,
    // which leaves Share, WhatsApp and chooser at indexes 0, 1 and 2.
    shares.Clear();
    for (const char* label : {"Init", "Share", "Share WhatsApp", "Share chooser"})
        AppDriver::Press(*app, *Button(sharing, label).Button.Get());
    app->Step(0.1);
    const auto requests = shares.Requests();
    ASSERT_EQ(requests.size(), 3u) << "the manager's share over the live configuration, then the two test shares";
    EXPECT_NE(requests[0].Text.find("https://"), std::string::npos) << "the configured link: " << requests[0].Text;
    EXPECT_EQ(requests[1].Target.value_or(""), "com.whatsapp");
    EXPECT_EQ(requests[1].Text, Hearts::SharingDebugMenu::TestText);
    EXPECT_FALSE(requests[2].Target.has_value());
    EXPECT_EQ(requests[2].Title, Hearts::SharingDebugMenu::TestTitle);
    EXPECT_TRUE(Tarrow::Modules::Sharing::ShareManager::Instance().Config().has_value()) << "Init kept the live value";

    OpenPage("Analytics");
    auto& analytics = Page<Hearts::AnalyticsDebugMenu>();
    AppDriver::Press(*app, *Button(analytics, "Test Common Events").Button.Get());
    ASSERT_TRUE(AppDriver::RunUntil(*app, [&] { return analytics.CurrentStatus() == Hearts::AnalyticsDebugMenu::Status::Done; }));
    // The test events must leave the live inventory in place: the pointer taken at the start is
    // still the current instance.
    EXPECT_EQ(inventory, Tarrow::Modules::Inventory::Inventory::Instance());
    Shot("debug-analytics");

    OpenPage("Crashlytics");
    auto& crash = Page<Hearts::CrashlyticsDebugMenu>();
    for (const char* label : {"Array Out Of Bounds", "Throw New Exception"}) {
        SCOPED_TRACE(label);
        // Empties the capture, so the exceptions counted afterwards belong to this press alone.
        // Each press must log exactly one and still return to the test.
        log.Take();
        AppDriver::Press(*app, *Button(crash, label).Button.Get());
        int exceptions = 0;
        for (const auto& entry : log.Take())
            exceptions += entry.Level == Platform::LogLevel::Exception ? 1 : 0;
        EXPECT_EQ(exceptions, 1);
    }
    DebugMenuSystem::Instance()->CloseMenu();
    // A hand smaller than this shows that South could still play a card after both exceptions.
    const int cards = AppDriver::South().Hand().Count();
    EXPECT_TRUE(AppDriver::PlayUntil(*app, [&] { return AppDriver::South().Hand().Count() < cards; })) << "the app goes on";
    AppDriver::PastStartUpChecks(*app);
}

}  // namespace
