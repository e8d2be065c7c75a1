// Every catalogue call as Firebase Analytics receives it: the main event, the flattened names, the user
// properties, and the group, which shows in what the remote ignore list silences.
#include <functional>

#include "AnalyticsFixture.h"

namespace {

using Tarrow::Analytics;
using namespace Tarrow::AnalyticsSystem;

// One row of the table: a call and what Firebase must have received after it. Both lists are
// compared whole, so order and number count as well as the text.
struct CatalogueCase {
    const char* Name;
    // Kept as a callable because a row is replayed: under two different ignore lists in one test,
    // and without a bus in another.
    std::function<void()> Call;
    // The name that has to stand in the ignore list for the row's events to disappear.
    const char* Group;  // empty: the call sends no event
    // Rendered as the event name followed by key=value pairs. An integer has a '#' before it, so
    // std::int64_t{3} shows as rounds=#3, while the text "hard" shows as ai=hard.
    std::vector<std::string> Events;
    // Rendered as name=value without a '#': the theme number 3 gives qv_theme_background=3, and a
    // boolean gives True or False.
    std::vector<std::string> Properties;
};

// Builds the table afresh on each call. The rows share the state of Analytics, and a ShowScreen
// row changes the current screen for the rows after it. The first row passes neither screen nor
// mode, so its expected game_default ending holds only if the caller has set the game screen
// beforehand.
std::vector<CatalogueCase> Catalogue() {
    // A flattened name joins the values of the main event: Game(Win, 52) gives qv_game with
    // event=win, and qv_game_win. That name keeps the score for a win or a loss but drops it for a
    // start, and the mode and round rows drop it too. An ad's longest name ends in the mode on the
    // game screen and in the screen alone elsewhere. Theme names are lower-cased in the event but
    // not in the property, so Blue_Back appears in both forms.
    return {
        {"ad on the game screen names the mode", [] { Analytics::SendAdAnalytics(AdvertisementType::Banner, AdvertisementEvent::Show); },
         "ads",
         {"qv_ads type=banner event=show screen=game mode=default", "qv_ads_banner_show", "qv_ads_banner_show_game_default"},
         {}},
        {"rewarded ad on another screen",
         [] { Analytics::Advertisement(AdvertisementType::Rewarded, AdvertisementEvent::Click, AppScreen::Settings, GameMode::Default); },
         "ads_rewarded",
         {"qv_ads type=rewarded event=click screen=settings mode=default", "qv_ads_rewarded_click",
          "qv_ads_rewarded_click_settings"},
         {}},
        {"fast rewarded ad stays in ads",
         [] {
             // The type text is fast_rewarded, but the group is the general one, so a list that
             // names ads_rewarded does not cover this call.
             Analytics::Advertisement(AdvertisementType::FastRewarded, AdvertisementEvent::Impression, AppScreen::EndRound,
                                      GameMode::Default);
         },
         "ads",
         {"qv_ads type=fast_rewarded event=impression screen=end_round mode=default", "qv_ads_fast_rewarded_impression",
          "qv_ads_fast_rewarded_impression_end_round"},
         {}},
        {"medium rectangle close on the scoreboard",
         [] { Analytics::Advertisement(AdvertisementType::MediumRect, AdvertisementEvent::Close, AppScreen::Scoreboard, GameMode::Default); },
         "ads",
         {"qv_ads type=medium_rect event=close screen=scoreboard mode=default", "qv_ads_medium_rect_close",
          "qv_ads_medium_rect_close_scoreboard"},
         {}},
        {"screen", [] { Analytics::ShowScreen(AppScreen::Store); }, "game", {"qv_screen_show screen=store", "qv_screen_store_show"}, {}},
        {"game start carries no score on the flattened name", [] { Analytics::Game(GameEvent::Start, 0); }, "game",
         {"qv_game event=start score=#0", "qv_game_start"}, {}},
        {"game win", [] { Analytics::Game(GameEvent::Win, 52); }, "game", {"qv_game event=win score=#52", "qv_game_win score=#52"}, {}},
        {"game with extra parameters", [] { Analytics::Game(GameEvent::Lose, 10, {Parameter("rounds", std::int64_t{3})}); }, "game",
         {"qv_game event=lose score=#10", "qv_game_lose score=#10 rounds=#3"}, {}},
        {"game start with extra parameters", [] { Analytics::Game(GameEvent::Start, 7, {Parameter("ai", "hard")}); }, "game",
         {"qv_game event=start score=#7", "qv_game_start ai=hard"}, {}},
        {"game mode", [] { Analytics::GameMode(GameMode::Default, GameEvent::Finish, 26); }, "game",
         {"qv_game_mode mode=default event=finish score=#26", "qv_game_default_finish"}, {}},
        {"round", [] { Analytics::Round(GameEvent::Start, 0); }, "game", {"qv_round event=start score=#0", "qv_round_start"}, {}},
        {"round mode", [] { Analytics::RoundMode(GameMode::Default, GameEvent::Win, 5); }, "game",
         {"qv_round_mode mode=default event=win score=#5", "qv_round_default_win"}, {}},
        {"theme by name", [] { Analytics::UseTheme(ThemeItem::CardBack, "Blue_Back"); }, "game", {"qv_theme_card_block_blue_back"},
         {"qv_theme_card_block=Blue_Back"}},
        {"theme by number", [] { Analytics::UseTheme(ThemeItem::Background, 3); }, "game", {"qv_theme_background_3"},
         {"qv_theme_background=3"}},
        {"card face theme", [] { Analytics::UseTheme(ThemeItem::CardFace, "Classic"); }, "game", {"qv_theme_card_face_classic"},
         {"qv_theme_card_face=Classic"}},
        {"item used", [] { Analytics::ItemUsed(GameItem::ItemUndo); }, "iap", {"qv_item_use item=item_undo", "qv_item_use_item_undo"}, {}},
        {"purchase", [] { Analytics::InAppPurchase(GameItem::ItemUndo, InAppPurchaseEvent::Complete); }, "iap",
         {"qv_iap item=item_undo event=complete", "qv_iap_item_undo_complete"}, {}},
        {"purchase cancelled", [] { Analytics::InAppPurchase(GameItem::ItemUndo, InAppPurchaseEvent::Cancel); }, "iap",
         {"qv_iap item=item_undo event=cancel", "qv_iap_item_undo_cancel"}, {}},
        {"notifications allowed", [] { Analytics::NotificationPermissionAllowed(); }, "application",
         {"qv_notification_permission_granted"}, {"qv_notification_permission=True"}},
        {"notifications denied", [] { Analytics::NotificationPermissionDenied(); }, "application",
         {"qv_notification_permission_not_granted"}, {"qv_notification_permission=False"}},
        {"opened by notification", [] { Analytics::AppOpenedByNotification(4); }, "application", {"qv_app_opened_by_notification"},
         {"qv_open_app_by_notification=4"}},
        {"consent", [] { Analytics::SendConsentAnalytic(true); }, "consent", {"qv_targeted_ads type=consent"}, {}},
        {"consent settings", [] { Analytics::SendConsentSettingsAnalytic(false); }, "consent",
         {"qv_targeted_ads_settings type=no_consent"}, {}},
        {"attribution", [] { Analytics::SendAppsFlyerCampaignEvent({{"media_source", "Organic"}, {"keywords", "cards"}}); },
         "appsflyer", {"qv_attribution media_source=Organic keywords=cards"}, {}},
        {"cross promotion impression", [] { Analytics::CrossPromotionResourceImpression("com.other", "123", CrossPromoMediaTypes::Icon); },
         "cross_promotion", {"qv_cp_impression appID=com.other media=com.tarrow.hearts-icon compaign=com.tarrow.hearts-icon"}, {}},
        {"cross promotion impression of an unknown medium",
         [] { Analytics::CrossPromotionResourceImpression("com.other", "123", CrossPromoMediaTypes::Unknown); }, "cross_promotion",
         {"qv_cp_impression appID=com.other media=com.tarrow.hearts-unknown compaign=com.tarrow.hearts-unknown"}, {}},
        {"cross promotion click of a medium without campaign",
         [] { Analytics::CrossPromotionResourceClick("com.other", "123", CrossPromoMediaTypes::MiniStorePainelIcons, false); },
         "cross_promotion", {"qv_cp_click appID=com.other media=Unknown compaign=Unknown"}, {}},
        {"cross promotion without app id", [] { Analytics::CrossPromotionResourceClick("", "123", CrossPromoMediaTypes::Icon, true); },
         "", {}, {}},
        {"store impression", [] { Analytics::CrossPromotionStoreImpression("com.other", "MiniStorePanelIcons"); }, "cross_promotion",
         {"qv_cp_store_app_impression appID=com.other opened_from=MiniStorePanelIcons"}, {}},
        {"store click", [] { Analytics::CrossPromotionStoreClick("com.other", "MiniStorePanelIcons"); }, "cross_promotion",
         {"qv_cp_store_app_click appID=com.other opened_from=MiniStorePanelIcons"}, {}},
        {"store show", [] { Analytics::CrossPromotionStoreShow("MoreGames"); }, "cross_promotion",
         {"qv_cp_store_show opened_from=MoreGames"}, {}},
        {"store closed untouched", [] { Analytics::CrossPromotionStoreShowNoAction("MoreGames"); }, "cross_promotion",
         {"qv_cp_store_show_no_action opened_from=MoreGames"}, {}},
        {"more games button from nowhere", [] { Analytics::CrossPromotionMoreGamesButtonClicked("com.other", ""); },
         "cross_promotion", {"qv_cp_more_games_button_click appID=com.other opened_from=Unknown"}, {}},
        {"daily challenge", [] { Analytics::DailyChallenge(GameMode::Default, GameEvent::Start, "2026-12-28"); }, "game",
         {"qv_daily_challenge mode=default event=start id=2026-12-28", "qv_daily_challenge_default_start"}, {}},
        {"extra roll off", [] { Analytics::ExtraRoll(false); }, "options", {"qv_extra_roll_disable"}, {"qv_extra_roll_enabled=False"}},
        {"extra roll on", [] { Analytics::ExtraRoll(true); }, "", {}, {"qv_extra_roll_enabled=True"}},
        {"tutorial open", [] { Analytics::TutorialOpen(TutorialSource::FirstOpen); }, "tutorial",
         {"qv_tutorial action=open source=first_open", "qv_tutorial_open_first_open"}, {}},
        {"tutorial from the menu", [] { Analytics::TutorialOpen(TutorialSource::Menu); }, "tutorial",
         {"qv_tutorial action=open source=menu", "qv_tutorial_open_menu"}, {}},
        {"tutorial finish", [] { Analytics::TutorialFinish(); }, "tutorial", {"qv_tutorial action=finish", "qv_tutorial_finish"}, {}},
        {"tutorial skip", [] { Analytics::TutorialSkip(TutorialScreen::Screen2); }, "tutorial",
         {"qv_tutorial action=skip screen=screen_2", "qv_tutorial_skip_screen_2"}, {}},
    };
}

class AnalyticsCatalogueTest : public AnalyticsFixture {};

// Plays a row once with its group allowed and, if it sends events, once more with exactly that
// group ignored. The second pass is what proves the group, because the rendered events do not
// contain it.
TEST_F(AnalyticsCatalogueTest, EveryCallSendsItsEventsAndFlattenedNamesInItsGroup) {
    // The bus must be up before the first row; without it the calls would not reach Firebase as
    // events.
    StartAnalytics();
    for (const auto& row : Catalogue()) {
        // Names the row in a failure message, since all rows share the same expectations.
        SCOPED_TRACE(row.Name);
        // Replaces the list left by the row before with one that names no group in the table.
        // Otherwise a row would stay silent after another of the same group, as "game start" would
        // after "screen".
        IgnoreGroups(R"(["none"])");
        // Undoes the screen changes of earlier rows. It comes before ClearJournal(), so whatever
        // the preparation records is not counted as the row's own.
        Analytics::SetCurrentAppScreen(AppScreen::Game);
        ClearJournal();
        row.Call();
        EXPECT_EQ(FirebaseEvents(), row.Events);
        EXPECT_EQ(FirebaseProperties(), row.Properties);

        // A row without events has nothing to silence. This ends the pass for "extra roll on",
        // which sets only a property, and for the cross promotion click with an empty app id.
        if (std::string(row.Group).empty()) continue;
        // Builds a JSON array with a single name, for example ["ads_rewarded"].
        IgnoreGroups(std::string(R"([")") + row.Group + R"("])");
        // The first pass may have moved the current screen, and both passes must start from the
        // same state.
        Analytics::SetCurrentAppScreen(AppScreen::Game);
        ClearJournal();
        row.Call();
        EXPECT_TRUE(FirebaseEvents().empty()) << "group " << row.Group << " ignored";
        // User properties have no group.
        EXPECT_EQ(FirebaseProperties(), row.Properties);
    }
}

// Runs the whole table before the bus exists, then starts it. Three calls are expected in the
// cache, and they must arrive ahead of anything the start itself sends.
TEST_F(AnalyticsCatalogueTest, WithoutTheBusOnlyConsentAndAttributionAreKeptAndTheyGoFirstInOrder) {
    for (const auto& row : Catalogue()) row.Call();
    std::vector<std::string> kept;
    // Group and id are joined so that one comparison covers both, along with the order of the
    // calls.
    for (const auto& event : Analytics::CachedEvents()) kept.push_back(event.Group + " " + event.EventId);
    EXPECT_EQ(kept, (std::vector<std::string>{"consent qv_targeted_ads", "consent qv_targeted_ads_settings",
                                              "appsflyer qv_attribution"}));
    // Screen and mode still follow the calls without a bus.
    EXPECT_EQ(Analytics::CurrentAppScreen(), AppScreen::Store);

    // From here on the cached events have somewhere to go, and the start has to deliver them.
    StartAnalytics();
    const auto events = FirebaseEvents();
    // An assertion that ends the test, because the range of three built below would run past the
    // end of a shorter list.
    ASSERT_GE(events.size(), 3u);
    // Compares only the front of the list, which leaves room for further events behind the cached
    // ones.
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 3),
              (std::vector<std::string>{"qv_targeted_ads type=consent", "qv_targeted_ads_settings type=no_consent",
                                        "qv_attribution media_source=Organic keywords=cards"}));
    // An event left in the cache after delivery could be sent a second time.
    EXPECT_TRUE(Analytics::CachedEvents().empty());
}

