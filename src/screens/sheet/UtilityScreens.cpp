/*
 * Builds the sheet's names, rules, statistics, legal and sell-data screens in code, along with the
 * rename popup and the notice and question dialogs. Build runs the makers in order and returns
 * pointers to the results in Parts. Small helpers draw the shared pieces (rows, labels, values,
 * switches, modals, button pairs), and each maker stores the addresses of the pieces it gets in
 * the fields of its screen or popup, which is how those classes later reach their widgets. The
 * popup and dialogs are assembled under inactive holders, and Build activates these only once
 * their fields are filled. Sizes, offsets and text limits come from SheetLook.
 */
#include "screens/sheet/UtilityScreens.h"

#include <array>
#include <string>

#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "screens/dialogs/QVLibWrapperPopupQuestion.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "screens/dialogs/QVLibWrapperUtils.h"
#include "screens/dialogs/UiQVLibWrapperPopupFake.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/dialogs/UiQVLibWrapperPopupFakeCanvas.h"
#include "screens/dialogs/UiQVLibWrapperPopupQuestionFake.h"
#include "screens/panels/UiPopupChangePlayerName.h"
#include "screens/sheet/SheetLook.h"
#include "screens/sheet/UiUtilityAcceptSellPersonalDataUS.h"
#include "screens/sheet/UiUtilityLegal.h"
#include "screens/sheet/UiUtilityPlayersNames.h"
#include "screens/sheet/UiUtilityRules.h"
#include "screens/sheet/UiUtilityStatistics.h"
#include "ui_toolkit/Widgets/UiToggleAnimation.h"

