// Pictures of the undo button, its video confirmation, the spotlights, the reward panel, icons in flight
// and the weekly offer over the table, each compared with its reference.
#include "RewardsFixture.h"
#include "engine/Assets/AssetStore.h"
#include "screens/rewards/RewardedVideoNotification.h"
#include "screens/rewards/UiFlyingItems.h"
#include "screens/rewards/UiItemRewardPanel.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/tutorial/UiTutorialButton.h"
#include "screens/rewards/UiUndoButton.h"
#include "screens/weekly/WeeklyChangePopup.h"
#include "screens/weekly/WeeklyEventsManager.h"
#include "screens/weekly/WeeklyPopupTemplates.h"

namespace {

// Pictures by asset name find their sizes through the asset store's slot, as in the app.
class RewardShotsTest : public RewardsFixture {
protected:
    RewardShotsTest() {
        // The pointer's deleter does nothing because the store is the `assets` object, not
        // something this pointer owns. A normal deleter would free it when the slot is reset.
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(std::shared_ptr<Engine::AssetStore>(&assets, [](auto*) {}));
    }
    // This destructor runs before the base fixture's, so the slot is emptied while the rest of the
    // fixture still stands and no later lookup reaches a store that is going away.
    ~RewardShotsTest() override { Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(nullptr); }
};

// The pictures are taken in one scene in sequence, so each part is hidden or left to finish before
// the next picture, or it would show up there too.
TEST_F(RewardShotsTest, Phone) {
    OpenWith({{"item_undo", 2}}, true);
    auto& spotlight = *parts.Rewards.UndoTutorial;
    ASSERT_TRUE(PlayUntil([&] { return spotlight.IsVisible(); }));
    Settle();
    Wait(1);
    Shot("phone-undo-spotlight");
    Press(*spotlight.CurrentCopy()->GetComponent<Engine::Ui::Button>());
    Settle();
    // Taking away every held undo, not a fixed number, is what turns the button's count into "AD".
    Items().RemoveItem("item_undo", Held("item_undo"));
    ASSERT_TRUE(PlayUntil([&] { return parts.Rewards.Undo->button->Owner().ActiveSelf() && !Busy(); }));
    Frame(FrameTime);
    EXPECT_EQ(parts.Rewards.Undo->countText->GetText(), "AD");
    Shot("phone-undo-depleted");
    Press(*parts.Rewards.Undo->button.Get());
    Wait(1);
    ASSERT_TRUE(parts.Rewards.Notification->IsOpen());
    Shot("phone-rewarded-video-notification");
    parts.Rewards.Notification->Hide();

    parts.Rewards.FlyingItems->MotionTime = 1;
    parts.Rewards.FlyingItems->Animate({200, 300, 0}, {900, 2000, 0}, "item_undo", 10);
    // At 0.6 s of a 1 s flight no icon has landed yet, so the picture catches them in the air.
    Wait(0.6);
    Shot("phone-flying-undo-icons");
    Wait(2);

    // The third value is the grant's duration in seconds, here 7200, so the panel appears with its
    // timer.
    parts.Rewards.RewardPanel->Show({"item_undo", 3, 2 * 3600});
    Wait(0.5);
    Shot("phone-item-reward");
    parts.Rewards.RewardPanel->Hide();

    parts.Menu->themesButton->Owner().SetActive(true);
    parts.Rewards.ThemesSpotlight->Show();
    Wait(1);
    Shot("phone-themes-spotlight");
    parts.Rewards.ThemesSpotlight->Hide();
    Wait(0.5);

    // The popup templates go into the asset store before the weekly events are initialised with
    // that same store, and the controller is fetched only after both.
    Hearts::WeeklyPopupTemplates::Register(assets, font.get());
    Hearts::WeeklyEventsManager::InitialiseWeeklyEvents(World(), assets);
    Wait(1);
    auto& weekly = *Hearts::WeeklyEventsManager::weeklyChangeController();
    const auto images = Hearts::GameData::Instance()->Config.Items.GetEventSprites();
    ASSERT_TRUE(weekly.TrySetupView(images, "CardBacks/blue"));
    Wait(1);
    Shot("phone-weekly-offer");
}

}  // namespace