// The screen is shown while there is no bus, yet it is remembered: an ad closed after the start
// reports end_game without being told the screen.
TEST_F(AnalyticsCatalogueTest, AdsReportTheScreenLastShownAlsoBeforeTheBus) {
    Analytics::ShowScreen(AppScreen::EndGame);
    StartAnalytics();
    // Drops what the start recorded, so that only the ad's three events remain to be compared.
    ClearJournal();
    Analytics::SendAdAnalytics(AdvertisementType::Interstitial, AdvertisementEvent::Close);
    EXPECT_EQ(FirebaseEvents(), (std::vector<std::string>{"qv_ads type=interstitial event=close screen=end_game mode=default",
                                                          "qv_ads_interstitial_close", "qv_ads_interstitial_close_end_game"}));
}

// Needs no StartAnalytics(): the handlers are called by Game() itself, with or without a bus.
TEST_F(AnalyticsCatalogueTest, ScreenAndGameHandlersMayFailWithoutStoppingTheCall) {
    std::vector<GameEvent> seen;
    // Both delegates are named objects because the same ones are needed again to unsubscribe.
    const Tarrow::Delegate<void(GameEvent)> failing([](GameEvent) { throw std::runtime_error("handler"); });
    const Tarrow::Delegate<void(GameEvent)> recording([&](GameEvent e) { seen.push_back(e); }, "second");
    // The failing handler goes first. Had its exception escaped, the second would not have been
    // reached and the test would have ended at the call to Game().
    Analytics::OnGame().Subscribe(failing);
    Analytics::OnGame().Subscribe(recording);
    Analytics::Game(GameEvent::Finish, 0);
    // The recording handler refers to the local list, so it must not stay subscribed once the test
    // returns.
    Analytics::OnGame().Unsubscribe(failing);
    Analytics::OnGame().Unsubscribe(recording);
    EXPECT_EQ(seen, std::vector<GameEvent>{GameEvent::Finish});
}

