// The weekly card-back offer: the week rule, holidays, the offer's errors, the popups made from their
// templates at start-up, and the popup canvas's scaling.
#include <gmock/gmock.h>

#include "PanelsFixture.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Ui/CanvasScaler.h"
#include "game/Animation/TableTweens.h"
#include "screens/weekly/DynamicCanvasScaler.h"
#include "screens/weekly/DynamicChangePopup.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/sheet/UiUtilsSwitcher.h"
#include "game/record/GameData.h"
#include "screens/weekly/WeeklyChangePopup.h"
#include "screens/weekly/WeeklyEventsManager.h"
#include "screens/weekly/WeeklyPopupTemplates.h"

namespace {

using namespace std::chrono;
using Hearts::SpecialEvents;
using Hearts::WeeklyChangePopup;

// Week w has its image at index w - 1, so "week11" is entry 10. A count below 52 makes a list too
// short for the later weeks.
std::vector<std::string> WeekImages(int count = 52) {
    std::vector<std::string> images;
    for (int i = 1; i <= count; ++i) images.push_back("week" + std::to_string(i));
    return images;
}

// Every test starts from two hidden popups built from templates. Register must come before
// InitialiseWeeklyEvents, which builds the popups from the same asset store, and the second's wait
// lets start-up finish before a test looks at them.
class WeeklyThemesTest : public PanelsFixture {
protected:
    WeeklyThemesTest() : assets(HEARTS_BUILD_ASSETS_DIR) {
        World().CreateObject("TableTweens").AddComponent<Hearts::TableTweens>();
        Hearts::WeeklyPopupTemplates::Register(assets, font.get());
        Hearts::WeeklyEventsManager::InitialiseWeeklyEvents(World(), assets);
        Wait(1);
    }
    WeeklyChangePopup& Weekly() { return *Hearts::WeeklyEventsManager::weeklyChangeController(); }
    // Pins the popup's date until the next call. It has to run before the popup is set up, because
    // the week is worked out from Today at that point.
    void On(year_month_day date) {
        Weekly().Today = [date] { return date; };
    }
    // Accepted offers, as the settings screen would take them.
    std::vector<Hearts::ThumbnailData> accepted;
    // Call this once per test: a second listener would record each accepted offer twice. It stays
    // subscribed when the popup is set up again, so `accepted` counts across setups.
    void Listen() {
        Weekly().onWeeklyEventAccepted.AddListener([this](Hearts::ThumbnailData data) { accepted.push_back(data); });
    }
    bool Open() { return Weekly().Owner().ActiveSelf(); }
    Engine::AssetStore assets;
};

// Days before a year's first Monday belong to the previous year's last week. 2026 has its first
// Monday on 5 January, so 17 March is 71 days later, and 71 / 7 = 10 full weeks puts it in week
// 11. In 2024 the first Monday is 1 January, and 30 December, 364 days later, opens week 53. The
// two functions differ only there: holidays keep 53, while the offer needs an image and goes back
// to 1.
TEST_F(WeeklyThemesTest, WeeksStartOnMondayFromTheFirstFullWeekAndWeek53FoldsOntoWeek1) {
    struct Case {
        year_month_day date;
        int week;         // the holidays' rule
        int offeredWeek;  // the popup's
    };
    const Case cases[] = {
        {2024y / January / 1, 1, 1},      // a Monday
        {2023y / January / 1, 52, 52},    // a Sunday: still the last week of 2022
        {2023y / January / 2, 1, 1},
        {2026y / March / 17, 11, 11},
        {2024y / December / 30, 53, 1},
        {2025y / January / 5, 53, 1},     // a Sunday in 2024's 53rd week
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.date.year()));
        EXPECT_EQ(SpecialEvents::GetWeekNumberOfYear(c.date), c.week);
        EXPECT_EQ(WeeklyChangePopup::GetWeekNumberOfYear(c.date), c.offeredWeek);
    }
}

TEST_F(WeeklyThemesTest, TheTemplatesAreFoundByNameAndThePopupsStartHidden) {
    ASSERT_NE(Hearts::WeeklyEventsManager::dynamicChangeController(), nullptr);
    ASSERT_NE(Hearts::WeeklyEventsManager::weeklyChangeController(), nullptr);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Hearts::WeeklyEventsManager::dynamicChangeController()->Owner().ActiveSelf());
    EXPECT_TRUE(Weekly().fixedEvents.has_value()) << "the holiday table";
    const auto images = Hearts::GameConfig::Load(std::string(HEARTS_ASSETS_DIR) + "/config/GameConfig.json")
                            .Items.GetEventSprites();
    // Offered weeks run from 1 to 52, so a shorter list would leave the last weeks without an
    // image.
    EXPECT_GE(images.size(), 52u);
    // A holiday whose image is not in this list makes SetupView throw, so the shipped table is
    // checked against the shipped configuration.
    for (const auto& holiday : Weekly().fixedEvents->holidays)
        EXPECT_THAT(images, ::testing::Contains(*holiday.asset)) << holiday.eventId;
    for (const auto& image : images)
        EXPECT_TRUE(std::filesystem::exists(std::string(HEARTS_BUILD_ASSETS_DIR) + "/" + image + ".png")) << image;
}