namespace Hearts {

using namespace Engine::Ui;

namespace L = SheetLook;

namespace {

// Resolves the key at once, so a caption made from it keeps the wording it had at build time.
// Within this namespace the bare name Text means this function and hides the toolkit's type, which
// therefore has to be written out as Engine::Ui::Text.
std::string Text(const char* key) {
    return Tarrow::LocalizationString{key}.ToString();
}

Engine::GameObject& BodyOf(const UiUtilsBody& screen) {
    // There is no null check here, so the screen must already have its BodyContent set. The makers
    // call this only after AddScreen has returned.
    return screen.BodyContent->Owner();
}

// A full-width strip of a screen, counted from its top.
Engine::GameObject& Row(PanelArt& art, Engine::GameObject& parent, const std::string& name, int index,
                        float height = L::RowHeight) {
    // The step between strips is RowHeight plus RowGap whatever `height` is passed. With a row
    // height of 80 and a gap of 10, index 2 would sit 180 below the top margin. A custom height
    // changes the strip itself, not where the next one starts, so it has to be chosen with that
    // step in mind.
    auto& row = art.Box(name, parent, PanelArt::TopMiddle, {L::RowWidth, height},
                        {0, -L::TopMargin - static_cast<float>(index) * (L::RowHeight + L::RowGap)});
    art.Shape(row, L::RowFill, L::RowRadius);
    return row;
}

Engine::Ui::Text& RowLabel(PanelArt& art, Engine::GameObject& row, const std::string& text,
                           float width = L::RowLabelWidth) {
    auto& object = art.Box("Label", row, PanelArt::MiddleLeft, {width, L::RowHeight}, {L::RowLabelX, 0});
    auto& label = art.Caption(object, text, L::LabelSize, PanelArt::Ink, TextAnchor::MiddleLeft);
    // A long translation shrinks towards LabelMinSize instead of spilling out of its box;
    // LabelSize is the upper limit.
    label.SetAutoSize(true, L::LabelMinSize, L::LabelSize);
    return label;
}

Engine::Ui::Text& RowValue(PanelArt& art, Engine::GameObject& row, float width = L::RowValueWidth) {
    auto& object = art.Box("Value", row, PanelArt::MiddleRight, {width, L::RowHeight}, {L::RowValueX, 0});
    // Starts empty. The caller stores the returned text in a field of its screen, and the screen
    // supplies the content.
    auto& value = art.Caption(object, "", L::ValueSize, PanelArt::Ink, TextAnchor::MiddleRight);
    value.SetBold(true);
    return value;
}

// An on-off switch at the right of a row: a track that takes the press and a sliding knob.
UiToolkit::UiToggleAnimation& Switch(PanelArt& art, Engine::GameObject& row) {
    auto& object = art.Box("Switch", row, PanelArt::MiddleRight, L::TrackSize, {L::TrackX, 0});
    auto& track = art.Shape(object, L::SwitchOff, L::TrackRadius, true);
    auto& toggle = object.AddComponent<Toggle>();
    // The toggle is set to off without notifying, which matches the knob's starting place at the
    // left end and the track's off colour. Changing one of the three means changing the others.
    toggle.SetIsOnWithoutNotify(false);
    auto& knob = art.Box("Marker", object, PanelArt::Middle, L::MarkerSize, {-L::MarkerTravel, 0});
    art.Shape(knob, PanelArt::White, L::MarkerRadius);
    auto& animation = object.AddComponent<UiToolkit::UiToggleAnimation>();
    animation.Marker = &PanelArt::Rect(knob);
    // The two ends lie evenly about the middle of the track: with a travel of 20 the knob goes
    // from -20 to 20, a distance of 40.
    animation.MarkerPosOff = {-L::MarkerTravel, 0};
    animation.MarkerPosOn = {L::MarkerTravel, 0};
    animation.Background = &track;
    animation.BackgroundColorOff = L::SwitchOff;
    animation.BackgroundColorOn = PanelArt::Accent;
    // The toggle is handed over last, when the marker, both positions and both colours are in
    // place, so the animation never has a toggle while half set up.
    animation.SetToggle(&toggle);
    return animation;
}

// A dim backdrop over everything with a rounded panel in the middle; the content starts inactive.
struct Modal {
    // Holder carries the popup's component, Content is the part that gets shown and hidden, and
    // Panel is the parent for the title, fields and buttons.
    Engine::GameObject* Holder;
    Engine::GameObject* Content;
    Engine::GameObject* Panel;
};

Modal MakeModal(PanelArt& art, Engine::GameObject& canvas, const std::string& name, float height) {
    // The holder is created inactive as well, so a component added to it stays dormant while its
    // fields are being filled. Build activates the holder at the end, and from then on Content
    // alone decides whether the modal is visible.
    auto& holder = art.Node(name, canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = art.Node("Content", holder, false);
    PanelArt::Rect(content).Stretch();
    content.AddComponent<CanvasGroup>();
    // The backdrop takes presses itself, so a press beside the panel does not reach the screens
    // underneath.
    art.Shape(content, PanelArt::Dim, 0, true);
    auto& panel = art.Box("Background", content, PanelArt::Middle, {L::DialogWidth, height});
    art.Shape(panel, PanelArt::Sheet, L::DialogRadius, true);
    return {&holder, &content, &panel};
}

std::array<Button*, 2> ButtonPair(PanelArt& art, Engine::GameObject& panel, const std::string& left,
                                  const std::string& right) {
    auto& buttons = art.Box("Buttons", panel, PanelArt::BottomMiddle, {L::DialogWidth - L::ButtonsInset, L::ButtonHeight},
                            {0, L::ButtonsY});
    auto& row = buttons.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(L::ButtonGap);
    row.SetChildControlSize(true, true);
    row.SetChildForceExpand(true, true);
    // Creation order sets the places in the layout group: Cancel on the left, OK on the right. The
    // returned array has the same order, and callers unpack it as `[cancel, ok]`, so swapping the
    // two here would silently swap their roles.
    auto& first = art.MakeButton("Cancel", buttons, left, PanelArt::Secondary, PanelArt::Ink, L::ButtonTextSize);
    auto& second = art.MakeButton("Ok", buttons, right, PanelArt::Accent, PanelArt::OnAccent, L::ButtonTextSize);
    return {&first, &second};
}

Engine::Ui::Text* CaptionOf(Button& button) {
    // The `true` lets the search include inactive objects. It is needed because the dialogs are
    // still switched off when their captions are looked up.
    return button.Owner().GetComponentInChildren<Engine::Ui::Text>(true);
}

// Builds the popup on the panels' canvas. Its title is left empty here because the wording depends
// on the seat being renamed; the popup gets one title for each of the four seats.
UiPopupChangePlayerName& MakeRenamePopup(PanelArt& art, Engine::GameObject& canvas) {
    auto modal = MakeModal(art, canvas, "PopupChangePlayerName", L::DialogHeight);
    auto& panel = *modal.Panel;
    auto& title = art.Box("Title", panel, PanelArt::TopMiddle, {L::DialogWidth - L::DialogTitleInset, L::DialogTitleHeight},
                          {0, L::RenameTitleY});
    auto& titleText = art.Caption(title, "", L::DialogTitleSize, PanelArt::Ink);
    titleText.SetBold(true);
    titleText.SetAutoSize(true, L::DialogTitleMinSize, L::DialogTitleSize);
    auto& field =
        art.Box("Name", panel, PanelArt::Middle, {L::DialogWidth - L::FieldInset, L::FieldHeight}, {0, L::FieldY});
    art.Shape(field, PanelArt::White, L::FieldRadius, true);
    auto& input = field.AddComponent<InputField>();
    input.SetCharacterLimit(L::NameCharacterLimit);
    auto& typed = art.Node("Text", field);
    // The padding goes on the left and right only, so typed text keeps clear of the rounded ends
    // and still has the field's full height.
    PanelArt::Rect(typed).Stretch(L::FieldPadding, 0, L::FieldPadding, 0);
    auto& typedText = art.Caption(typed, "", L::TypedSize, PanelArt::Ink, TextAnchor::MiddleLeft);
    // Shown as typed: a tag in a name is part of the name.
    typedText.SetRichTextEnabled(false);
    typedText.SetWrap(false);
    input.SetTextComponent(&typedText);
    auto [cancel, ok] = ButtonPair(art, panel, Text("button_cancel"), Text("misc_ok"));

    // The component goes on the holder, not on Content, so it stays active while the popup is
    // hidden.
    auto& popup = modal.Holder->AddComponent<UiPopupChangePlayerName>();
    popup.Content = modal.Content;
    popup.ContentCanvasGroup = modal.Content->GetComponent<CanvasGroup>();
    popup.Background = &PanelArt::Rect(panel);
    popup.Title = &titleText;
    popup.Ok = ok;
    popup.Cancel = cancel;
    popup.Name = &input;
    // These take localization keys rather than finished strings, unlike the captions made with
    // Text().
    popup.TitleSouth = {"rename_title_south"};
    popup.TitleWest = {"rename_title_west"};
    popup.TitleNorth = {"rename_title_north"};
    popup.TitleEast = {"rename_title_east"};
    return popup;
}

// Its texts and OK button; the question adds Cancel.
template <class Fake>
Fake& MakeFake(PanelArt& art, Engine::GameObject& canvas, const char* name, Button** cancelButton) {
    // One body serves both dialog types, so `Fake` must offer the fields assigned below under
    // these same names. Cancel is not among them: the caller receives that button through
    // `cancelButton` and attaches it itself.
    auto modal = MakeModal(art, canvas, name, L::DialogHeight);
    auto& panel = *modal.Panel;
    auto& title = art.Box("Title", panel, PanelArt::TopMiddle, {L::DialogWidth - L::DialogTitleInset, L::DialogTitleHeight},
                          {0, L::DialogTitleY});
    auto& titleText = art.Caption(title, "", L::DialogTitleSize, PanelArt::Ink);
    titleText.SetBold(true);
    titleText.SetAutoSize(true, L::DialogTitleMinSize, L::DialogTitleSize);
    auto& message = art.Box("Message", panel, PanelArt::Middle, {L::DialogWidth - L::MessageInset, L::MessageHeight},
                            {0, L::MessageY});
    auto& messageText = art.Caption(message, "", L::MessageSize, PanelArt::Ink);
    messageText.SetWrap(true);
    messageText.SetAutoSize(true, L::MessageMinSize, L::MessageSize);
    // Both buttons are always made, with empty captions. Passing null for `cancelButton`, as the
    // notice does, switches Cancel off; the question passes a pointer and keeps it.
    auto [cancel, ok] = ButtonPair(art, panel, "", "");
    if (cancelButton)
        *cancelButton = cancel;
    else
        cancel->Owner().SetActive(false);

    auto& fake = modal.Holder->AddComponent<Fake>();
    fake.Content = modal.Content;
    fake.Title = &titleText;
    fake.Text = &messageText;
    fake.ButtonOk = ok;
    // The caption is kept next to its button because the dialog's wording is not known yet at
    // build time.
    fake.ButtonOkText = CaptionOf(*ok);
    fake.TitleBand = L::DialogTitleHeight;
    return fake;
}

// A canvas of its own over every other one (the mini store's too), scaled as the panels' canvas is.
Engine::GameObject& MakeFakeCanvas(PanelArt& art, const Engine::GameObject& panels) {
    auto& canvas = art.world.CreateObject("QVLibWrapperPopupFakeCanvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Engine::Ui::Canvas>().SetSortingOrder(L::FakeDialogsCanvasOrder);
    // The scaler settings are copied so that the same SheetLook sizes come out equal on both
    // canvases. If the panels' canvas has no scaler, this one gets none either.
    if (const auto* model = panels.GetComponent<Engine::Ui::CanvasScaler>()) {
        auto& scaler = canvas.AddComponent<Engine::Ui::CanvasScaler>();
        scaler.SetReferenceResolution(model->ReferenceResolution());
        scaler.SetMatchWidthOrHeight(model->MatchWidthOrHeight());
    }
    canvas.AddComponent<UiQVLibWrapperPopupFakeCanvas>();
    return canvas;
}

UiUtilityPlayersNames& MakeNames(PanelArt& art, const UtilitySheet::Parts& sheet, UiPopupChangePlayerName& popup) {
    auto& screen = UtilitySheet::AddScreen<UiUtilityPlayersNames>(art, sheet, "UiUtilityPlayersNames",
                                                                  "names_title");
    auto& body = BodyOf(screen);
    using HeartsLogic::PlayerSeatType;
    struct Seat {
        const char* Key;
        Engine::Handle<Button>* ButtonSlot;
        Engine::Handle<Engine::Ui::Text>* NameSlot;
    };
    // Each entry ties a seat's key to the two screen fields it fills, so the loop needs no case
    // for each seat. The order here is the order of the rows: south, west, north, east from the
    // top.
    const Seat seats[] = {{"seat_south", &screen.SouthPlayer, &screen.SouthPlayerName},
                          {"seat_west", &screen.WestPlayer, &screen.WestPlayerName},
                          {"seat_north", &screen.NorthPlayer, &screen.NorthPlayerName},
                          {"seat_east", &screen.EastPlayer, &screen.EastPlayerName}};
    int index = 0;
    for (const Seat& seat : seats) {
        auto& row = Row(art, body, std::string("Row ") + seat.Key, index++);
        auto& button = row.AddComponent<Button>();
        button.SetTargetGraphic(row.GetComponent<Image>());
        // Row draws its strip without asking for presses. The button covers the whole strip, so
        // the image has to be made a press target or the row would not react.
        row.GetComponent<Image>()->SetRaycastTarget(true);
        RowLabel(art, row, Text(seat.Key), L::SeatLabelWidth).SetBold(true);
        auto& name = RowValue(art, row, L::SeatNameWidth);
        // Names are typed by the player, so they are shown literally, as in the rename field. They
        // stay on one line and shrink to NameMinSize when long.
        name.SetRichTextEnabled(false);
        name.SetWrap(false);
        name.SetAutoSize(true, L::NameMinSize, L::ValueSize);
        *seat.ButtonSlot = &button;
        *seat.NameSlot = &name;
    }
    // The screen keeps a pointer to the popup, which is why Build has to make the popup first.
    screen.PopupChangePlayersName = &popup;
    return screen;
}

UiUtilityRules& MakeRules(PanelArt& art, const UtilitySheet::Parts& sheet) {
    auto& screen = UtilitySheet::AddScreen<UiUtilityRules>(art, sheet, "UiUtilityRules", "rules_title");
    auto& text = art.Node("RulesText", BodyOf(screen));
    // The text fills the whole body apart from its insets. No scroll area is made here, so the
    // rules have to fit: they wrap, then shrink from RulesTextSize towards RulesMinSize.
    PanelArt::Rect(text).Stretch(L::RulesInset, L::RulesInset, L::RulesInset, L::RulesTopInset);
    auto& rules = art.Caption(text, Text("rules_text"), L::RulesTextSize, PanelArt::Ink, TextAnchor::UpperLeft);
    rules.SetWrap(true);
    rules.SetAutoSize(true, L::RulesMinSize, L::RulesTextSize);
    return screen;
}

UiUtilityStatistics& MakeStatistics(PanelArt& art, const UtilitySheet::Parts& sheet) {
    // This screen asks for a text button in the header. A press on it reaches the top screen
    // through the switcher, which raises that screen's OnControlPress.
    auto& screen = UtilitySheet::AddScreen<UiUtilityStatistics>(art, sheet, "UiUtilityStatistics",
                                                                "stats_title", UtilsHeaderControlType::Button,
                                                                "stats_clear");
    auto& body = BodyOf(screen);
    struct Line {
        const char* Key;
        Engine::Handle<Engine::Ui::Text>* Slot;
    };
    // The order of the table is the order on screen, and adding a figure takes one more entry plus
    // its field. The eleventh line has index 10, so it starts ten steps of RowHeight plus RowGap
    // below the top margin; a longer list needs the room for that.
    const Line lines[] = {{"stats_games_played", &screen.GamesPlayed},
                          {"stats_games_won", &screen.GamesWon},
                          {"stats_games_lost", &screen.GamesLost},
                          {"stats_average_game_score", &screen.AverageGameScore},
                          {"stats_best_game_score", &screen.BestGameScore},
                          {"stats_hands_played", &screen.HandsPlayed},
                          {"stats_shoot_the_moon", &screen.ShootTheMoon},
                          {"stats_collected_queen_of_spades", &screen.CollectedQueenOfSpades},
                          {"stats_gave_queen_of_spades", &screen.GaveQueenOfSpades},
                          {"stats_hearts_collected", &screen.HeartsCollected},
                          {"stats_average_hand_score", &screen.AverageHandScore}};
    int index = 0;
    for (const Line& line : lines) {
        auto& row = Row(art, body, line.Key, index++, L::StatisticsRowHeight);
        RowLabel(art, row, Text(line.Key));
        *line.Slot = &RowValue(art, row);
    }
    // The question sits on the screen's own object and holds keys for its texts. The screen gets a
    // pointer to it, so that clearing can be confirmed first.
    auto& question = screen.Owner().AddComponent<QVLibWrapperPopupQuestion>();
    question.Title = {"stats_clear_title"};
    question.Text = {"stats_clear_message"};
    question.ButtonTextOk = {"misc_ok"};
    question.ButtonTextCancel = {"button_cancel"};
    screen.PopupClearConfirmation = &question;
    return screen;
}

Ui::UiUtilityLegal& MakeLegal(PanelArt& art, const UtilitySheet::Parts& sheet) {
    auto& screen = UtilitySheet::AddScreen<Ui::UiUtilityLegal>(art, sheet, "UiUtilityLegal", "legal_title");
    auto& body = BodyOf(screen);
    // Makes a strip that works as one large button with an arrow at its right. The index is passed
    // by hand, so each row of this screen needs its own number: the links use 0 and 1 and the
    // switch below uses 2. A repeated number would put two strips in the same place.
    auto link = [&](const char* name, const char* key, int index) -> Button& {
        auto& row = Row(art, body, name, index);
        auto& button = row.AddComponent<Button>();
        button.SetTargetGraphic(row.GetComponent<Image>());
        row.GetComponent<Image>()->SetRaycastTarget(true);
        RowLabel(art, row, Text(key));
        auto& arrow = art.Box("Arrow", row, PanelArt::MiddleRight, L::LinkArrowSize, {L::LinkArrowX, 0});
        art.Caption(arrow, ">", L::LinkArrowTextSize, PanelArt::Ink).SetBold(true);
        return button;
    };
    screen._termsButton = &link("Terms", "legal_terms", 0);
    screen._policyButton = &link("Policy", "legal_privacy", 1);
    auto& adsRow = Row(art, body, "TargetedAds", 2);
    RowLabel(art, adsRow, Text("legal_targeted_ads"));
    // This screen receives the animation component, not the bare Toggle; both live on the switch's
    // object.
    screen._targetedAdsToggle = &Switch(art, adsRow);
    return screen;
}

UiUtilityAcceptSellPersonalDataUS& MakeSellData(PanelArt& art, const UtilitySheet::Parts& sheet) {
    auto& screen = UtilitySheet::AddScreen<UiUtilityAcceptSellPersonalDataUS>(art, sheet,
                                                                              "UiUtilityAcceptSellPersonalDataUS",
                                                                              "sell_data_title");
    auto& body = BodyOf(screen);
    auto& row = Row(art, body, "DontSellMyData", 0, L::SellDataRowHeight);
    RowLabel(art, row, Text("sell_data_switch"));
    auto& animation = Switch(art, row);
    // Switch returns the animation, and the Toggle was added to the same object, so it can be
    // fetched from there. The screen keeps both.
    screen.DontSellMyData = animation.Owner().GetComponent<Toggle>();
    screen.ToggleAnimation = &animation;
    auto& note = art.Box("Note", body, PanelArt::TopMiddle, {L::RowWidth, L::NoteHeight},
                         {0, -L::TopMargin - L::RowHeight - L::NoteGap});
    art.Caption(note, Text("sell_data_message"), L::NoteTextSize, PanelArt::Ink, TextAnchor::UpperLeft).SetWrap(true);
    return screen;
}

}  // namespace

QVLibWrapperUtils& UtilityScreens::BuildUtils(Engine::GameObject& holder) {
    // English, as the failure notice has always read.
    auto& contactFailure = holder.AddComponent<QVLibWrapperPopup>();
    contactFailure.Title = {"misc_error"};
    contactFailure.Text = {std::string(UiUtilitySettings::ContactErrorMessage)};
    contactFailure.ButtonTextOk = {"misc_ok"};
    // The popup is made before the utilities because they hold a pointer to it. Both go on the
    // given holder, which in Build is the dialogs' canvas.
    auto& utils = holder.AddComponent<QVLibWrapperUtils>();
    utils.PopupContactUsFail = &contactFailure;
    return utils;
}

UtilityScreens::Parts UtilityScreens::Build(PanelArt& art, Engine::GameObject& canvas,
                                            const UtilitySheet::Parts& sheet) {
    // Parts holds plain pointers; the objects themselves belong to the scene, so a pointer is good
    // only as long as its object exists.
    Parts parts;
    // Over the sheet: the popup opens over the names screen, the dialog over everything.
    auto& rename = MakeRenamePopup(art, canvas);
    parts.Names = &MakeNames(art, sheet, rename);
    parts.Rules = &MakeRules(art, sheet);
    parts.Statistics = &MakeStatistics(art, sheet);
    parts.Legal = &MakeLegal(art, sheet);
    parts.SellData = &MakeSellData(art, sheet);
    parts.Rename = &rename;
    // The dialogs get a canvas of their own, so their place above the panels comes from its
    // sorting order and not from the order of creation here.
    auto& fakes = MakeFakeCanvas(art, canvas);
    parts.Notice = &MakeFake<UiQVLibWrapperPopupFake>(art, fakes, "UiQVLibWrapperPopupFake", nullptr);
    Button* cancel = nullptr;
    parts.Question = &MakeFake<UiQVLibWrapperPopupQuestionFake>(art, fakes, "UiQVLibWrapperPopupQuestionFake", &cancel);
    // MakeFake has filled `cancel` by now, so it can be used without a check. Passing null in the
    // call above would make the next line fail.
    parts.Question->ButtonCancel = cancel;
    parts.Question->ButtonCancelText = CaptionOf(*cancel);
    parts.Utils = &BuildUtils(fakes);
    // Activated last, once the popup and both dialogs are fully wired. Only the holders are
    // switched on; each Content stays inactive, so nothing appears on screen yet.
    rename.Owner().SetActive(true);
    parts.Notice->Owner().SetActive(true);
    parts.Question->Owner().SetActive(true);
    return parts;
}

}  // namespace Hearts