// Follows two cross promotion calls to their second receiver: besides the Firebase events in the
// table, an impression and a store click each make a call to AppsFlyer.
TEST_F(AnalyticsCatalogueTest, CrossPromotionReachesAppsFlyerAndTheStoreLinkIsOpened) {
    StartAnalytics();
    Analytics::CrossPromotionResourceImpression("com.other", "123", CrossPromoMediaTypes::Banner);
    Analytics::CrossPromotionStoreClick("com.other", "MiniStorePanelIcons");
    // The campaign is the one CampaignName gives for the medium, so Banner ends in -banner. The
    // argument "123" does not appear in what is sent.
    EXPECT_EQ(Rendered("appsflyer", "recordCrossPromoteImpression"),
              std::vector<std::string>{"com.other com.tarrow.hearts-banner"});
    // A store click has no medium, so its campaign ends in -store, and the place it was opened
    // from travels as an extra pair.
    EXPECT_EQ(Rendered("appsflyer", "attributeAndOpenStore"),
              std::vector<std::string>{"com.other com.tarrow.hearts-store opened_from MiniStorePanelIcons"});
}

// Revenue does not depend on the bus: nothing starts it here, yet both calls arrive, and Firebase
// receives no event from them.
TEST_F(AnalyticsCatalogueTest, AdRevenueGoesToAppsFlyerWithAdMobAsMediation) {
    Analytics::LogAppsFlyerAdRevenue("GoogleAdMob", 0.25, "USD", std::nullopt);
    Analytics::LogAppsFlyerAdRevenue("Meta", 1.5, "EUR", std::map<std::string, std::string>{{"country", "DE"}});
    // The second value is #1 in both lines although the networks differ, so it does not follow
    // from the first argument. Without a map nothing comes after the currency; with one, its key
    // and value are appended.
    EXPECT_EQ(Rendered("appsflyer_adrevenue", "logAdRevenue"),
              (std::vector<std::string>{"GoogleAdMob #1 ~0.25 USD", "Meta #1 ~1.5 EUR country DE"}));
    EXPECT_TRUE(FirebaseEvents().empty());
}

