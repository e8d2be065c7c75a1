/*
 * Builds the game screen's panels, menu bar and seat plates as node trees under one canvas and
 * wires their components together. Build runs the builders in dependency order, since later panels
 * take references to earlier ones, then sorts the drawing order and only at the end switches the
 * roots on. The builders therefore keep their roots inactive while components are added and
 * filled. Connect runs afterwards and hands the finished parts to the game view and its two card
 * animations. Positions, sizes and most colours come from PanelsLook, so the score table and both
 * result boards share one row layout.
 */
#include "screens/panels/GamePanelsArt.h"

#include <array>
#include <string>

#include "game/wrappers/SharingProvider.h"
#include "Tarrow/Configuration/LocalizationString.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "game/Animation/CardAnimEndRound.h"
#include "game/Animation/CardAnimShuffle.h"
#include "game/View/GameView.h"
#include "rules/PlayerSeatType.h"
#include "screens/panels/PanelArt.h"
#include "screens/panels/PanelsLook.h"
#include "screens/panels/UiBottomSlidingPopup.h"
#include "screens/panels/UiEndGamePanel.h"
#include "screens/panels/UiEndRoundPanel.h"
#include "screens/panels/UiEndRoundPanelAnim.h"
#include "screens/panels/UiEndRoundPlayerRowElements.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiNewGamePanel.h"
#include "screens/panels/UiPassPanel.h"
#include "screens/panels/UiPlayerBadge.h"
#include "screens/panels/UiPlayerBadgeHeartAnim.h"
#include "screens/panels/UiPlayerBadgeIconAnim.h"
#include "screens/panels/UiQuitPanel.h"
#include "screens/panels/UiScorePanel.h"
#include "screens/panels/UiScorePanelAnim.h"
#include "ui_toolkit/Banner/AboveFooterBanner.h"

