/*
 * Maps enumeration values to the text reported for them. Each enumeration sent by name has its own
 * AnalyticsNameTable, which the macro fills and GetAnalyticsName searches; CrossPromoMediaTypes
 * has no table and goes through CampaignSuffix instead. Everything is constant, so a result
 * depends on the argument alone.
 */
#pragma once
// The analytics enumerations and the name each value is sent as. A value outside a table is sent as its
// number.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Tarrow::AnalyticsSystem {

// A value added here without a table entry still compiles and is sent as its number, so a new
// screen 6 would be reported as "6".
enum class AppScreen : std::int32_t { Game = 0, EndGame = 1, EndRound = 2, Settings = 3, Store = 4, Scoreboard = 5 };
// AppFocusTracker also compares against Finish to tell an interstitial at the end of a game from
// one at the start.
enum class GameEvent : std::int32_t { Start = 0, Finish = 1, Win = 2, Lose = 3 };
enum class GameMode : std::int32_t { Default = 0 };
enum class GameItem : std::int32_t { ItemUndo = 0 };
enum class ThemeItem : std::int32_t { Background = 0, CardBack = 1, CardFace = 2 };
enum class TutorialSource : std::int32_t { FirstOpen = 0, Menu = 1 };
enum class TutorialScreen : std::int32_t { Screen1 = 0, Screen2 = 1 };
enum class TutorialAction : std::int32_t { Open = 0, Finish = 1, Skip = 2 };

}  // namespace Tarrow::AnalyticsSystem

// This and the next two enumerations live outside AnalyticsSystem, hence the leading :: in their
// table entries, which are written inside that namespace.
enum class AdvertisementType : std::int32_t { Banner = 0, Interstitial = 1, MediumRect = 2, Rewarded = 3, FastRewarded = 4 };
enum class AdvertisementEvent : std::int32_t { Click = 0, Show = 1, Close = 2, Impression = 3 };
enum class InAppPurchaseEvent : std::int32_t { Click = 0, Complete = 1, Fail = 2, Cancel = 3 };

namespace Tarrow::AnalyticsSystem {

// Cross-promotion media; they select a campaign name, not an analytics name.
enum class CrossPromoMediaTypes : std::int32_t {
    Unknown = 0,
    VideoPopup = 1,
    Banner = 2,
    Icon = 3,
    Text = 4,
    SettingsButtonIcon = 5,
    MoreGamesPanelIcons = 6,
    // Has no case in CampaignSuffix, so its suffix is empty.
    MiniStorePainelIcons = 7,
};

// Left undefined on purpose of safety at build time: GetAnalyticsName for an enumeration without a
// table does not compile.
template <class E>
struct AnalyticsNameTable;

// Count is the array size and has to match the entries. Too many entries fail to compile; too few
// leave trailing pairs of value 0 with an empty name. The braced pairs contain commas, which split
// them into several macro arguments, and __VA_ARGS__ joins them again.
#define TARROW_ANALYTICS_NAMES(Enum, Count, ...)                                                 \
    template <>                                                                                 \
    struct AnalyticsNameTable<Enum> {                                                           \
        static constexpr std::array<std::pair<Enum, std::string_view>, Count> Entries{{__VA_ARGS__}}; \
    };

// The order of entries does not matter for the lookup as long as each value occurs once; with a
// repeated value the first entry wins.
TARROW_ANALYTICS_NAMES(AppScreen, 6, {AppScreen::Game, "game"}, {AppScreen::EndGame, "end_game"},
                       {AppScreen::EndRound, "end_round"}, {AppScreen::Settings, "settings"},
                       {AppScreen::Store, "store"}, {AppScreen::Scoreboard, "scoreboard"})
TARROW_ANALYTICS_NAMES(GameEvent, 4, {GameEvent::Start, "start"}, {GameEvent::Finish, "finish"},
                       {GameEvent::Win, "win"}, {GameEvent::Lose, "lose"})
TARROW_ANALYTICS_NAMES(GameMode, 1, {GameMode::Default, "default"})
TARROW_ANALYTICS_NAMES(GameItem, 1, {GameItem::ItemUndo, "item_undo"})
TARROW_ANALYTICS_NAMES(ThemeItem, 3, {ThemeItem::Background, "background"}, {ThemeItem::CardBack, "card_block"},
                       {ThemeItem::CardFace, "card_face"})
TARROW_ANALYTICS_NAMES(TutorialSource, 2, {TutorialSource::FirstOpen, "first_open"}, {TutorialSource::Menu, "menu"})
TARROW_ANALYTICS_NAMES(TutorialScreen, 2, {TutorialScreen::Screen1, "screen_1"}, {TutorialScreen::Screen2, "screen_2"})
TARROW_ANALYTICS_NAMES(TutorialAction, 3, {TutorialAction::Open, "open"}, {TutorialAction::Finish, "finish"},
                       {TutorialAction::Skip, "skip"})
TARROW_ANALYTICS_NAMES(::AdvertisementType, 5, {::AdvertisementType::Banner, "banner"},
                       {::AdvertisementType::Interstitial, "interstitial"},
                       {::AdvertisementType::MediumRect, "medium_rect"}, {::AdvertisementType::Rewarded, "rewarded"},
                       {::AdvertisementType::FastRewarded, "fast_rewarded"})
TARROW_ANALYTICS_NAMES(::AdvertisementEvent, 4, {::AdvertisementEvent::Click, "click"},
                       {::AdvertisementEvent::Show, "show"}, {::AdvertisementEvent::Close, "close"},
                       {::AdvertisementEvent::Impression, "impression"})
TARROW_ANALYTICS_NAMES(::InAppPurchaseEvent, 4, {::InAppPurchaseEvent::Click, "click"},
                       {::InAppPurchaseEvent::Complete, "complete"}, {::InAppPurchaseEvent::Fail, "fail"},
                       {::InAppPurchaseEvent::Cancel, "cancel"})

#undef TARROW_ANALYTICS_NAMES

class AnalyticsNameStringExtension {
public:
    // Searches the table of E from the front. AppScreen::Store matches the fifth entry and gives
    // "store", while a value of 9 cast to AppScreen matches none and gives "9".
    template <class E>
    static std::string GetAnalyticsName(E value) {
        for (const auto& [entry, name] : AnalyticsNameTable<E>::Entries)
            if (entry == value) return std::string(name);
        // A scoped enumeration does not convert to an integer by itself, so it is cast to its
        // underlying type first.
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }

    // The campaign suffix of a medium, empty for one without a campaign.
    static std::string_view CampaignSuffix(CrossPromoMediaTypes media) {
        // The returned views point at string literals and so stay valid for the whole run. The
        // default branch also covers numbers outside the enumeration.
        switch (media) {
            case CrossPromoMediaTypes::Unknown: return "-unknown";
            case CrossPromoMediaTypes::VideoPopup: return "-video";
            case CrossPromoMediaTypes::Banner: return "-banner";
            case CrossPromoMediaTypes::Icon: return "-icon";
            case CrossPromoMediaTypes::Text: return "-text";
            case CrossPromoMediaTypes::SettingsButtonIcon: return "-settings-button-icon";
            case CrossPromoMediaTypes::MoreGamesPanelIcons: return "-more-games-panel-icons";
            default: return {};
        }
    }
    // Starts with a hyphen like the suffixes above, so it can be appended in the same way.
    static constexpr std::string_view StoreCampaignSuffix = "-store";
};

}  // namespace Tarrow::AnalyticsSystem
