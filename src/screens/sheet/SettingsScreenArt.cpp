/*
 * Creates the settings screen's objects in code and hands their components to UiUtilitySettings.
 * Small helpers make the standard rows, an entry with a button or a label with a switch, while
 * Build lays out the scrolling column, the themes row and the version line. Rows stack in the
 * order they are created, so the order of calls in Build is the order on the screen. No press
 * handlers are attached here, and the switches and value texts get only their starting look.
 */
#include "screens/sheet/SettingsScreenArt.h"

#include <array>
#include <string>

#include "Tarrow/Configuration/LocalizationString.h"
#include "Tarrow/Modules/CrossPromotion/Ui/SettingsFeaturedIconHandler.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectMask.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "screens/themes/ConstructedThumbnail.h"
#include "screens/panels/PanelArt.h"
#include "screens/dialogs/QVLibWrapperPopup.h"
#include "screens/sheet/SheetLook.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "ui_toolkit/Widgets/UiToggleAnimation.h"

namespace Hearts {

using namespace Engine::Ui;

namespace L = SheetLook;

namespace {

// Looks the text up at once: the label receives a plain string and not the key, so nothing here
// updates it after a language change.
std::string Say(const char* key) {
    return Tarrow::LocalizationString{key}.ToString();
}

// Only the height is set, as the column's layout group gives each row its width.
Engine::GameObject& Row(PanelArt& art, Engine::GameObject& column, const std::string& name, float height) {
    auto& row = art.Node(name, column);
    row.AddComponent<LayoutElement>().SetPreferredHeight(height);
    return row;
}

// The label stretches with its row, and `right` is the room kept free at the right edge: 40 by
// default, 260 on entries for the value and the chevron.
void Label(PanelArt& art, Engine::GameObject& row, const std::string& text, float right = L::LabelRight) {
    auto& label = art.Node("Label", row);
    PanelArt::Rect(label).Stretch(L::LabelX, 0, right, 0);
    art.Caption(label, text, L::SettingsLabelSize, PanelArt::Ink, TextAnchor::MiddleLeft);
}

// A whole-row button with its label on the left; `value` (when asked) is a text on its right.
Button& EntryRow(PanelArt& art, Engine::GameObject& column, const std::string& name, const char* key,
                 Text** value = nullptr) {
    auto& row = Row(art, column, name, L::SettingsRowHeight);
    auto& image = art.Shape(row, L::SettingsRowFill, L::SettingsRowRadius, true);
    auto& button = row.AddComponent<Button>();
    button.SetTargetGraphic(&image);
    Label(art, row, Say(key), L::EntryLabelRight);
    auto& chevron = art.Box("Chevron", row, PanelArt::MiddleRight, L::ChevronSize, {L::ChevronX, 0});
    art.Caption(chevron, "\u203a", L::ChevronTextSize, L::Faint);
    // Without `value` no text is created. With it, the caller receives the empty text to fill
    // later.
    if (value) {
        auto& holder = art.Box("Value", row, PanelArt::MiddleRight, L::EntryValueSize, {L::EntryValueX, 0});
        *value = &art.Caption(holder, "", L::SettingsValueSize, PanelArt::Accent, TextAnchor::MiddleRight);
        (*value)->SetBold(true);
    }
    return button;
}

// A row with a label and an on/off switch: a pill that turns green with its knob sliding right.
Toggle& SwitchRow(PanelArt& art, Engine::GameObject& column, const std::string& name, const char* key) {
    auto& row = Row(art, column, name, L::SettingsRowHeight);
    art.Shape(row, L::SettingsRowFill, L::SettingsRowRadius);
    // The label stops 150 + 60 = 210 units from the right edge, which keeps long translations off
    // the switch.
    Label(art, row, Say(key), L::SwitchWidth + L::SwitchLabelRoom);
    auto& pill = art.Box("Switch", row, PanelArt::MiddleRight, {L::SwitchWidth, L::SwitchHeight}, {L::SwitchX, 0});
    auto& background = art.Shape(pill, L::SettingsSwitchOff, L::SwitchHeight / 2, true);
    // The knob is 80 - 16 = 64 wide and sits (150 - 80) / 2 = 35 left of the middle. It thus spans
    // -67 to -3 in a pill reaching from -75 to 75, leaving 8 units at the end, the same as above
    // and below it.
    auto& knob = art.Box("Knob", pill, PanelArt::Middle, {L::KnobSize, L::KnobSize}, {-L::KnobTravel, 0});
    art.Shape(knob, L::Knob, L::KnobSize / 2);
    // The toggle sits on the pill and not on the row, so the label beside it is not part of the
    // switch.
    auto& toggle = pill.AddComponent<Toggle>();
    auto& look = pill.AddComponent<UiToolkit::UiToggleAnimation>();
    look.Marker = &PanelArt::Rect(knob);
    // Both off values repeat what the knob and the pill were built with, so the switch looks off
    // until a state is set. A change to one must be made to the other.
    look.MarkerPosOff = {-L::KnobTravel, 0};
    look.MarkerPosOn = {L::KnobTravel, 0};
    look.Background = &background;
    look.BackgroundColorOff = L::SettingsSwitchOff;
    look.BackgroundColorOn = PanelArt::Accent;
    return toggle;
}

}  // namespace

UiUtilitySettings& SettingsScreenArt::Build(PanelArt& art, const UtilitySheet::Parts& sheet) {
    auto& holder = UtilitySheet::ScreenHolder(art, sheet, "UiUtilitySettings");
    auto& settings = holder.AddComponent<UiUtilitySettings>();
    // This must come before BodyContent is used, because the next statement dereferences it
    // without a check.
    UtilitySheet::Attach(sheet, settings, "settings_title", UtilsHeaderControlType::Button, "settings_close");
    auto& body = settings.BodyContent->Owner();
    // The popup sits on the holder beside the body, so it is not part of the scrolling content or
    // clipped by its mask.
    auto& notice = holder.AddComponent<QVLibWrapperPopup>();
    notice.Title = {"popup_next_game_change_title"};
    notice.Text = {"popup_next_game_change_message"};
    settings.PopupNextGameChange = &notice;

    auto& viewport = art.Node("Scroll", body);
    PanelArt::Rect(viewport).Stretch();
    // The nearly clear fill covers the gaps between rows, so that a drag begun there can scroll
    // too.
    art.Shape(viewport, L::ClickCatcher, 0, true);
    viewport.AddComponent<RectMask>();
    auto& scroll = viewport.AddComponent<ScrollRect>();
    auto& column = art.Node("Column", viewport);
    auto& columnRect = PanelArt::Rect(column);
    // Anchored to both top corners with no extra width, the column is as wide as the viewport. The
    // pivot at the top makes added height grow downwards, so the first row stays in place.
    columnRect.SetAnchors(PanelArt::TopLeft, PanelArt::TopRight);
    columnRect.SetPivot(PanelArt::TopMiddle);
    columnRect.SetSizeDelta({0, 0});
    auto& layout = column.AddComponent<VerticalLayoutGroup>();
    layout.SetPadding(L::SettingsPadding);
    layout.SetSpacing(L::RowSpacing);
    layout.SetChildControlSize(true, true);
    // Rows are stretched across the column, but spare height is not shared out, so each keeps its
    // preferred height.
    layout.SetChildForceExpand(true, false);
    // The column starts with zero height and takes the total of its rows from here; without this
    // there would be nothing to scroll. With every row active, rows and gaps take 2360 + 16 * 18 =
    // 2648 units, more than the 1920 of the reference screen.
    column.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    scroll.SetContent(&columnRect);
    settings._scrollRect = &scroll;

    // The themes entry shows the current background, card back and card face.
    auto& themesRow = Row(art, column, "Themes", L::ThemesRowHeight);
    auto& themesImage = art.Shape(themesRow, L::SettingsRowFill, L::SettingsRowRadius, true);
    auto& themes = themesRow.AddComponent<Button>();
    themes.SetTargetGraphic(&themesImage);
    auto& themesLabel = art.Box("Label", themesRow, PanelArt::TopLeft, L::ThemesLabelSize, L::ThemesLabelPlace);
    art.Caption(themesLabel, Say("settings_themes"), L::SettingsLabelSize, PanelArt::Ink, TextAnchor::MiddleLeft);
    auto& background =
        art.Box("Background", themesRow, PanelArt::BottomMiddle, L::ThemeBackgroundSize, L::ThemeBackgroundPlace);
    // White is a neutral tint: a picture placed on the image keeps its own colours. The card
    // images below use it for the same reason.
    settings.ThemesBackgroundsImg = &art.Shape(background, PanelArt::White, 0);
    auto& backs = art.Box("CardBacks", themesRow, PanelArt::BottomMiddle, L::ThemeCardBacksSize, L::ThemeCardBacksPlace);
    auto& fan = backs.AddComponent<ConstructedThumbnail>();
    // The angles set the number of cards, and the offsets are read with the same index, so both
    // arrays need equal lengths. Card0 stands at x 18 turned by 10 degrees, and Card1, created
    // later and so drawn over it, at x -12 turned by -6.
    for (size_t i = 0; i < L::FannedBackAngles.size(); ++i) {
        auto& card = art.Box("Card" + std::to_string(i), backs, PanelArt::Middle, L::ThemeCardSize,
                             {L::FannedBackX[i], 0});
        PanelArt::Rect(card).SetRotationZ(L::FannedBackAngles[i]);
        fan.constructedThumbnail.emplace_back(&art.Shape(card, PanelArt::White, 0));
    }
    settings.ThemesCardBacksImg = &fan;
    auto& face = art.Box("CardFace", themesRow, PanelArt::BottomMiddle, L::ThemeCardSize, L::ThemeCardFacePlace);
    settings.ThemesCardFacesImg = &art.Shape(face, PanelArt::White, 0);
    auto& chevron = art.Box("Chevron", themesRow, PanelArt::MiddleRight, L::ChevronSize, {L::ChevronX, 0});
    art.Caption(chevron, "\u203a", L::ChevronTextSize, L::Faint);
    settings.Themes = &themes;

    settings.Sounds = &SwitchRow(art, column, "Sounds", "settings_sound");
    settings.ShootTheMoon = &SwitchRow(art, column, "ShootTheMoon", "settings_shoot_the_moon");
    settings.JackOfDiamonds = &SwitchRow(art, column, "JackOfDiamonds", "settings_jack_of_diamonds");
    settings.ConfirmCardSelection = &SwitchRow(art, column, "ConfirmCardSelection", "settings_confirm_card");
    settings.SlowCardAnimation = &SwitchRow(art, column, "SlowCardAnimation", "settings_slow_animation");
    // EntryRow fills this pointer with the row's value text, which is the one place the goal score
    // can be written.
    Text* goal = nullptr;
    settings.MatchScore = &EntryRow(art, column, "MatchScore", "settings_match_score", &goal);
    settings.MatchScoreValue = goal;
    settings.ChangePlayersNames = &EntryRow(art, column, "ChangePlayersNames", "settings_player_names");
    settings.Statistics = &EntryRow(art, column, "Statistics", "settings_statistics");
    settings.Rules = &EntryRow(art, column, "Rules", "settings_rules");
    settings.Legal = &EntryRow(art, column, "Legal", "settings_legal");
    settings.ContactUs = &EntryRow(art, column, "ContactUs", "settings_contact_us");
    settings.Share = &EntryRow(art, column, "Share", "settings_share");
    settings.MoreGamesButton = &EntryRow(art, column, "MoreGames", "settings_more_games");
    // As a child of the entry's own row, the icon scrolls and hides with it.
    auto& featured = art.Box("FeaturedIcon", settings.MoreGamesButton->Owner(), PanelArt::MiddleRight,
                             L::FeaturedIconSize, {L::FeaturedIconX, 0});
    // With the pivot on its right edge, a wider icon grows to the left, away from the chevron.
    PanelArt::Rect(featured).SetPivot(PanelArt::MiddleRight);
    auto& icon = art.Shape(featured, PanelArt::White, L::FeaturedIconRadius);
    auto& handler = featured.AddComponent<Tarrow::Modules::CrossPromotion::Ui::SettingsFeaturedIconHandler>();
    handler.image = &icon;
    settings.FeaturedIcon = &handler;
    settings.RemoveAds = &EntryRow(art, column, "RemoveAds", "settings_remove_ads");
    settings.WeeklyThemes = &EntryRow(art, column, "WeeklyThemes", "settings_weekly_themes");

    auto& versionRow = Row(art, column, "Version", L::VersionRowHeight);
    // The nearly clear fill gives the button something to press while the row still looks like a
    // plain line of text.
    auto& versionImage = art.Shape(versionRow, L::ClickCatcher, 0, true);
    auto& versionButton = versionRow.AddComponent<Button>();
    versionButton.SetTargetGraphic(&versionImage);
    settings.Version = &art.Caption(versionRow, "", L::VersionSize, L::Faint);
    settings.VersionButton = &versionButton;
    return settings;
}

}  // namespace Hearts
