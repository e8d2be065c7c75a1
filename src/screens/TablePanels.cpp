#include "screens/TablePanels.h"

#include <algorithm>
#include <array>
#include <string>

#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "engine/World.h"
#include "Tarrow/Adapters/ISharing.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "game/Animation/CardAnimEndRound.h"
#include "game/Animation/CardAnimShuffle.h"
#include "game/View/GameView.h"
#include "game/View/TableLook.h"
#include "screens/panels/PanelArt.h"
#include "screens/sheet/SettingsScreenArt.h"
#include "screens/themes/ThemesScreenArt.h"
#include "screens/themes/UiThemeButton.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/themes/UiUtilityThemes.h"
#include "screens/panels/UiBottomSlidingPopup.h"
#include "screens/panels/UiEndGamePanel.h"
#include "screens/panels/UiEndRoundPanel.h"
#include "screens/panels/UiEndRoundPanelAnim.h"
#include "screens/panels/UiEndRoundPlayerRowElements.h"
#include "screens/panels/UiPassPanel.h"
#include "screens/panels/UiPlayerBadge.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiNewGamePanel.h"
#include "screens/panels/UiQuitPanel.h"
#include "screens/panels/UiScorePanel.h"
#include "screens/panels/UiScorePanelAnim.h"
#include "screens/tutorial/UiTutorialThemes.h"
#include "screens/sheet/UiUtilityLegal.h"
#include "screens/sheet/UiUtilityPlayersNames.h"
#include "screens/sheet/UiUtilityRules.h"
#include "screens/sheet/UiUtilityStatistics.h"
#include "screens/sheet/UtilityScreens.h"
#include "screens/rewards/UiUndoButton.h"
#include "screens/vip/UiVipButton.h"
#include "screens/vip/UiVipDailyBonusPopup.h"

