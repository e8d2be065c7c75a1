#include "screens/sheet/SettingsScreenArt.h"

#include <array>
#include <string>

#include "Tarrow/Configuration/LocalizationString.h"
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
#include "screens/sheet/UiUtilitySettings.h"
#include "ui_toolkit/Widgets/UiToggleAnimation.h"

namespace Hearts {

using namespace Engine::Ui;

namespace {

constexpr float LabelSize = 42, ValueSize = 44, VersionSize = 32;
constexpr Color RowFill{0.91f, 0.9f, 0.87f, 1};
constexpr Color SwitchOff{0.78f, 0.78f, 0.76f, 1};
constexpr Color Knob{1, 1, 1, 1};
constexpr Color Faint{0.13f, 0.15f, 0.18f, 0.55f};

std::string Say(const char* key) {
    return Tarrow::LocalizationString{key}.ToString();
}

Engine::GameObject& Row(PanelArt& art, Engine::GameObject& column, const std::string& name, float height) {
    auto& row = art.Node(name, column);
    row.AddComponent<LayoutElement>().SetPreferredHeight(height);
    return row;
}

void Label(PanelArt& art, Engine::GameObject& row, const std::string& text, float right = 40) {
    auto& label = art.Node("Label", row);
    PanelArt::Rect(label).Stretch(40, 0, right, 0);
    art.Caption(label, text, LabelSize, PanelArt::Ink, TextAnchor::MiddleLeft);
}

// A whole-row button with its label on the left; `value` (when asked) is a text on its right.
Button& EntryRow(PanelArt& art, Engine::GameObject& column, const std::string& name, const char* key,
                 Text** value = nullptr) {
    auto& row = Row(art, column, name, SettingsScreenArt::RowHeight);
    auto& image = art.Shape(row, RowFill, 28, true);
    auto& button = row.AddComponent<Button>();
    button.SetTargetGraphic(&image);
    Label(art, row, Say(key), 260);
    auto& chevron = art.Box("Chevron", row, {1, 0.5f}, {80, 80}, {-30, 0});
    art.Caption(chevron, "\u203a", 64, Faint);
    if (value) {
        auto& holder = art.Box("Value", row, {1, 0.5f}, {200, 90}, {-110, 0});
        *value = &art.Caption(holder, "", ValueSize, PanelArt::Accent, TextAnchor::MiddleRight);
        (*value)->SetBold(true);
    }
    return button;
}

// A row with a label and an on/off switch: a pill that turns green with its knob sliding right.
Toggle& SwitchRow(PanelArt& art, Engine::GameObject& column, const std::string& name, const char* key) {
    auto& row = Row(art, column, name, SettingsScreenArt::RowHeight);
    art.Shape(row, RowFill, 28);
    Label(art, row, Say(key), SettingsScreenArt::SwitchWidth + 60);
    auto& pill = art.Box("Switch", row, {1, 0.5f},
                         {SettingsScreenArt::SwitchWidth, SettingsScreenArt::SwitchHeight}, {-36, 0});
    auto& background = art.Shape(pill, SwitchOff, SettingsScreenArt::SwitchHeight / 2, true);
    constexpr float KnobSize = SettingsScreenArt::SwitchHeight - 16;
    constexpr float KnobTravel = (SettingsScreenArt::SwitchWidth - SettingsScreenArt::SwitchHeight) / 2;
    auto& knob = art.Box("Knob", pill, {0.5f, 0.5f}, {KnobSize, KnobSize}, {-KnobTravel, 0});
    art.Shape(knob, Knob, KnobSize / 2);
    auto& toggle = pill.AddComponent<Toggle>();
    auto& look = pill.AddComponent<UiToolkit::UiToggleAnimation>();
    look.Marker = &PanelArt::Rect(knob);
    look.MarkerPosOff = {-KnobTravel, 0};
    look.MarkerPosOn = {KnobTravel, 0};
    look.Background = &background;
    look.BackgroundColorOff = SwitchOff;
    look.BackgroundColorOn = PanelArt::Accent;
    return toggle;
}

}  // namespace

UiUtilitySettings& SettingsScreenArt::Build(PanelArt& art, const UtilitySheet::Parts& sheet) {
    auto& holder = UtilitySheet::ScreenHolder(art, sheet, "UiUtilitySettings");
    auto& settings = holder.AddComponent<UiUtilitySettings>();
    UtilitySheet::Attach(sheet, settings, "settings_title", UtilsHeaderControlType::Button, "settings_close");
    auto& body = settings.BodyContent->Owner();
    auto& notice = holder.AddComponent<QVLibWrapperPopup>();
    notice.Title = {"popup_next_game_change_title"};
    notice.Message = {"popup_next_game_change_message"};
    settings.PopupNextGameChange = &notice;

    auto& viewport = art.Node("Scroll", body);
    PanelArt::Rect(viewport).Stretch();
    art.Shape(viewport, {0, 0, 0, 0.001f}, 0, true);
    viewport.AddComponent<RectMask>();
    auto& scroll = viewport.AddComponent<ScrollRect>();
    auto& column = art.Node("Column", viewport);
    auto& columnRect = PanelArt::Rect(column);
    columnRect.SetAnchors({0, 1}, {1, 1});
    columnRect.SetPivot({0.5f, 1});
    columnRect.SetSizeDelta({0, 0});
    auto& layout = column.AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({40, 40, 30, 80});
    layout.SetSpacing(RowSpacing);
    layout.SetChildControlSize(true, true);
    layout.SetChildForceExpand(true, false);
    column.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    scroll.SetContent(&columnRect);
    settings._scrollRect = &scroll;

    // The themes entry shows the current background, card back and card face.
    auto& themesRow = Row(art, column, "Themes", ThemesRowHeight);
    auto& themesImage = art.Shape(themesRow, RowFill, 28, true);
    auto& themes = themesRow.AddComponent<Button>();
    themes.SetTargetGraphic(&themesImage);
    auto& themesLabel = art.Box("Label", themesRow, {0, 1}, {600, 90}, {40, -10});
    art.Caption(themesLabel, Say("settings_themes"), LabelSize, PanelArt::Ink, TextAnchor::MiddleLeft);
    auto& background = art.Box("Background", themesRow, {0.5f, 0}, {110, 200}, {-200, 20});
    settings.ThemesBackgroundsImg = &art.Shape(background, {1, 1, 1, 1}, 0);
    auto& backs = art.Box("CardBacks", themesRow, {0.5f, 0}, {200, 200}, {0, 20});
    auto& fan = backs.AddComponent<ConstructedThumbnail>();
    constexpr std::array<float, 2> Angles{10, -6};
    for (size_t i = 0; i < Angles.size(); ++i) {
        auto& card = art.Box("Card" + std::to_string(i), backs, {0.5f, 0.5f}, {130, 177},
                             {i == 0 ? 18.0f : -12.0f, 0});
        PanelArt::Rect(card).SetRotationZ(Angles[i]);
        fan.constructedThumbnail.emplace_back(&art.Shape(card, {1, 1, 1, 1}, 0));
    }
    settings.ThemesCardBacksImg = &fan;
    auto& face = art.Box("CardFace", themesRow, {0.5f, 0}, {130, 177}, {200, 30});
    settings.ThemesCardFacesImg = &art.Shape(face, {1, 1, 1, 1}, 0);
    auto& chevron = art.Box("Chevron", themesRow, {1, 0.5f}, {80, 80}, {-30, 0});
    art.Caption(chevron, "\u203a", 64, Faint);
    settings.Themes = &themes;

    settings.Sounds = &SwitchRow(art, column, "Sounds", "settings_sound");
    settings.ShootTheMoon = &SwitchRow(art, column, "ShootTheMoon", "settings_shoot_the_moon");
    settings.JackOfDiamonds = &SwitchRow(art, column, "JackOfDiamonds", "settings_jack_of_diamonds");
    settings.ConfirmCardSelection = &SwitchRow(art, column, "ConfirmCardSelection", "settings_confirm_card");
    settings.SlowCardAnimation = &SwitchRow(art, column, "SlowCardAnimation", "settings_slow_animation");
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
    settings.RemoveAds = &EntryRow(art, column, "RemoveAds", "settings_remove_ads");
    settings.WeeklyThemes = &EntryRow(art, column, "WeeklyThemes", "settings_weekly_themes");

    auto& versionRow = Row(art, column, "Version", 90);
    auto& versionImage = art.Shape(versionRow, {0, 0, 0, 0.001f}, 0, true);
    auto& versionButton = versionRow.AddComponent<Button>();
    versionButton.SetTargetGraphic(&versionImage);
    settings.Version = &art.Caption(versionRow, "", VersionSize, Faint);
    settings.VersionButton = &versionButton;
    return settings;
}

}  // namespace Hearts