// Plays time by hand through frames, first without a bus and then with one, to show that the event
// is held back and not lost.
TEST_F(AnalyticsCatalogueTest, FirstCloudSyncWaitsASecondAndForTheBus) {
    Analytics::SendFirstTimeCloudSync({{"coins", 5}, {"themes", 2}, {"games", 7}, {"wins", 3}, {"rounds", 40}});
    // The three frames add up to 1.2 s, so the second has passed and the missing bus is what keeps
    // the event back.
    Frame(0.9);
    Frame(0.2);
    Frame(0.1);
    EXPECT_TRUE(FirebaseEvents().empty());  // no bus yet: looks again a second later
    StartAnalytics();
    // Removes the events of the start itself, which would otherwise mix with the one awaited.
    ClearJournal();
    // Another 1.2 s in three frames, enough for the repeated look to come round and find the bus.
    Frame(0.5);
    Frame(0.6);
    Frame(0.1);
    // All five values are passed as numbers, but coins and themes arrive without the '#' that
    // marks games, wins and rounds as integers.
    EXPECT_EQ(FirebaseEvents(),
              std::vector<std::string>{"qv_cloud_sync_first_open coins=5 themes=2 games=#7 wins=#3 rounds=#40"});
    // With no values to report nothing is sent, though the bus is up and the frames below add up
    // to 1.6 s.
    Analytics::SendFirstTimeCloudSync({});
    ClearJournal();
    Frame(1.5);
    Frame(0.1);
    EXPECT_TRUE(FirebaseEvents().empty());
}