namespace Hearts {

using namespace Engine::Ui;
namespace L = PanelsLook;

namespace {

constexpr int RowCount = 4;  // one per seat

// Resolves the key once, at the call, so a caption built from it holds the wording of that moment.
// Within this namespace the function hides the engine type of the same name, which is why that
// type is written out as Engine::Ui::Text below.
std::string Text(const char* key) {
    return Tarrow::LocalizationString{key}.ToString();
}

// A full-screen root, inactive until shown, whose dim backdrop keeps presses off the table.
Engine::GameObject& Backdrop(PanelArt& art, const std::string& name, Engine::GameObject& canvas) {
    auto& content = art.Node(name, canvas, false);
    PanelArt::Rect(content).Stretch();
    // The builders that call Backdrop fetch this group again with GetComponent to give it to their
    // panel or animation, so it has to be on the content node itself.
    content.AddComponent<CanvasGroup>();
    art.Shape(content, PanelArt::Dim, 0, true);
    return content;
}

// Builds the bottom sheet that the new-game and quit questions share. The nodes nest as holder,
// Content, Panel: the holder carries the components and is switched on by Build, while Content
// stays off until the popup is shown. The caller adds its own panel component to the same holder,
// reached through the returned popup's Owner().
UiBottomSlidingPopup& MakePopup(PanelArt& art, Engine::GameObject& canvas, const std::string& name,
                                const char* titleKey, const char* messageKey) {
    auto& holder = art.Node(name, canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = Backdrop(art, "Content", holder);
    auto& panel = art.Node("Panel", content);
    auto& panelRect = PanelArt::Rect(panel);
    // Both anchors and the pivot lie on the bottom middle, so the size delta is the sheet's full
    // size and its position is measured from the screen's bottom edge to its own.
    panelRect.SetAnchors(PanelArt::BottomMiddle, PanelArt::BottomMiddle);
    panelRect.SetPivot(PanelArt::BottomMiddle);
    panelRect.SetSizeDelta(L::PopupSize);
    art.Shape(panel, PanelArt::Sheet, L::BoardRadius, true);
    auto& column = panel.AddComponent<VerticalLayoutGroup>();
    column.SetPadding(L::PopupPadding);
    column.SetSpacing(L::PopupSpacing);
    // The column sets width and height of its children but expands only the width. Heights
    // therefore come from the preferred height on each child's LayoutElement; a child added
    // without one would get just what its own content asks for.
    column.SetChildControlSize(true, true);
    column.SetChildForceExpand(true, false);
    auto& title = art.Node("Title", panel);
    title.AddComponent<LayoutElement>().SetPreferredHeight(L::PopupTitleHeight);
    art.Caption(title, Text(titleKey), L::TitleSize, PanelArt::Ink).SetBold(true);
    auto& message = art.Node("Message", panel);
    message.AddComponent<LayoutElement>().SetPreferredHeight(L::PopupMessageHeight);
    art.Caption(message, Text(messageKey), L::BodySize, PanelArt::Ink).SetWrap(true);
    // An empty node that holds a slot for the banner between message and buttons. The popup
    // receives both its rectangle, which tells the place, and its layout element, which tells the
    // height the column reserves.
    auto& placeholder = art.Node("BannerPlaceholder", panel);
    auto& placeholderElement = placeholder.AddComponent<LayoutElement>();
    placeholderElement.SetPreferredHeight(L::PopupBannerHeight);
    auto& buttons = art.Node("Buttons", panel);
    buttons.AddComponent<LayoutElement>().SetPreferredHeight(L::ButtonHeight);
    // Unlike the column, this row expands in both directions, so No and Yes share the width left
    // after the gap and fill the row's height.
    auto& row = buttons.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(L::ButtonGap);
    row.SetChildControlSize(true, true);
    row.SetChildForceExpand(true, true);
    auto& no = art.MakeButton("No", buttons, Text("button_no"), PanelArt::Secondary, PanelArt::Ink, L::ButtonTextSize);
    auto& yes =
        art.MakeButton("Yes", buttons, Text("button_yes"), PanelArt::Accent, PanelArt::OnAccent, L::ButtonTextSize);

    auto& popup = holder.AddComponent<UiBottomSlidingPopup>();
    popup.Content = &content;
    popup.ContentCanvasGroup = content.GetComponent<CanvasGroup>();
    popup.Panel = &panelRect;
    popup.ButtonYes = &yes;
    popup.ButtonNo = &no;
    popup.BannerPlaceholder = &PanelArt::Rect(placeholder);
    popup.BannerPlaceholderLE = &placeholderElement;
    // The same rectangle as Panel: it carries the column layout, so it is the one to lay out again
    // when a child's height changes.
    popup.RecalculateLayout = &panelRect;
    return popup;
}

// One row of the score table: seat marker, name, round points, total and the three badge marks.
UiPlayersTablePanel::PlayerRow MakeRow(PanelArt& art, Engine::GameObject& parent, int index,
                                       float top = L::ScoreRowsTop) {
    // The returned struct holds pointers to components inside the row and none to the row object
    // itself; MakeEndRoundPanel has to climb from Name to reach it.
    UiPlayersTablePanel::PlayerRow row;
    // Rows hang from the board's top edge, one RowHeight apart: index 0 starts at -top, index 2 at
    // -top - 2 * RowHeight. The box is RowGap shorter than that step, which leaves the gap between
    // neighbours.
    auto& object = art.Box("Row" + std::to_string(index), parent, PanelArt::TopMiddle,
                           {L::BoardWidth - L::BoardInset, L::RowHeight - L::RowGap}, {0, -top - index * L::RowHeight});
    art.Shape(object, L::RowFill, L::RowRadius);
    auto& seat = art.Box("SeatIcon", object, PanelArt::MiddleLeft, L::SeatIconSize, {L::SeatIconX, 0});
    row.SeatIcon = &art.Shape(seat, L::SeatIconFill, L::SeatIconRadius);
    auto& name = art.Box("Name", object, PanelArt::MiddleLeft, L::RowNameSize, {L::RowNameX, 0});
    row.Name = &art.Caption(name, "", L::BodySize, PanelArt::White, TextAnchor::MiddleLeft);
    row.Name->SetRichTextEnabled(false);  // a seat name shows as typed
    // Letters, colours and the marks array go by the same index, and the three assignments after
    // the loop rely on it: 0 is the jack, 1 the queen, 2 the moon. MakePlate uses a different
    // order, so indices can't be carried over from one to the other.
    static constexpr std::array<const char*, 3> Marks{"J", "Q", "M"};
    static constexpr std::array<Color, Marks.size()> MarkColors{L::JackColor, L::QueenColor, L::MoonColor};
    std::array<RectTransform*, Marks.size()> marks{};
    for (int i = 0; i < static_cast<int>(Marks.size()); ++i) {
        // The three marks are built on the same spot, which is harmless while they are hidden. A
        // row that shows two of them has to move them apart, using the places PlaceBadges gives to
        // the panel.
        auto& mark = art.Box(std::string("Badge") + Marks[i], object, PanelArt::Middle, L::RowMarkSize, L::OneMarkPlace);
        art.Shape(mark, MarkColors[i], L::RowMarkRadius);
        auto& face = art.Node("Label", mark);
        PanelArt::Rect(face).Stretch();
        art.Caption(face, Marks[i], L::RowMarkTextSize, PanelArt::White).SetBold(true);
        marks[i] = &PanelArt::Rect(mark);
        mark.SetActive(false);
    }
    row.IconJackOfDiamonds = marks[0];
    row.IconQueenOfSpades = marks[1];
    row.IconShootTheMoon = marks[2];
    auto& round = art.Box("RoundScore", object, PanelArt::MiddleRight, L::RoundColumnSize, {L::RoundColumnX, 0});
    row.RoundScore = &art.Caption(round, "0", L::BodySize, PanelArt::White);
    auto& total = art.Box("TotalScore", object, PanelArt::MiddleRight, L::TotalColumnSize, {L::TotalColumnX, 0});
    row.TotalScore = &art.Caption(total, "0", L::BodySize, PanelArt::White);
    total.GetComponent<Engine::Ui::Text>()->SetBold(true);
    return row;
}

// Needed for each panel that has rows from MakeRow. The place for a single mark is the constant
// the marks are built with, so a lone mark stays where it was made; the other two places are for a
// pair.
void PlaceBadges(UiPlayersTablePanel& panel) {
    panel.BadgeOneIconPos = L::OneMarkPlace;
    panel.BadgeTwoIconsPos1 = L::FirstOfTwoMarksPlace;
    panel.BadgeTwoIconsPos2 = L::SecondOfTwoMarksPlace;
}

// The holder stays on once Build has started it, and opening the panel is a matter of switching
// Content. Titles and the close button get their wording here, while the match score and round
// lines start empty for UiScorePanel to fill.
UiScorePanel& MakeScorePanel(PanelArt& art, Engine::GameObject& canvas) {
    auto& holder = art.Node("ScorePanel", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = Backdrop(art, "Content", holder);
    auto& board = art.Box("Background", content, PanelArt::Middle, {L::BoardWidth, L::BoardHeight});
    art.Shape(board, PanelArt::Board, L::BoardRadius, true);
    auto& title = art.Box("Title", board, PanelArt::TopMiddle, {L::BoardWidth, L::ScoreTitleHeight}, {0, L::ScoreTitleY});
    art.Caption(title, Text("score_panel_title"), L::TitleSize, PanelArt::White).SetBold(true);
    auto& goal = art.Box("MatchScore", board, PanelArt::TopMiddle, {L::BoardWidth, L::MatchScoreHeight}, {0, L::MatchScoreY});
    auto& goalText = art.Caption(goal, "", L::BodySize, L::MatchScoreInk);
    auto& roundLine = art.Box("RoundNum", board, PanelArt::TopMiddle, {L::BoardWidth - L::RoundLineInset, L::RoundLineHeight},
                              {0, L::RoundLineY});
    auto& roundText = art.Caption(roundLine, "", L::BodySize, PanelArt::White);
    auto& back = art.MakeButton("Back", board, "<", PanelArt::Secondary, PanelArt::Ink, L::ButtonTextSize);
    // MakeButton knows nothing of the board's layout, so Place sets corner, size and offset
    // afterwards. Back and Forward hang from opposite top corners and keep to the edges if the
    // board's width changes.
    PanelArt::Place(back.Owner(), PanelArt::TopLeft, L::PageButtonSize, L::BackPlace);
    auto& forward = art.MakeButton("Forward", board, ">", PanelArt::Secondary, PanelArt::Ink, L::ButtonTextSize);
    PanelArt::Place(forward.Owner(), PanelArt::TopRight, L::PageButtonSize, L::ForwardPlace);
    auto& close = art.MakeButton("Close", board, Text("button_close"), PanelArt::Accent, PanelArt::OnAccent,
                                 L::ButtonTextSize);
    PanelArt::Place(close.Owner(), PanelArt::BottomMiddle, {L::CloseWidth, L::ButtonHeight}, {0, L::ButtonBottom});

    auto& animation = holder.AddComponent<UiScorePanelAnim>();
    animation.Content = &content;
    animation.ContentCanvasGroup = content.GetComponent<CanvasGroup>();
    animation.Background = &PanelArt::Rect(board);
    auto& panel = holder.AddComponent<UiScorePanel>();
    // Rows are pushed from the top down, so an index in Rows is also the row's position on the
    // board.
    for (int i = 0; i < RowCount; ++i) panel.Rows.push_back(MakeRow(art, board, i));
    PlaceBadges(panel);
    panel.Animation = &animation;
    panel.CloseButton = &close;
    panel.BackButton = &back;
    panel.ForwardButton = &forward;
    panel.MatchScore = &goalText;
    panel.RoundNum = &roundText;
    return panel;
}

// Takes the new-game and score panels by reference because the menu opens them, so both have to be
// built before it.
UiMenuPanel& MakeMenu(PanelArt& art, Engine::GameObject& canvas, UiNewGamePanel& newGame, UiScorePanel& score) {
    auto& bar = art.Node("MenuPanel", canvas, false);
    auto& barRect = PanelArt::Rect(bar);
    // Below the human's hand, clear of the seats along the edges.
    barRect.SetAnchors(PanelArt::BottomMiddle, PanelArt::BottomMiddle);
    barRect.SetPivot(PanelArt::BottomMiddle);
    // The bar is as wide as its buttons plus the gaps between them, one gap fewer than buttons:
    // four buttons would take four widths and three gaps. BarButtons has to match the number shown
    // side by side, or the row stretches or squeezes them.
    barRect.SetSizeDelta({L::BarButtons * L::BarButtonWidth + (L::BarButtons - 1) * L::BarSpacing, L::BarButtonHeight});
    barRect.SetAnchoredPosition({0, L::BarBottom});
    // The footer banner is drawn over the screen's bottom edge: the bar stands on it while it shows.
    auto& aboveFooter = bar.AddComponent<UiToolkit::AboveFooterBanner>();
    // The same distance as in the anchored position above. The two have to agree, or the bar would
    // rest at another height once this component places it.
    aboveFooter.Bottom = L::BarBottom;
    aboveFooter.CanvasRectTransform = &PanelArt::Rect(canvas);
    auto& row = bar.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(L::BarSpacing);
    row.SetChildControlSize(true, true);
    row.SetChildForceExpand(true, true);
    // Fixes the fill and text size for the bar and leaves the ink open; only the sound-off button
    // passes its own, which sets the muted state apart.
    const auto barButton = [&](const char* name, Engine::GameObject& parent, const std::string& caption,
                               Color ink = PanelArt::White) -> Button& {
        return art.MakeButton(name, parent, caption, PanelArt::BarButton, ink, L::BarTextSize);
    };
    auto& newGameButton = barButton("NewGame", bar, Text("menu_new_game"));
    auto& settings = barButton("Settings", bar, Text("menu_settings"));
    auto& scores = barButton("Scores", bar, Text("menu_scores"));
    // Two buttons stand for one switch, each for one state of the sound. Both are children of the
    // bar, so the layout gives room to whichever is active.
    auto& soundOn = barButton("SoundOn", bar, Text("menu_sound_on"));
    auto& soundOff = barButton("SoundOff", bar, Text("menu_sound_off"), L::MutedInk);
    // Out of the layout: the table's own theme button opens themes.
    auto& themes = barButton("Themes", canvas, "");
    // Being a child of the canvas, it takes no slot in the row and isn't switched on along with
    // the bar. The menu still gets a real button to refer to.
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
    // This panel has no Backdrop: nothing dims the table or catches presses around the button, so
    // the cards stay within reach during the pass. The canvas group that Backdrop would have added
    // is put on Content by hand.
    auto& holder = art.Node("PassPanel", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = art.Node("Content", holder, false);
    PanelArt::Rect(content).Stretch();
    content.AddComponent<CanvasGroup>();
    auto& line = art.Box("Text", content, PanelArt::Middle, L::PassLineSize, {0, L::PassLineY});
    auto& text = art.Caption(line, "", L::BodySize, PanelArt::White);
    text.SetBold(true);
    auto& button = art.MakeButton("PassButton", content, "", PanelArt::Accent, PanelArt::OnAccent, L::ButtonTextSize);
    auto& buttonRect = PanelArt::Rect(button.Owner());
    buttonRect.SetSizeDelta({L::PassButtonSize, L::PassButtonSize});
    buttonRect.SetAnchoredPosition({0, L::PassButtonY});
    // A corner radius of half the side turns the square into a circle: a side of 100 gives a
    // radius of 50. Both values come from PassButtonSize, so the shape survives a change of size.
    button.Owner().GetComponent<Image>()->SetCornerRadius(L::PassButtonSize / 2);
    // Each arrow fills the whole button, so the three lie on top of one another and at most one
    // should be active at a time. They start off, and the panel receives one reference for each
    // direction.
    auto arrow = [&](const char* name, const char* glyph) -> Engine::GameObject& {
        auto& object = art.Node(name, button.Owner());
        PanelArt::Rect(object).Stretch();
        art.Caption(object, glyph, L::PassArrowSize, PanelArt::OnAccent).SetBold(true);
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
    // The button has its own switch besides Content: turning Content on brings up the text line
    // alone, and the button follows only when it is activated itself.
    button.Owner().SetActive(false);
    return panel;
}

// The common frame of the two result panels: board, title and the heads of the number columns.
// Rows are left to the callers, which place them from ResultRowsTop. titleText is optional; pass
// it when the title changes at run time, as the end of the game does, and leave it null for a
// fixed one.
Engine::GameObject& MakeBoard(PanelArt& art, Engine::GameObject& content, const std::string& title,
                              Engine::Ui::Text** titleText = nullptr) {
    auto& board = art.Box("Panel", content, PanelArt::Middle, {L::BoardWidth, L::BoardHeight});
    art.Shape(board, PanelArt::Board, L::BoardRadius, true);
    auto& head = art.Box("Title", board, PanelArt::TopMiddle, {L::BoardWidth, L::ResultTitleHeight}, {0, L::ResultTitleY});
    auto& text = art.Caption(head, title, L::TitleSize, PanelArt::White);
    text.SetBold(true);
    if (titleText) *titleText = &text;
    // The strip is as wide as a score row, and the two heads use the rows' own column widths and
    // offsets. That keeps each head above its numbers, so a column should be moved through the
    // shared constants and not here.
    auto& columns = art.Box("Columns", board, PanelArt::TopMiddle, {L::BoardWidth - L::BoardInset, L::ColumnsHeight},
                            {0, L::ColumnsY});
    auto& round = art.Box("Round", columns, PanelArt::MiddleRight, {L::RoundColumnSize.x, L::ColumnsHeight},
                          {L::RoundColumnX, 0});
    art.Caption(round, Text("table_column_round"), L::ColumnHeadSize, L::ColumnHeadInk);
    auto& total = art.Box("Total", columns, PanelArt::MiddleRight, {L::TotalColumnSize.x, L::ColumnsHeight},
                          {L::TotalColumnX, 0});
    art.Caption(total, Text("table_column_total"), L::ColumnHeadSize, L::ColumnHeadInk);
    return board;
}

// Places a button at the common height above its parent's bottom edge, with x counted from the
// middle. The parent need not be the board: the end-game panel passes its full-screen content in
// landscape, and the offsets then count from the screen's edge.
Button& BottomButton(PanelArt& art, Engine::GameObject& board, const std::string& name, const std::string& caption,
                     float x, float width, Color fill = PanelArt::Accent, Color ink = PanelArt::OnAccent) {
    auto& button = art.MakeButton(name, board, caption, fill, ink, L::ButtonTextSize);
    PanelArt::Place(button.Owner(), PanelArt::BottomMiddle, {width, L::ButtonHeight}, {x, L::ButtonBottom});
    return button;
}

// Takes the end-game panel because the round's result leads on to it, so that panel has to exist
// first.
UiEndRoundPanel& MakeEndRoundPanel(PanelArt& art, Engine::GameObject& canvas, UiEndGamePanel& endGame) {
    auto& holder = art.Node("EndRoundPanel", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = Backdrop(art, "Content", holder);
    auto& board = MakeBoard(art, content, Text("end_round_title"));
    auto& placeholder =
        art.Box("BannerPlaceholder", board, PanelArt::BottomMiddle, L::EndRoundBannerSize, {0, L::EndRoundBannerY});
    // One row: Continue stays in the middle while the remove-ads button is off.
    auto& buttons = art.Box("Buttons", board, PanelArt::BottomMiddle, {L::BoardWidth - L::BoardInset, L::ButtonHeight},
                            {0, L::ButtonBottom});
    PanelArt::Rect(buttons).SetPivot(PanelArt::BottomMiddle);
    auto& buttonRow = buttons.AddComponent<HorizontalLayoutGroup>();
    buttonRow.SetSpacing(L::ButtonGap);
    buttonRow.SetChildAlignment(TextAnchor::MiddleCenter);
    buttonRow.SetChildControlSize(true, true);
    // Width isn't expanded, so each button keeps the preferred width set on its LayoutElement and
    // the pair is centred as a group. Expanding it would spread a lone Continue across the row.
    buttonRow.SetChildForceExpand(false, true);
    auto& removeAds = art.MakeButton("RemoveAds", buttons, Text("button_remove_ads"), PanelArt::Secondary,
                                     PanelArt::Ink, L::ButtonTextSize);
    removeAds.Owner().AddComponent<LayoutElement>().SetPreferredWidth(L::RemoveAdsWidth);
    auto& continueButton = art.MakeButton("Continue", buttons, Text("button_continue"), PanelArt::Accent,
                                          PanelArt::OnAccent, L::ButtonTextSize);
    continueButton.Owner().AddComponent<LayoutElement>().SetPreferredWidth(L::ContinueWidth);

    auto& animation = holder.AddComponent<UiEndRoundPanelAnim>();
    auto& rowEnds = holder.AddComponent<UiEndRoundPlayerRowElements>();
    auto& panel = holder.AddComponent<UiEndRoundPanel>();
    // Four lists grow together here: the animation's scale order, the layout elements, the total
    // texts and the rows. Index i has to mean the same row in each, so a row that is added,
    // skipped or moved must be so in all four.
    for (int i = 0; i < RowCount; ++i) {
        auto row = MakeRow(art, board, i, L::ResultRowsTop);
        // Name is a direct child of the row box, so its parent is the row. If MakeRow ever wraps
        // the name in another node, this would pick that wrapper and the animation would scale the
        // wrong object.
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
    // The animation gets the buttons' objects, to bring them in, while the panel below gets the
    // button components, to listen for presses.
    animation.ContinueButton = &continueButton.Owner();
    animation.removeAdsButton = &removeAds.Owner();
    animation.PlayersRowsEndElements = &rowEnds;
    animation.AppearTime = L::EndRoundAppearTime;
    animation.ScaleTime = L::EndRoundRowPopTime;
    animation.ContinueButtonDelay = L::EndRoundContinueDelay;
    panel.Animation = &animation;
    panel.BannerPlaceholder = &PanelArt::Rect(placeholder);
    panel.Continue = &continueButton;
    panel.RemoveAds = &removeAds;
    panel.EndGamePanel = &endGame;
    panel.EndPanelRectTransform = &PanelArt::Rect(board);
    return panel;
}

// Builds the final result for either orientation. Both light effects and the landscape button
// holder are made in each case, so the panel's references are filled whichever way the screen
// lies; only the score button's parent depends on the orientation.
UiEndGamePanel& MakeEndGamePanel(PanelArt& art, Engine::GameObject& canvas, UiScorePanel& score, bool landscape) {
    auto& holder = art.Node("EndGamePanel", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = Backdrop(art, "Content", holder);
    // Both lights are created before the board, which makes them earlier siblings and draws them
    // behind it.
    auto& portraitLight =
        art.Box("LightEffectPortrait", content, PanelArt::Middle, L::PortraitLightSize, L::PortraitLightPlace);
    auto& landscapeLight =
        art.Box("LightEffectLandscape", content, PanelArt::Middle, L::LandscapeLightSize, L::LandscapeLightPlace);
    Engine::Ui::Text* title = nullptr;
    // The title starts empty because its wording depends on the outcome. MakeBoard writes the
    // text's address into title, which is passed on to the panel further down.
    auto& board = MakeBoard(art, content, "", &title);
    // Shape gives each light the Image that the panel's two LightEffect references fetch below;
    // without this step those lookups would have nothing to find.
    for (auto* light : {&portraitLight, &landscapeLight}) art.Shape(*light, L::LightColor, L::LightRadius);
    auto& playAgain = BottomButton(art, board, "PlayAgain", Text("button_play_again"), L::PlayAgainX, L::PlayAgainWidth);
    // In landscape the button goes onto its holder beside the board: it lies off the sliding board, which
    // would otherwise carry it on past the holder.
    auto& scores = BottomButton(art, landscape ? content : board, "ScoreButton", Text("menu_scores"), L::ScoreButtonX,
                                L::ScoreButtonWidth, PanelArt::Secondary, PanelArt::Ink);
    auto& share = BottomButton(art, board, "Share", Text("button_share"), L::ShareX, L::ShareWidth,
                               PanelArt::Secondary, PanelArt::Ink);
    // Replaces the position that BottomButton has just set: the button keeps its bottom-middle
    // anchor, width and height but moves to the centre line at ShareY, out of the row with the
    // other buttons.
    PanelArt::Rect(share.Owner()).SetAnchoredPosition({0, L::ShareY});
    auto& icon = art.Box("AppIcon", share.Owner(), PanelArt::MiddleLeft, L::AppIconSize, {L::AppIconX, 0});
    // A plain white shape that marks the icon's place and rounding; its image goes to the panel as
    // appIcon, so a picture can be put in later.
    auto& iconImage = art.Shape(icon, PanelArt::White, L::AppIconRadius);
    // Shown while the app's configuration offers sharing.
    if (!SharingProvider::IsEnabled()) share.Owner().SetActive(false);
    // Beside the board, clear of the side hands.
    auto& holderLandscape =
        art.Box("ExternalScoreButtonLandscape", content, PanelArt::Middle, {L::LandscapeScoreButtonWidth, L::ButtonHeight},
                {L::BoardWidth / 2 + L::LandscapeScoreButtonGap, 0});
    // With the pivot on the left edge, the x offset is where the holder begins. For a board 800
    // wide and a gap of 20 it starts at 420, 20 past the board's edge at 400; a centred pivot
    // would push half its width back over the board.
    PanelArt::Rect(holderLandscape).SetPivot(PanelArt::MiddleLeft);

    auto& panel = holder.AddComponent<UiEndGamePanel>();
    for (int i = 0; i < RowCount; ++i) panel.Rows.push_back(MakeRow(art, board, i, L::ResultRowsTop));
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

// One seat's layout, as listed in Build and used by MakePlate.
struct PlatePlace {
    HeartsLogic::PlayerSeatType seat;
    // Serves as the point on the canvas and as the plate's own pivot, so position is the distance
    // between matching points of the two.
    Vec2 anchor;
    // Counted from the anchor with y upwards and x to the right: a plate on the top edge needs a
    // negative y, one on the right edge a negative x.
    Vec2 position;
    Vec2 showOffset;  // the body's rest while the round's taken cards lie in the hand area
};

// A seat's name plate: name and round points on a rounded body, the badge marks above it (on the body,
// so that they slide with it) and the heart burst over the points.
UiPlayerBadge& MakePlate(PanelArt& art, Engine::GameObject& canvas, const PlatePlace& place) {
    // Looked up by the seat's integer value, so the order has to follow the enum: the name at
    // index 2, for instance, goes to the seat whose value is 2.
    static constexpr const char* Names[] = {"PlayerBadge South", "PlayerBadge West", "PlayerBadge North",
                                            "PlayerBadge East"};
    auto& plate = art.Box(Names[static_cast<int>(place.seat)], canvas, place.anchor, {L::PlateWidth, L::PlateHeight},
                          place.position);
    // Switched off before any component is added, so that the badge doesn't start with empty
    // references. Build turns the plate on when it is complete.
    plate.SetActive(false);
    auto& body = art.Node("Background", plate);
    PanelArt::Rect(body).Stretch();
    // Half the height as radius makes both ends of the plate half circles.
    art.Shape(body, L::PlateFill, L::PlateHeight / 2);
    auto& name = art.Box("Name", body, PanelArt::MiddleLeft, {L::PlateWidth - L::PlateNameRoom, L::PlateHeight},
                         {L::PlateNameX, 0});
    auto& nameText = art.Caption(name, "", L::PlateNameSize, PanelArt::White, TextAnchor::MiddleLeft);
    nameText.SetRichTextEnabled(false);  // a seat name shows as typed
    // The name takes the rename tap.
    auto& nameChange = name.AddComponent<Button>();
    // The clear shape is invisible but still takes presses, so the whole name box reacts and not
    // just the letters.
    nameChange.SetTargetGraphic(&art.Shape(name, PanelArt::Clear, 0, true));
    auto& scores = art.Box("Scores", body, PanelArt::MiddleRight, {L::PlateScoresWidth, L::PlateHeight},
                           {L::PlateScoresX, 0});
    auto& scoresText = art.Caption(scores, "0", L::PlateScoresSize, L::PlateScoresInk);
    scoresText.SetBold(true);

    auto& badge = plate.AddComponent<UiPlayerBadge>();
    // The order is queen, jack, moon, from left to right on the plate. The icons array and the
    // three badge assignments at the end follow it, so all of them have to change together.
    static constexpr std::array<const char*, 3> Marks{"Q", "J", "M"};
    static constexpr std::array<Color, Marks.size()> MarkColors{L::QueenColor, L::JackColor, L::MoonColor};
    std::array<UiPlayerBadgeIconAnim*, Marks.size()> icons{};
    for (int i = 0; i < static_cast<int>(Marks.size()); ++i) {
        // Icons stand side by side, one IconStep apart: the queen at IconX, the jack one step
        // further, the moon two.
        auto& holder = art.Box(std::string("Icon") + Marks[i], body, PanelArt::TopLeft, L::IconSize,
                               {L::IconX + L::IconStep * i, L::IconY});
        // The pop fades the icon's own image from clear to white: a white rim round the coloured mark.
        auto& icon = art.Node("Icon", holder);
        PanelArt::Rect(icon).Stretch();
        art.Shape(icon, PanelArt::White, L::IconRadius);
        auto& mark = art.Node("Mark", icon);
        PanelArt::Rect(mark).Stretch(L::IconRim, L::IconRim, L::IconRim, L::IconRim);
        // The mark is inset by the rim on all sides and its radius shrinks by the same amount,
        // which keeps the rim equally wide round the corners: a radius of 20 with a rim of 3
        // leaves 17.
        art.Shape(mark, MarkColors[i], L::IconRadius - L::IconRim);
        auto& face = art.Node("Label", mark);
        PanelArt::Rect(face).Stretch();
        art.Caption(face, Marks[i], L::IconTextSize, PanelArt::White).SetBold(true);
        icon.SetActive(false);
        // The animation sits on the holder, which stays active, and not on the icon, which starts
        // off. On the icon itself it would be inactive along with it and couldn't run to bring it
        // up.
        auto& anim = holder.AddComponent<UiPlayerBadgeIconAnim>();
        anim.Icon = &PanelArt::Rect(icon);
        icons[static_cast<size_t>(i)] = &anim;
    }
    auto& burst = art.Box("HeartAnim", scores, PanelArt::Middle, L::BurstSize);
    auto& centre = art.Box("CenterHeart", burst, PanelArt::Middle, L::BurstSize);
    // The centre heart is hidden by a zero alpha and stays active, so showing it means raising the
    // group's alpha. The flying hearts below are hidden the other way, by being inactive.
    centre.AddComponent<CanvasGroup>().SetAlpha(0);
    art.Caption(centre, "\u2665", L::BurstHeartSize, L::HeartColor);
    auto& hearts = burst.AddComponent<UiPlayerBadgeHeartAnim>();
    // The hearts are made once and kept in a list for reuse, stacked at the burst's centre.
    // FlyingHeartCount thus sets how many the animation has at hand.
    for (int i = 0; i < L::FlyingHeartCount; ++i) {
        auto& heart = art.Box("FlyingHeart" + std::to_string(i), burst, PanelArt::Middle, L::FlyingHeartSize);
        art.Shape(heart, L::HeartColor, L::FlyingHeartRadius);
        heart.SetActive(false);
        hearts.FlyingHearts.emplace_back(&PanelArt::Rect(heart));
    }
    hearts.CenterHeart = &PanelArt::Rect(centre);
    hearts.CenterHeartCanvasGroup = centre.GetComponent<CanvasGroup>();
    // The same text that the badge writes its points to, so the burst and the badge act on one
    // number.
    hearts.Score = &scoresText;

    badge.SeatType = place.seat;
    // The sliding part is the body and not the plate: name, points, icons and burst are its
    // children and move along, while the plate keeps its place on the canvas as the point to
    // return to.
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

// The order of the calls matters: the score panel comes before the end-game panel and the menu,
// and the end-game panel before the end-round one, because each is passed to the later. The
// returned parts are plain pointers to components under the canvas, so they are of use only as
// long as those objects live.
GamePanelsArt::Parts GamePanelsArt::Build(PanelArt& art, Engine::GameObject& canvas, bool landscape) {
    Parts parts;
    auto& score = MakeScorePanel(art, canvas);
    auto& newGamePopup = MakePopup(art, canvas, "NewGamePanel", "popup_new_game_title", "popup_new_game_message");
    // The question's own component shares the holder with the sliding popup and gets the same two
    // buttons: the popup does the sliding, this panel supplies what the answers mean.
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
    const float southShow = landscape ? L::LandscapePlateShowSouth : L::PlateShowSouth;
    // The offsets differ by orientation only for South and North; the side plates use
    // PlateShowSide in both.
    const float northShow = landscape ? L::LandscapePlateShowNorth : L::PlateShowNorth;
    // In landscape South's anchor x is also its pivot, so part of the plate lies right of that
    // point. With a width of 200, a span start of 0.25 and a gap of 10, 150 lie to the right; the
    // offset is -(150 + 10) = -160 and the right edge ends at -10, just the gap before the span.
    const PlatePlace places[] = {
        landscape ? PlatePlace{PlayerSeatType::South, {TableLook::LandscapeSouthSpanMin, 0},
                               // the plate's pivot is its anchor: its right edge ends the gap before the span
                               {-(L::PlateWidth * (1 - TableLook::LandscapeSouthSpanMin) + L::LandscapePlateSouthGap),
                                L::LandscapePlateSouthY},
                               {0, southShow}}
                  : PlatePlace{PlayerSeatType::South, PanelArt::BottomMiddle, {0, L::PlateSouthY}, {0, southShow}},
        {PlayerSeatType::West, PanelArt::MiddleLeft, {L::PlateSideX, L::PlateSideY}, {L::PlateShowSide, 0}},
        {PlayerSeatType::North, PanelArt::TopMiddle, {0, -L::PlateNorthY}, {0, -northShow}},
        {PlayerSeatType::East, PanelArt::MiddleRight, {-L::PlateSideX, L::PlateSideY}, {-L::PlateShowSide, 0}}};
    for (const PlatePlace& place : places) {
        auto& plate = MakePlate(art, canvas, place);
        // Each plate goes to the very bottom, beneath those placed before it, so the drawing order
        // is the reverse of the list. The Badges list keeps the order of places: South, West,
        // North, East.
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
    // The plates follow the panels and the menu, as the last objects to be started; from here on
    // components may already have run, so a reference set later could come too late.
    for (UiPlayerBadge* plate : parts.Badges) plate->Owner().SetActive(true);
    parts.Pass = &pass;
    parts.EndRound = &endRound;
    parts.EndGame = &endGame;
    parts.Menu = &menu;
    parts.NewGame = &newGame;
    parts.Quit = &quit;
    parts.Score = &score;
    return parts;
}

// Call it once after Build, with the same landscape value. It appends to the lists without
// clearing them, so a second call would enter the plates twice. The view gets only the pass and
// end-round panels here; the end-game panel is reached through the latter.
void GamePanelsArt::Connect(const Parts& parts, GameView& view, bool landscape) {
    view.PassPanel = parts.Pass;
    view.EndRoundPanel = parts.EndRound;
    // The screen keeps its orientation; the other layout has no plates. The deal and the round-end
    // display slide the same plates.
    const auto fill = [&](auto& portrait, auto& landscapeList) {
        // The parameters are generic because the three owners need not use the same list type; it
        // is enough that a list can take a badge pointer.
        auto& plates = landscape ? landscapeList : portrait;
        for (UiPlayerBadge* plate : parts.Badges) plates.emplace_back(plate);
    };
    fill(view.PortraitBadges, view.LandscapetBadges);
    // Both animations are optional and skipped when null. They have to be set on the view before
    // this call, or their lists stay without plates.
    if (auto* shuffle = view.Shuffle) fill(shuffle->PortraitBadges, shuffle->LandscapetBadges);
    if (auto* endRoundAnim = view.EndRound) fill(endRoundAnim->PortraitBadges, endRoundAnim->LandscapetBadges);
}

}  // namespace Hearts