TEST_F(WeeklyThemesTest, WithoutHolidaysTheWeeksImageIsOfferedAndOkRaisesOnceThenCloses) {
    // Without the holiday table only the week number chooses the image, whatever holidays the
    // shipped table holds.
    Weekly().fixedEvents.reset();
    Listen();
    On(2026y / March / 17);
    Weekly().SetupView(WeekImages(), "face");
    EXPECT_TRUE(Open());
    EXPECT_EQ(Weekly().cardBackSprite.front()->GetSprite()->Texture, "week11");
    EXPECT_EQ(Weekly().cardFaceSprite->GetSprite()->Texture, "face");
    Weekly().okButton->OnClick().Invoke();
    // The popup takes a moment to close, so its state is read only after this wait.
    Wait(0.5);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].ThumbnailSprite, "week11");
    EXPECT_EQ(accepted[0].index, 10);
    EXPECT_FALSE(Open());

    // Set up anew: the previous OK listener is gone; No only closes.
    On(2024y / December / 30);
    Weekly().SetupView(WeekImages(), "face");
    EXPECT_EQ(Weekly().cardBackSprite.front()->GetSprite()->Texture, "week1") << "week 53 offers the first image";
    Weekly().noButton->OnClick().Invoke();
    Wait(0.5);
    EXPECT_FALSE(Open());
    EXPECT_EQ(accepted.size(), 1u);
    // This is the third setup. Had the OK listeners piled up, this one press would add three
    // offers and bring the count to 4 instead of 2. The count is read without a wait because the
    // event is raised during the click itself.
    Weekly().SetupView(WeekImages(), "face");
    Weekly().okButton->OnClick().Invoke();
    EXPECT_EQ(accepted.size(), 2u) << "one listener per setup";
}

// Holidays match by week, not by day: 19 March 2026 is neither date, but 17 and 20 March both fall
// in its week, Monday 16 to Sunday 22.
TEST_F(WeeklyThemesTest, TheFirstHolidayOfTheWeekWinsAndAnImpossibleDateIsSkipped) {
    auto images = WeekImages();
    images.push_back("patrick");
    images.push_back("equinox");
    SpecialEvents events;
    // The fields are id, day, month and image. The impossible date stands first, so the search has
    // to get past it to reach "patrick", which follows the 52 week images and therefore has index
    // 52.
    events.holidays = {{"leap", 29, 2, "week1"}, {"patrick", 17, 3, "patrick"}, {"equinox", 20, 3, "equinox"}};
    Weekly().fixedEvents = events;
    Listen();
    On(2026y / March / 19);
    ASSERT_TRUE(Weekly().TrySetupView(images, "face")) << "29 February 2026 is no date: skipped, not fatal";
    Weekly().okButton->OnClick().Invoke();
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].ThumbnailSprite, "patrick");
    EXPECT_EQ(accepted[0].index, 52);
}

// The same failure is checked through both entry points: SetupView throws, while TrySetupView logs
// the message as an error and returns false. Neither may leave the popup showing.
TEST_F(WeeklyThemesTest, AnOfferThatCannotShowIsLoggedAndLeavesThePopupHidden) {
    struct Case {
        const char* name;
        std::vector<std::string> images;
        std::vector<Hearts::SpecialEvent> holidays;
        std::string message;
    };
    // Week 11 needs index 10, but ten images end at index 9. In the second case all the week
    // images are there, yet the missing holiday image is still an error: the offer does not fall
    // back to "week11".
    const std::vector<Case> cases = {
        {"fewer than 52 images", WeekImages(10), {}, "No event image for week 11: the list holds 10."},
        {"holiday image not listed", WeekImages(), {{"patrick", 17, 3, "missing"}},
         "FixedEvent event of week 11 not found in list of all game sprites."},
    };
    On(2026y / March / 17);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpecialEvents events;
        events.holidays = c.holidays;
        Weekly().fixedEvents = events;
        EXPECT_THAT([&] { Weekly().SetupView(c.images, "face"); },
                    ::testing::ThrowsMessage<std::runtime_error>(::testing::StrEq(c.message)));
        EXPECT_FALSE(Weekly().TrySetupView(c.images, "face"));
        EXPECT_FALSE(Open());
        bool logged = false;
        for (const auto& entry : log_.Take())
            logged |= entry.Level == Platform::LogLevel::Error && entry.Message.find(c.message) != std::string::npos;
        EXPECT_TRUE(logged);
    }
    // With an empty event list no id can be found. The fixed holiday with the missing image is
    // still set from the loop, so the expected message also shows that a given id is looked up
    // before that holiday can fail.
    Weekly().specialEvents = SpecialEvents{};
    EXPECT_THAT([&] { Weekly().SetupView(WeekImages(), "face", "eid"); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::StrEq("No special event found for id eid")));
}