// Asks the lookups directly, so a wrong name shows here apart from the events built from it.
TEST_F(AnalyticsCatalogueTest, EnumNamesAndCampaignsFollowTheTables) {
    // The analytics name differs from the enum's own, and the same word appears in the table's
    // qv_theme_card_block.
    EXPECT_EQ(AnalyticsNameStringExtension::GetAnalyticsName(ThemeItem::CardBack), "card_block");
    // A value without a name falls back to its number as text.
    EXPECT_EQ(AnalyticsNameStringExtension::GetAnalyticsName(static_cast<AppScreen>(17)), "17");
    // The empty last entry is an expected result: the table's click with that medium sends Unknown
    // for both media and campaign. The Unknown medium is a different case, with a campaign name of
    // its own.
    const std::vector<std::pair<CrossPromoMediaTypes, std::string>> campaigns{
        {CrossPromoMediaTypes::Unknown, "com.tarrow.hearts-unknown"},
        {CrossPromoMediaTypes::VideoPopup, "com.tarrow.hearts-video"},
        {CrossPromoMediaTypes::Banner, "com.tarrow.hearts-banner"},
        {CrossPromoMediaTypes::Icon, "com.tarrow.hearts-icon"},
        {CrossPromoMediaTypes::Text, "com.tarrow.hearts-text"},
        {CrossPromoMediaTypes::SettingsButtonIcon, "com.tarrow.hearts-settings-button-icon"},
        {CrossPromoMediaTypes::MoreGamesPanelIcons, "com.tarrow.hearts-more-games-panel-icons"},
        {CrossPromoMediaTypes::MiniStorePainelIcons, ""},
    };
    for (const auto& [media, campaign] : campaigns) EXPECT_EQ(Analytics::CampaignName(media), campaign);
}

}  // namespace