namespace Hearts {

using namespace Engine::Ui;

namespace {

constexpr int PanelsCanvasOrder = TableLook::OverlayCanvasOrder + 10;
constexpr float SheetWidth = 1080, SheetHeight = 620;
constexpr float ButtonHeight = 130;
constexpr float TitleSize = 54, BodySize = 40, ButtonTextSize = 46;
constexpr float BarButtonWidth = 230, BarButtonHeight = 80, BarTextSize = 32, BarBottom = 36;
constexpr float BoardWidth = 960, BoardHeight = 1100, RowHeight = 130;
constexpr float PlateWidth = 300, PlateHeight = 76, PlateSouthY = 575, LandscapePlateSouthY = 650, PlateNorthY = 390, PlateSideX = 16,
                PlateSideY = -320;
constexpr float PlateShowSouth = 60, LandscapePlateShowSouth = 30, PlateShowNorth = 100, LandscapePlateShowNorth = 30,
                PlateShowSide = 40;
constexpr float IconRim = 4;
constexpr int FlyingHeartCount = 6;
constexpr float PassLineY = 120, PassButtonY = -60, PassButtonSize = 200, PassArrowSize = 96;

std::string Text(const char* key) {
    return Tarrow::LocalizationString{key}.ToString();
}

// A full-screen root, inactive until shown, whose dim backdrop keeps presses off the table.
Engine::GameObject& Backdrop(PanelArt& art, const std::string& name, Engine::GameObject& canvas) {
    auto& content = art.Node(name, canvas, false);
    PanelArt::Rect(content).Stretch();
    content.AddComponent<CanvasGroup>();
    art.Shape(content, PanelArt::Dim, 0, true);
    return content;
}

UiBottomSlidingPopup& MakePopup(PanelArt& art, Engine::GameObject& canvas, const std::string& name,
                                const char* titleKey, const char* messageKey) {
    auto& holder = art.Node(name, canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = Backdrop(art, "Content", holder);
    auto& panel = art.Node("Panel", content);
    auto& panelRect = PanelArt::Rect(panel);
    panelRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    panelRect.SetPivot({0.5f, 0});
    panelRect.SetSizeDelta({SheetWidth, SheetHeight});
    art.Shape(panel, PanelArt::Sheet, 48, true);
    auto& column = panel.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({60, 60, 50, 60});
    column.SetSpacing(24);
    column.SetChildControlSize(true, true);
    column.SetChildForceExpand(true, false);
    auto& title = art.Node("Title", panel);
    title.AddComponent<LayoutElement>().SetPreferredHeight(80);
    art.Caption(title, Text(titleKey), TitleSize, PanelArt::Ink).SetBold(true);
    auto& message = art.Node("Message", panel);
    message.AddComponent<LayoutElement>().SetPreferredHeight(110);
    art.Caption(message, Text(messageKey), BodySize, PanelArt::Ink).SetWrap(true);
    auto& placeholder = art.Node("BannerPlaceholder", panel);
    auto& placeholderElement = placeholder.AddComponent<LayoutElement>();
    placeholderElement.SetPreferredHeight(1);
    auto& buttons = art.Node("Buttons", panel);
    buttons.AddComponent<LayoutElement>().SetPreferredHeight(ButtonHeight);
    auto& row = buttons.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(40);
    row.SetChildControlSize(true, true);
    row.SetChildForceExpand(true, true);
    auto& no = art.MakeButton("No", buttons, Text("button_no"), PanelArt::Secondary, PanelArt::Ink, ButtonTextSize);
    auto& yes = art.MakeButton("Yes", buttons, Text("button_yes"), PanelArt::Accent, PanelArt::OnAccent, ButtonTextSize);

    auto& popup = holder.AddComponent<UiBottomSlidingPopup>();
    popup.Content = &content;
    popup.ContentCanvasGroup = content.GetComponent<CanvasGroup>();
    popup.Panel = &panelRect;
    popup.ButtonYes = &yes;
    popup.ButtonNo = &no;
    popup.BannerPlaceholder = &PanelArt::Rect(placeholder);
    popup.BannerPlaceholderLE = &placeholderElement;
    popup.RecalculateLayout = &panelRect;
    return popup;
}

// One row of the score table: seat marker, name, round points, total and the three badge marks.
UiPlayersTablePanel::PlayerRow MakeRow(PanelArt& art, Engine::GameObject& parent, int index, float top = 300) {
    UiPlayersTablePanel::PlayerRow row;
    auto& object = art.Box("Row" + std::to_string(index), parent, {0.5f, 1},
                           {BoardWidth - 80, RowHeight - 14}, {0, -top - index * RowHeight});
    art.Shape(object, {1, 1, 1, 0.08f}, 24);
    auto& seat = art.Box("SeatIcon", object, {0, 0.5f}, {70, 70}, {24, 0});
    row.SeatIcon = &art.Shape(seat, {1, 1, 1, 0.85f}, 35);
    auto& name = art.Box("Name", object, {0, 0.5f}, {330, 90}, {112, 0});
    row.Name = &art.Caption(name, "", BodySize, {1, 1, 1, 1}, TextAnchor::MiddleLeft);
    row.Name->SetRichTextEnabled(false);  // a seat name shows as typed
    static constexpr std::array<const char*, 3> Marks{"J", "Q", "M"};
    static constexpr std::array<Color, 3> MarkColors{{{0.85f, 0.3f, 0.2f, 1}, {0.2f, 0.2f, 0.25f, 1}, {0.3f, 0.4f, 0.8f, 1}}};
    std::array<RectTransform*, 3> marks{};
    for (int i = 0; i < 3; ++i) {
        auto& mark = art.Box(std::string("Badge") + Marks[i], object, {0.5f, 0.5f}, {56, 56}, {70, 0});
        art.Shape(mark, MarkColors[i], 14);
        auto& face = art.Node("Label", mark);
        PanelArt::Rect(face).Stretch();
        art.Caption(face, Marks[i], 32, {1, 1, 1, 1}).SetBold(true);
        marks[i] = &PanelArt::Rect(mark);
        mark.SetActive(false);
    }
    row.IconJackOfDiamonds = marks[0];
    row.IconQueenOfSpades = marks[1];
    row.IconShootTheMoon = marks[2];
    auto& round = art.Box("RoundScore", object, {1, 0.5f}, {140, 90}, {-190, 0});
    row.RoundScore = &art.Caption(round, "0", BodySize, {1, 1, 1, 1});
    auto& total = art.Box("TotalScore", object, {1, 0.5f}, {150, 90}, {-24, 0});
    row.TotalScore = &art.Caption(total, "0", BodySize, {1, 1, 1, 1});
    total.GetComponent<Engine::Ui::Text>()->SetBold(true);
    return row;
}

void PlaceBadges(UiPlayersTablePanel& panel) {
    panel.BadgeOneIconPos = {70, 0};
    panel.BadgeTwoIconsPos1 = {40, 0};
    panel.BadgeTwoIconsPos2 = {104, 0};
}

UiScorePanel& MakeScorePanel(PanelArt& art, Engine::GameObject& canvas) {
    auto& holder = art.Node("ScorePanel", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = Backdrop(art, "Content", holder);
    auto& board = art.Box("Background", content, {0.5f, 0.5f}, {BoardWidth, BoardHeight});
    art.Shape(board, PanelArt::Board, 48, true);
    auto& title = art.Box("Title", board, {0.5f, 1}, {BoardWidth, 100}, {0, -30});
    art.Caption(title, Text("score_panel_title"), TitleSize, {1, 1, 1, 1}).SetBold(true);
    auto& goal = art.Box("MatchScore", board, {0.5f, 1}, {BoardWidth, 70}, {0, -130});
    auto& goalText = art.Caption(goal, "", BodySize, {1, 1, 1, 0.8f});
    auto& roundLine = art.Box("RoundNum", board, {0.5f, 1}, {BoardWidth - 360, 80}, {0, -205});
    auto& roundText = art.Caption(roundLine, "", BodySize, {1, 1, 1, 1});
    auto& back = art.MakeButton("Back", board, "<", PanelArt::Secondary, PanelArt::Ink, ButtonTextSize);
    art.Rect(back.Owner()).SetAnchors({0, 1}, {0, 1});
    art.Rect(back.Owner()).SetPivot({0, 1});
    art.Rect(back.Owner()).SetSizeDelta({120, 90});
    art.Rect(back.Owner()).SetAnchoredPosition({60, -200});
    auto& forward = art.MakeButton("Forward", board, ">", PanelArt::Secondary, PanelArt::Ink, ButtonTextSize);
    art.Rect(forward.Owner()).SetAnchors({1, 1}, {1, 1});
    art.Rect(forward.Owner()).SetPivot({1, 1});
    art.Rect(forward.Owner()).SetSizeDelta({120, 90});
    art.Rect(forward.Owner()).SetAnchoredPosition({-60, -200});
    auto& close = art.MakeButton("Close", board, Text("button_close"), PanelArt::Accent, PanelArt::OnAccent,
                                 ButtonTextSize);
    art.Rect(close.Owner()).SetAnchors({0.5f, 0}, {0.5f, 0});
    art.Rect(close.Owner()).SetPivot({0.5f, 0});
    art.Rect(close.Owner()).SetSizeDelta({420, ButtonHeight});
    art.Rect(close.Owner()).SetAnchoredPosition({0, 50});

    auto& animation = holder.AddComponent<UiScorePanelAnim>();
    animation.Content = &content;
    animation.ContentCanvasGroup = content.GetComponent<CanvasGroup>();
    animation.Background = &PanelArt::Rect(board);
    auto& panel = holder.AddComponent<UiScorePanel>();
    for (int i = 0; i < 4; ++i) panel.Rows.push_back(MakeRow(art, board, i));
    PlaceBadges(panel);
    panel.Animation = &animation;
    panel.CloseButton = &close;
    panel.BackButton = &back;
    panel.ForwardButton = &forward;
    panel.MatchScore = &goalText;
    panel.RoundNum = &roundText;
    return panel;
}

UiMenuPanel& MakeMenu(PanelArt& art, Engine::GameObject& canvas, UiNewGamePanel& newGame, UiScorePanel& score) {
    auto& bar = art.Node("MenuPanel", canvas, false);
    auto& barRect = PanelArt::Rect(bar);
    // Below the human's hand, clear of the seats along the edges.
    barRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    barRect.SetPivot({0.5f, 0});
    barRect.SetSizeDelta({4 * BarButtonWidth + 60, BarButtonHeight});
    barRect.SetAnchoredPosition({0, BarBottom});
    auto& row = bar.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(20);
    row.SetChildControlSize(true, true);
    row.SetChildForceExpand(true, true);
    auto& newGameButton = art.MakeButton("NewGame", bar, Text("menu_new_game"), PanelArt::BarButton,
                                         {1, 1, 1, 1}, BarTextSize);
    auto& settings = art.MakeButton("Settings", bar, Text("menu_settings"), PanelArt::BarButton, {1, 1, 1, 1},
                                    BarTextSize);
    auto& scores = art.MakeButton("Scores", bar, Text("menu_scores"), PanelArt::BarButton, {1, 1, 1, 1}, BarTextSize);
    auto& soundOn = art.MakeButton("SoundOn", bar, Text("menu_sound_on"), PanelArt::BarButton, {1, 1, 1, 1},
                                   BarTextSize);
    auto& soundOff = art.MakeButton("SoundOff", bar, Text("menu_sound_off"), PanelArt::BarButton,
                                    {1, 1, 1, 0.6f}, BarTextSize);
    // Out of the layout: the table's own theme button opens themes.
    auto& themes = art.MakeButton("Themes", canvas, "", PanelArt::BarButton, {1, 1, 1, 1}, BarTextSize);
    themes.Owner().SetActive(false);

    auto& menu = bar.AddComponent<UiMenuPanel>();
    menu.NewGameButton = &newGameButton;
    menu.SettingsButton = &settings;
    menu.ScoresButton = &scores;
    menu.SoundButtonOn = &soundOn;
    menu.SoundButtonOff = &soundOff;
    menu.themesButton = &themes;
    menu.ScorePanel = &score;
    menu.NewGamePanel = &newGame;
    return menu;
}


// The pass step's line and its pulsing button in the middle of the table.
UiPassPanel& MakePassPanel(PanelArt& art, Engine::GameObject& canvas) {
    auto& holder = art.Node("PassPanel", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = art.Node("Content", holder, false);
    PanelArt::Rect(content).Stretch();
    content.AddComponent<CanvasGroup>();
    auto& line = art.Box("Text", content, {0.5f, 0.5f}, {900, 90}, {0, PassLineY});
    auto& text = art.Caption(line, "", BodySize, {1, 1, 1, 1});
    text.SetBold(true);
    auto& button = art.MakeButton("PassButton", content, "", PanelArt::Accent, PanelArt::OnAccent, ButtonTextSize);
    auto& buttonRect = PanelArt::Rect(button.Owner());
    buttonRect.SetSizeDelta({PassButtonSize, PassButtonSize});
    buttonRect.SetAnchoredPosition({0, PassButtonY});
    button.Owner().GetComponent<Image>()->SetCornerRadius(PassButtonSize / 2);
    auto arrow = [&](const char* name, const char* glyph) -> Engine::GameObject& {
        auto& object = art.Node(name, button.Owner());
        PanelArt::Rect(object).Stretch();
        art.Caption(object, glyph, PassArrowSize, PanelArt::OnAccent).SetBold(true);
        object.SetActive(false);
        return object;
    };
    auto& panel = holder.AddComponent<UiPassPanel>();
    panel.Content = &content;
    panel.ContentCanvasGroup = content.GetComponent<CanvasGroup>();
    panel.Text = &text;
    panel.PassButton = &button;
    panel.PassButtonArrowUp = &arrow("ArrowUp", "\u2191");
    panel.PassButtonArrowLeft = &arrow("ArrowLeft", "\u2190");
    panel.PassButtonArrowRight = &arrow("ArrowRight", "\u2192");
    button.Owner().SetActive(false);
    return panel;
}

Engine::GameObject& MakeBoard(PanelArt& art, Engine::GameObject& content, const std::string& title,
                              Engine::Ui::Text** titleText = nullptr) {
    auto& board = art.Box("Panel", content, {0.5f, 0.5f}, {BoardWidth, BoardHeight});
    art.Shape(board, PanelArt::Board, 48, true);
    auto& head = art.Box("Title", board, {0.5f, 1}, {BoardWidth, 110}, {0, -40});
    auto& text = art.Caption(head, title, TitleSize, {1, 1, 1, 1});
    text.SetBold(true);
    if (titleText) *titleText = &text;
    auto& columns = art.Box("Columns", board, {0.5f, 1}, {BoardWidth - 80, 60}, {0, -170});
    auto& round = art.Box("Round", columns, {1, 0.5f}, {140, 60}, {-190, 0});
    art.Caption(round, Text("table_column_round"), 30, {1, 1, 1, 0.7f});
    auto& total = art.Box("Total", columns, {1, 0.5f}, {150, 60}, {-24, 0});
    art.Caption(total, Text("table_column_total"), 30, {1, 1, 1, 0.7f});
    return board;
}

Button& BottomButton(PanelArt& art, Engine::GameObject& board, const std::string& name, const std::string& caption,
                     float x, float width, Color fill = PanelArt::Accent, Color ink = PanelArt::OnAccent) {
    auto& button = art.MakeButton(name, board, caption, fill, ink, ButtonTextSize);
    auto& rect = PanelArt::Rect(button.Owner());
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({width, ButtonHeight});
    rect.SetAnchoredPosition({x, 50});
    return button;
}

UiEndRoundPanel& MakeEndRoundPanel(PanelArt& art, Engine::GameObject& canvas, UiEndGamePanel& endGame) {
    auto& holder = art.Node("EndRoundPanel", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = Backdrop(art, "Content", holder);
    auto& board = MakeBoard(art, content, Text("end_round_title"));
    auto& placeholder = art.Box("BannerPlaceholder", board, {0.5f, 0}, {600, 100}, {0, 210});
    // One row: Continue stays in the middle while the remove-ads button is off.
    auto& buttons = art.Box("Buttons", board, {0.5f, 0}, {BoardWidth - 80, ButtonHeight}, {0, 50});
    PanelArt::Rect(buttons).SetPivot({0.5f, 0});
    auto& row = buttons.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(40);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetChildControlSize(true, true);
    row.SetChildForceExpand(false, true);
    auto& removeAds = art.MakeButton("RemoveAds", buttons, Text("button_remove_ads"), PanelArt::Secondary,
                                     PanelArt::Ink, ButtonTextSize);
    removeAds.Owner().AddComponent<LayoutElement>().SetPreferredWidth(400);
    auto& continueButton = art.MakeButton("Continue", buttons, Text("button_continue"), PanelArt::Accent,
                                          PanelArt::OnAccent, ButtonTextSize);
    continueButton.Owner().AddComponent<LayoutElement>().SetPreferredWidth(440);

    auto& animation = holder.AddComponent<UiEndRoundPanelAnim>();
    auto& rowEnds = holder.AddComponent<UiEndRoundPlayerRowElements>();
    auto& panel = holder.AddComponent<UiEndRoundPanel>();
    for (int i = 0; i < 4; ++i) {
        auto row = MakeRow(art, board, i, 250);
        auto& object = *row.Name->Owner().Parent();
        animation.ScaleInOrder.emplace_back(&object);
        panel.PlayersLayoutElements.emplace_back(&object.AddComponent<LayoutElement>());
        rowEnds.m_Texts.emplace_back(row.TotalScore);
        panel.Rows.push_back(row);
    }
    PlaceBadges(panel);
    animation.Content = &content;
    animation.ContentCanvas = content.GetComponent<CanvasGroup>();
    animation.Panel = &PanelArt::Rect(board);
    animation.ContinueButton = &continueButton.Owner();
    animation.removeAdsButton = &removeAds.Owner();
    animation.PlayersRowsEndElements = &rowEnds;
    panel.Animation = &animation;
    panel.BannerPlaceholder = &PanelArt::Rect(placeholder);
    panel.Continue = &continueButton;
    panel.RemoveAds = &removeAds;
    panel.EndGamePanel = &endGame;
    panel.EndPanelRectTransform = &PanelArt::Rect(board);
    return panel;
}

UiEndGamePanel& MakeEndGamePanel(PanelArt& art, Engine::GameObject& canvas, UiScorePanel& score, bool landscape) {
    auto& holder = art.Node("EndGamePanel", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = Backdrop(art, "Content", holder);
    auto& portraitLight = art.Box("LightEffectPortrait", content, {0.5f, 0.5f}, {1000, 1000}, {0, 560});
    auto& landscapeLight = art.Box("LightEffectLandscape", content, {0.5f, 0.5f}, {1400, 1000}, {0, 300});
    Engine::Ui::Text* title = nullptr;
    auto& board = MakeBoard(art, content, "", &title);
    for (auto* light : {&portraitLight, &landscapeLight}) art.Shape(*light, {1, 0.9f, 0.5f, 0.12f}, 500);
    auto& playAgain = BottomButton(art, board, "PlayAgain", Text("button_play_again"), -130, 560);
    // In landscape the button goes onto its holder beside the board: it lies off the sliding board, which
    // would otherwise carry it on past the holder.
    auto& scores = BottomButton(art, landscape ? content : board, "ScoreButton", Text("menu_scores"), 260, 220,
                                PanelArt::Secondary, PanelArt::Ink);
    auto& share = BottomButton(art, board, "Share", Text("button_share"), -130, 560, PanelArt::Secondary,
                               PanelArt::Ink);
    PanelArt::Rect(share.Owner()).SetAnchoredPosition({0, 200});
    auto& icon = art.Box("AppIcon", share.Owner(), {0, 0.5f}, {80, 80}, {24, 0});
    auto& iconImage = art.Shape(icon, {1, 1, 1, 1}, 20);
    // Without a sharing service there is nothing to share.
    if (!Tarrow::ServiceLocator<Tarrow::ISharing>::Instance()) share.Owner().SetActive(false);
    // Beside the board, clear of the side hands.
    auto& holderLandscape = art.Box("ExternalScoreButtonLandscape", content, {0.5f, 0.5f}, {220, ButtonHeight},
                                    {BoardWidth / 2 + 40, 0});
    PanelArt::Rect(holderLandscape).SetPivot({0, 0.5f});

    auto& panel = holder.AddComponent<UiEndGamePanel>();
    for (int i = 0; i < 4; ++i) panel.Rows.push_back(MakeRow(art, board, i, 250));
    PlaceBadges(panel);
    panel.Content = &content;
    panel.ContentCanvasGroup = content.GetComponent<CanvasGroup>();
    panel.Panel = &PanelArt::Rect(board);
    panel.Title = title;
    panel.PlayAgain = &playAgain;
    panel.Share = &share;
    panel.LightEffectPortrait = portraitLight.GetComponent<Image>();
    panel.LightEffectLandscape = landscapeLight.GetComponent<Image>();
    panel.ExternalScoreButtonLandscape = &PanelArt::Rect(holderLandscape);
    panel.ScoreButton = &scores;
    panel.ScorePanel = &score;
    panel.appIcon = &iconImage;
    return panel;
}

struct PlatePlace {
    HeartsLogic::PlayerSeatType seat;
    Vec2 anchor;
    Vec2 position;
    Vec2 showOffset;  // the body's rest while the round's taken cards lie in the hand area
};

// A seat's name plate: name and round points on a rounded body, the badge marks above it (on the body,
// so that they slide with it) and the heart burst over the points.
UiPlayerBadge& MakePlate(PanelArt& art, Engine::GameObject& canvas, const PlatePlace& place) {
    static constexpr const char* Names[] = {"PlayerBadge South", "PlayerBadge West", "PlayerBadge North",
                                            "PlayerBadge East"};
    auto& plate = art.Box(Names[static_cast<int>(place.seat)], canvas, place.anchor, {PlateWidth, PlateHeight},
                          place.position);
    plate.SetActive(false);
    auto& body = art.Node("Background", plate);
    PanelArt::Rect(body).Stretch();
    art.Shape(body, {0, 0, 0, 0.45f}, PlateHeight / 2);
    auto& name = art.Box("Name", body, {0, 0.5f}, {PlateWidth - 110, PlateHeight}, {24, 0});
    auto& nameText = art.Caption(name, "", 32, {1, 1, 1, 1}, TextAnchor::MiddleLeft);
    nameText.SetRichTextEnabled(false);  // a seat name shows as typed
    // The name takes the rename tap.
    auto& nameChange = name.AddComponent<Button>();
    nameChange.SetTargetGraphic(&art.Shape(name, {0, 0, 0, 0}, 0, true));
    auto& scores = art.Box("Scores", body, {1, 0.5f}, {80, PlateHeight}, {-16, 0});
    auto& scoresText = art.Caption(scores, "0", 36, {1, 0.85f, 0.3f, 1});
    scoresText.SetBold(true);

    auto& badge = plate.AddComponent<UiPlayerBadge>();
    static constexpr std::array<const char*, 3> Marks{"Q", "J", "M"};
    static constexpr std::array<Color, 3> MarkColors{{{0.2f, 0.2f, 0.25f, 1}, {0.85f, 0.3f, 0.2f, 1}, {0.3f, 0.4f, 0.8f, 1}}};
    std::array<UiPlayerBadgeIconAnim*, 3> icons{};
    for (int i = 0; i < 3; ++i) {
        auto& holder = art.Box(std::string("Icon") + Marks[i], body, {0, 1}, {48, 48}, {24 + 56.0f * i, 52});
        // The pop fades the icon's own image from clear to white: a white rim round the coloured mark.
        auto& icon = art.Node("Icon", holder);
        PanelArt::Rect(icon).Stretch();
        art.Shape(icon, {1, 1, 1, 1}, 12);
        auto& mark = art.Node("Mark", icon);
        PanelArt::Rect(mark).Stretch(IconRim, IconRim, IconRim, IconRim);
        art.Shape(mark, MarkColors[i], 12 - IconRim);
        auto& face = art.Node("Label", mark);
        PanelArt::Rect(face).Stretch();
        art.Caption(face, Marks[i], 28, {1, 1, 1, 1}).SetBold(true);
        icon.SetActive(false);
        auto& anim = holder.AddComponent<UiPlayerBadgeIconAnim>();
        anim.Icon = &PanelArt::Rect(icon);
        icons[static_cast<size_t>(i)] = &anim;
    }
    auto& burst = art.Box("HeartAnim", scores, {0.5f, 0.5f}, {60, 60});
    auto& centre = art.Box("CenterHeart", burst, {0.5f, 0.5f}, {60, 60});
    centre.AddComponent<CanvasGroup>().SetAlpha(0);
    art.Caption(centre, "\u2665", 48, {0.9f, 0.15f, 0.2f, 1});
    auto& hearts = burst.AddComponent<UiPlayerBadgeHeartAnim>();
    for (int i = 0; i < FlyingHeartCount; ++i) {
        auto& heart = art.Box("FlyingHeart" + std::to_string(i), burst, {0.5f, 0.5f}, {22, 22});
        art.Shape(heart, {0.9f, 0.15f, 0.2f, 1}, 11);
        heart.SetActive(false);
        hearts.FlyingHearts.emplace_back(&PanelArt::Rect(heart));
    }
    hearts.CenterHeart = &PanelArt::Rect(centre);
    hearts.CenterHeartCanvasGroup = centre.GetComponent<CanvasGroup>();
    hearts.Score = &scoresText;

    badge.SeatType = place.seat;
    badge.Background = &PanelArt::Rect(body);
    badge.Name = &nameText;
    badge.NameChange = &nameChange;
    badge.Scores = &scoresText;
    badge.IconQueenOfSpades = icons[0];
    badge.IconJackOfDiamonds = icons[1];
    badge.IconShootTheMoon = icons[2];
    badge.HeartAnim = &hearts;
    badge.BackgroundOffsetToShowCollection = place.showOffset;
    return badge;
}

}  // namespace

TablePanels::Parts TablePanels::Build(Engine::World& world, const TableScene::Built& built,
                                      const Engine::Font* font, bool landscape) {
    Parts parts;
    if (!EventSystem::Find(world)) world.CreateObject("UiEventSystem").AddComponent<EventSystem>();
    PanelArt art(world, font);
    auto& canvas = world.CreateObject("PanelsCanvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>().SetSortingOrder(PanelsCanvasOrder);
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({TableLook::OverlayReferenceWidth, TableLook::OverlayReferenceHeight});
    scaler.SetMatchWidthOrHeight(landscape ? 1.0f : 0.0f);
    parts.Canvas = &canvas;

    auto& score = MakeScorePanel(art, canvas);
    auto& newGamePopup = MakePopup(art, canvas, "NewGamePanel", "popup_new_game_title", "popup_new_game_message");
    auto& newGame = newGamePopup.Owner().AddComponent<UiNewGamePanel>();
    newGame.SlidingPopup = &newGamePopup;
    newGame.ButtonYes = newGamePopup.ButtonYes;
    newGame.ButtonNo = newGamePopup.ButtonNo;
    auto& quitPopup = MakePopup(art, canvas, "QuitPanel", "popup_quit_title", "popup_quit_message");
    auto& quit = quitPopup.Owner().AddComponent<UiQuitPanel>();
    quit.SlidingPopup = &quitPopup;
    quit.ButtonYes = quitPopup.ButtonYes;
    quit.ButtonNo = quitPopup.ButtonNo;
    auto& pass = MakePassPanel(art, canvas);
    auto& endGame = MakeEndGamePanel(art, canvas, score, landscape);
    auto& endRound = MakeEndRoundPanel(art, canvas, endGame);
    // The score panel opens over the end of the game.
    score.Owner().SetAsLastSibling();
    using HeartsLogic::PlayerSeatType;
    // While the taken cards are shown the plates make room: North's cards would cover its plate in
    // portrait and South's touch theirs; the side plates, under their columns, edge inwards (down they
    // would meet South's cards).
    const float southShow = landscape ? LandscapePlateShowSouth : PlateShowSouth;
    const float northShow = landscape ? LandscapePlateShowNorth : PlateShowNorth;
    const PlatePlace places[] = {
        {PlayerSeatType::South, {0.5f, 0}, {0, landscape ? LandscapePlateSouthY : PlateSouthY}, {0, southShow}},
        {PlayerSeatType::West, {0, 0.5f}, {PlateSideX, PlateSideY}, {PlateShowSide, 0}},
        {PlayerSeatType::North, {0.5f, 1}, {0, -PlateNorthY}, {0, -northShow}},
        {PlayerSeatType::East, {1, 0.5f}, {-PlateSideX, PlateSideY}, {-PlateShowSide, 0}}};
    for (const PlatePlace& place : places) {
        auto& plate = MakePlate(art, canvas, place);
        plate.Owner().SetSiblingIndex(0);
        parts.Badges.push_back(&plate);
    }
    auto& menu = MakeMenu(art, canvas, newGame, score);
    // The menu and the plates lie under the panels: an open panel's backdrop covers them.
    menu.Owner().SetSiblingIndex(0);

    // Their creation steps wire the buttons, so they start once every reference is in place.
    for (auto* holder : {&score.Owner(), &newGamePopup.Owner(), &quitPopup.Owner(), &menu.Owner(), &pass.Owner(),
                         &endGame.Owner(), &endRound.Owner()})
        holder->SetActive(true);
    for (UiPlayerBadge* plate : parts.Badges) plate->Owner().SetActive(true);

    // The utility sheet covers everything else, the panels included.
    parts.Sheet = UtilitySheet::Build(art, canvas);
    parts.Screens = UtilityScreens::Build(art, canvas, parts.Sheet);
    // Settings first: the menu opens the sheet with it.
    parts.Settings = &SettingsScreenArt::Build(art, parts.Sheet);
    parts.Themes = &ThemesScreenArt::Build(art, parts.Sheet);
    parts.Settings->PanelThemes = parts.Themes;
    parts.Settings->PanelPlayersNames = parts.Screens.Names;
    parts.Settings->PanelRules = parts.Screens.Rules;
    parts.Settings->PanelStatistics = parts.Screens.Statistics;
    parts.Settings->PanelLeagl = parts.Screens.Legal;
    menu.SettingsPanel = parts.Settings;
    parts.ThemeButton = &ThemesScreenArt::BuildButton(art, canvas, *parts.Themes);
    parts.ThemeButton->Owner().SetSiblingIndex(menu.Owner().SiblingIndex() + 1);
    parts.ThemeButton->Owner().SetActive(true);
    const std::size_t beforeRewards = canvas.Children().size();
    // Under the reward views: the tutorial spotlights and the flying icons lie over the bonus popup.
    parts.Vip = VipScreenArt::Build(art, canvas, parts.Sheet);
    parts.Rewards = TableRewardViews::Build(art, canvas, pass, parts.ThemeButton->Owner());
    if (parts.Rewards.Undo) VipScreenArt::FlyUndoTo(parts.Vip, PanelArt::Rect(parts.Rewards.Undo->Owner()));
    parts.Settings->PanelVip = parts.Vip.Screen;
    parts.Themes->vipPanel = parts.Vip.Screen;
    endRound.vipPanel = parts.Vip.Screen;
    // The VIP views, reward views and tutorial curtains go under the sheet, its popups and the dialog.
    const std::vector<Engine::GameObject*> rewards(canvas.Children().begin() + beforeRewards, canvas.Children().end());
    const int sheetIndex = parts.Sheet.Holder->SiblingIndex();
    for (std::size_t i = 0; i < rewards.size(); ++i) rewards[i]->SetSiblingIndex(sheetIndex + static_cast<int>(i));
    // What the table shows while it is played goes under every panel that asks the player something:
    // an open panel's curtain dims it and takes its presses.
    const auto firstPanel = [&] {
        int first = static_cast<int>(canvas.Children().size());
        for (Engine::GameObject* panel : {&score.Owner(), &newGamePopup.Owner(), &quitPopup.Owner(), &endGame.Owner(),
                            &endRound.Owner(), &parts.Vip.Popup->Owner()})
            first = std::min(first, panel->SiblingIndex());
        return first;
    };
    for (Engine::GameObject* shown : {&pass.Owner(), &parts.Vip.Button->Owner()}) shown->SetSiblingIndex(firstPanel());
    UtilitySheet::Start(parts.Sheet);
    VipScreenArt::Start(parts.Vip);
    for (UiPlayerBadge* plate : parts.Badges) plate->PopupChangePlayerName = parts.Screens.Rename;
    if (built.View) {
        built.View->PassPanel = &pass;
        built.View->ThemesTutorial = parts.Rewards.ThemesTutorial;
        built.View->EndRoundPanel = &endRound;
        // The screen keeps its orientation; the other layout has no plates. The deal and the round-end
        // display slide the same plates.
        const auto fill = [&](auto& portrait, auto& landscapeList) {
            auto& plates = landscape ? landscapeList : portrait;
            for (UiPlayerBadge* plate : parts.Badges) plates.emplace_back(plate);
        };
        fill(built.View->PortraitBadges, built.View->LandscapetBadges);
        if (auto* shuffle = built.View->Shuffle) fill(shuffle->PortraitBadges, shuffle->LandscapetBadges);
        if (auto* endRound = built.View->EndRound) fill(endRound->PortraitBadges, endRound->LandscapetBadges);
    }
    parts.Pass = &pass;
    parts.EndRound = &endRound;
    parts.EndGame = &endGame;
    parts.Menu = &menu;
    parts.NewGame = &newGame;
    parts.Quit = &quit;
    parts.Score = &score;
    return parts;
}

}  // namespace Hearts