// Matching the side that is relatively shorter keeps the reference layout inside the screen. 1
// scales by height and 0 by width.
TEST_F(WeeklyThemesTest, ThePopupCanvasMatchesHeightWhenWiderThanItsReferenceAndWidthOtherwise) {
    auto& root = Weekly().Owner();
    auto& scaler = *root.GetComponent<Engine::Ui::CanvasScaler>();
    auto& dynamic = *root.GetComponent<Hearts::DynamicCanvasScaler>();
    const auto reference = scaler.ReferenceResolution();
    dynamic.UpdateScaler(reference.x * 2, reference.y);
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
    dynamic.UpdateScaler(reference.x, reference.y * 2);
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 0.0f);
}

TEST_F(WeeklyThemesTest, AnImageFitsInsideItsBoundsKeepingItsAspect) {
    using Hearts::DynamicChangePopup;
    // The smaller of the two ratios decides: 100 / 100 and 100 / 200 give 0.5, hence 50 x 100.
    // Below, 200 / 400 and 200 / 100 again give 0.5, hence 200 x 50.
    EXPECT_EQ(DynamicChangePopup::FitAspectRatioInsideBounds({100, 200}, 100, 100), (Engine::Ui::Vec2{50, 100}));
    EXPECT_EQ(DynamicChangePopup::FitAspectRatioInsideBounds({400, 100}, 200, 200), (Engine::Ui::Vec2{200, 50}));
    auto& grid = *Hearts::WeeklyEventsManager::dynamicChangeController();
    EXPECT_THAT([&] { grid.SetupThumbnails({}, 0, false, false); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::StrEq("No thumbnails found for selection.")));
}

// The settings entry: the sheet closes, the table waits for the offer, OK makes its back the chosen one.
TEST_F(WeeklyThemesTest, TheSettingsEntryHoldsTheTableUntilTheOfferClosesAndOkSetsTheOfferedBack) {
    OpenPanels();
    Settle();
    auto& settings = *parts.Settings;
    ASSERT_TRUE(settings.WeeklyThemes->Owner().ActiveSelf());
    On(2026y / March / 17);  // week 11
    settings.Show(true);
    Wait(1);
    settings.OnWeeklyThemes();
    // Leaves time for both steps, the sheet closing and the offer opening, before either is
    // checked.
    Wait(1);
    EXPECT_FALSE(parts.Sheet.Switcher->IsOpen());
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Paused());
    Press(*Weekly().okButton.Get());
    Wait(1);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Paused()) << "the close lets the table go on";
    auto* data = Hearts::GameData::Instance();
    const auto* chosen = data->GetCardBackConfig();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->CardBack, data->Config.Items.GetEventSprites().at(10)) << "week 11's back";

    // Once more: the table is held and let go once per opening, the back set once per OK.
    settings.OnWeeklyThemes();
    Wait(1);
    Press(*Weekly().noButton.Get());
    Wait(1);
    EXPECT_FALSE(Paused());
}

TEST_F(WeeklyThemesTest, AnOfferThatCannotShowFromSettingsLeavesTheTableGoing) {
    OpenPanels();
    Settle();
    auto* data = Hearts::GameData::Instance();
    const auto before = data->State->CardBackItem;
    // A holiday whose image is not among the event images.
    ASSERT_TRUE(Weekly().fixedEvents.has_value());
    // A reference, so the change below reaches the popup's own table.
    auto& holiday = Weekly().fixedEvents->holidays.at(0);
    holiday.asset = "CardBacks/missing";
    // Today becomes the holiday's own date, which puts its week on offer and leads to the missing
    // image. The cast is needed because chrono's month is built explicitly from an unsigned value.
    On(2026y / std::chrono::month(static_cast<unsigned>(holiday.month)) / holiday.day);
    parts.Settings->OnWeeklyThemes();
    Wait(1);
    EXPECT_FALSE(Open());
    // A failed offer has no close to release the table, so it must not stay held.
    EXPECT_FALSE(Paused());
    EXPECT_EQ(data->State->CardBackItem, before);
}

}  // namespace
