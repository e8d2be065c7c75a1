/*
 * Builds the VIP object trees in code and wires their components' handles to the objects just
 * made. Build makes the screen, then the popup, then the button, which needs the popup to open.
 * FlyUndoTo then gives the popup's bonus view a landing place for its icons, and Start activates
 * the button and the popup. Popup and button are assembled while inactive, so that their handles
 * are set before their components wake.
 */
#include "screens/vip/VipScreenArt.h"

#include <string>

#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "screens/panels/PanelArt.h"
#include "screens/vip/UiCoinsAndUndo.h"
#include "screens/vip/UiUtilityVip.h"
#include "screens/vip/UiVipButton.h"
#include "screens/vip/UiVipDailyBonusInfo.h"
#include "screens/vip/UiVipDailyBonusPopup.h"
#include "screens/vip/VipLook.h"

namespace Hearts {

using namespace Engine::Ui;
namespace L = VipLook;

namespace {

// Keys are resolved once, while building; nothing here refreshes the captions if the language
// changes later. The function hides the type of the same name from the using directive, so the
// type is written out as Engine::Ui::Text below.
std::string Text(const char* key) {
    return Tarrow::LocalizationString{key}.ToString();
}

// A wrapped line of text hung from the parent's top edge, so a more negative y sits lower. The
// default width is 960 - 80 = 880; the narrower popup passes its own.
Engine::Ui::Text& Line(PanelArt& art, Engine::GameObject& parent, const char* name, const std::string& text,
                       float y, float height, float size, Color ink, float width = L::Width - L::Inset) {
    auto& box = art.Box(name, parent, PanelArt::TopMiddle, {width, height}, {0, y});
    auto& caption = art.Caption(box, text, size, ink);
    caption.SetWrap(true);
    return caption;
}

// One figure of the bonus: the value above its label, on a tile.
Engine::Ui::Text& Figure(PanelArt& art, Engine::GameObject& parent, const char* name, const char* labelKey, float x,
                         float y, Color ink, Color tile) {
    auto& box = art.Box(name, parent, PanelArt::TopMiddle, L::FigureTileSize, {x, y});
    art.Shape(box, tile, L::FigureRadius);
    auto& value = art.Box("Value", box, PanelArt::TopMiddle, L::FigureValueSize, {0, L::FigureValueY});
    // Only a placeholder: the value text is returned so that the caller can hand it to
    // UiVipDailyBonusInfo, which writes the real figure when enabled.
    auto& text = art.Caption(value, "0", L::FigureSize, ink);
    text.SetBold(true);
    auto& label = art.Box("Label", box, PanelArt::BottomMiddle, L::FigureLabelSize, {0, L::FigureLabelY});
    art.Caption(label, Text(labelKey), L::FigureLabelTextSize, ink).SetWrap(true);
    return text;
}

// A button of the popup's bottom row.
void PlaceButton(Button& button, float width, float y) {
    PanelArt::Place(button.Owner(), PanelArt::BottomMiddle, {width, L::ButtonHeight}, {0, y});
}

// Makes two layouts that fill the same body, one for each VIP state, and hands both to the screen
// component. They share the places of badge, title and message, so they would overlap if both were
// visible.
UiUtilityVip& MakeScreen(PanelArt& art, const UtilitySheet::Parts& sheet) {
    auto& screen = UtilitySheet::AddScreen<UiUtilityVip>(art, sheet, "UiUtilityVip", "vip_title");
    auto& body = screen.BodyContent->Owner();

    auto& active = art.Node("VipActive", body);
    PanelArt::Rect(active).Stretch();
    // The column runs down from the top: badge 60 to 280, title 310 to 400, message 410 to 560,
    // figures 600 to 820, held charges 860 to 960. Changing one height means moving all that
    // follows.
    auto& badge = art.Box("Badge", active, PanelArt::TopMiddle, L::BadgeSize, {0, L::BadgeY});
    art.Shape(badge, L::Gold, L::BadgeRadius);
    art.Caption(badge, "VIP", L::BadgeTextSize, PanelArt::White).SetBold(true);
    Line(art, active, "Title", Text("vip_active_title"), L::TitleY, L::TitleHeight, L::TitleSize, PanelArt::Ink)
        .SetBold(true);
    Line(art, active, "Message", Text("vip_active_message"), L::MessageY, L::MessageHeight, L::BodySize, PanelArt::Ink);
    // No Take button, timer or reason is set here, so this view's Update does nothing and only the
    // two figures are filled in.
    auto& info = active.AddComponent<UiVipDailyBonusInfo>();
    info.UndoCount = &Figure(art, active, "DailyUndo", "vip_daily_undo", -L::FigureX, L::FiguresY, PanelArt::Ink, L::Tile);
    info.BonusCoins =
        &Figure(art, active, "CoinsBonus", "vip_coins_bonus", L::FigureX, L::FiguresY, PanelArt::Ink, L::Tile);
    // The undo charges held, where the bonus's undo icons would land.
    auto& held = art.Box("CoinsAndUndo", active, PanelArt::TopMiddle, L::HeldSize, {0, L::HeldY});
    art.Shape(held, L::Tile, L::HeldRadius);
    auto& label = art.Box("Label", held, PanelArt::MiddleLeft, L::HeldLabelSize, {L::HeldInset, 0});
    art.Caption(label, Text("vip_undo_held"), L::BodySize, PanelArt::Ink, TextAnchor::MiddleLeft);
    auto& count = art.Box("UndoCount", held, PanelArt::MiddleRight, L::HeldCountSize, {-L::HeldInset, 0});
    auto& counter = held.AddComponent<UiCoinsAndUndo>();
    counter.UndoCount = &art.Caption(count, "0", L::HeldCountTextSize, PanelArt::Accent, TextAnchor::MiddleRight);
    counter.UndoCount->SetBold(true);
    // The icons' target is the box around the number, not the whole row.
    info.UndoAnimationAnchor = &PanelArt::Rect(count);

    auto& inactive = art.Node("VipInactive", body);
    PanelArt::Rect(inactive).Stretch();
    auto& plainBadge = art.Box("Badge", inactive, PanelArt::TopMiddle, L::BadgeSize, {0, L::BadgeY});
    art.Shape(plainBadge, PanelArt::Secondary, L::BadgeRadius);
    art.Caption(plainBadge, "VIP", L::BadgeTextSize, PanelArt::Ink).SetBold(true);
    Line(art, inactive, "Title", Text("vip_inactive_title"), L::TitleY, L::TitleHeight, L::TitleSize, PanelArt::Ink)
        .SetBold(true);
    Line(art, inactive, "Message", Text("vip_inactive_message"), L::MessageY, L::MessageHeight, L::BodySize,
         PanelArt::Ink);
    // Each key serves both as the row's object name and as its localization key, so the keys must
    // stay distinct for the rows to be told apart by name.
    const char* perks[] = {"vip_perk_no_ads", "vip_perk_daily_undo", "vip_perk_coins", "vip_perk_themes"};
    float y = L::PerksY;
    for (const char* perk : perks) {
        auto& row = art.Box(perk, inactive, PanelArt::TopMiddle, {L::Width - L::Inset, L::PerkHeight}, {0, y});
        art.Shape(row, L::Tile, L::PerkRadius);
        auto& mark = art.Box("Mark", row, PanelArt::MiddleLeft, L::PerkMarkSize, {L::PerkMarkX, 0});
        art.Shape(mark, L::Gold, L::PerkMarkRadius);
        // In a row 880 wide the mark covers 30 to 90, and the text starts at 120 and is 960 - 240
        // = 720 wide, which leaves 40 at the right.
        auto& text = art.Box("Text", row, PanelArt::MiddleLeft, {L::Width - L::PerkTextInset, L::PerkHeight},
                             {L::PerkTextX, 0});
        art.Caption(text, Text(perk), L::BodySize, PanelArt::Ink, TextAnchor::MiddleLeft);
        y -= L::PerkStep;
    }
    // After four rows y has gone from -600 to -1080, so the hint starts at -1100, 40 below the
    // last row's bottom edge at -1060. It moves by itself if perks are added or removed.
    Line(art, inactive, "Hint", Text("vip_inactive_hint"), y - L::HintGap, L::HintHeight, L::HintTextSize, L::HintInk);
    screen.VipActive = &active;
    screen.VipInactive = &inactive;
    return screen;
}

// Holder and content are separate levels: the holder carries the popup component and stays active
// after Start, while Show and Hide switch only the content.
UiVipDailyBonusPopup& MakePopup(PanelArt& art, Engine::GameObject& canvas) {
    auto& holder = art.Node("VipDailyBonusPopup", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = art.Node("Content", holder, false);
    PanelArt::Rect(content).Stretch();
    auto& curtains = art.Node("Curtains", content);
    PanelArt::Rect(curtains).Stretch();
    art.Shape(curtains, PanelArt::Dim, 0, true);
    // The panel is a sibling of the curtains, not a child, so the curtains' alpha and the panel's
    // scale are animated independently.
    auto& curtainsGroup = curtains.AddComponent<CanvasGroup>();
    auto& panel = art.Box("Panel", content, PanelArt::Middle, {L::PopupWidth, L::PopupHeight});
    art.Shape(panel, PanelArt::Board, L::PopupRadius, true);
    auto& badge = art.Box("Badge", panel, PanelArt::TopMiddle, L::PopupBadgeSize, {0, L::PopupBadgeY});
    art.Shape(badge, L::Gold, L::PopupBadgeRadius);
    art.Caption(badge, "VIP", L::PopupBadgeTextSize, PanelArt::White).SetBold(true);
    Line(art, panel, "Title", Text("vip_bonus_title"), L::PopupTitleY, L::TitleHeight, L::TitleSize, PanelArt::White,
         L::PopupWidth - L::Inset)
        .SetBold(true);
    // Sitting inside the content, this view is enabled at each opening and so rereads its figures
    // every time. FlyUndoTo also looks for it on the panel's object, so it must stay there.
    auto& info = panel.AddComponent<UiVipDailyBonusInfo>();
    info.UndoCount = &Figure(art, panel, "DailyUndo", "vip_daily_undo", -L::FigureX, L::PopupFiguresY, PanelArt::White,
                             L::PopupTile);
    info.BonusCoins = &Figure(art, panel, "CoinsBonus", "vip_coins_bonus", L::FigureX, L::PopupFiguresY,
                              PanelArt::White, L::PopupTile);
    auto& take = art.MakeButton("TakeBonus", panel, Text("vip_bonus_take"), PanelArt::Accent, PanelArt::OnAccent,
                                L::ButtonTextSize);
    // Measured from the panel's bottom, Take covers 190 to 310 and Close 50 to 170, leaving 20
    // between them.
    PlaceButton(take, L::TakeWidth, L::TakeY);
    // Same place and height as Take, because the two are never shown together. Label 380, value
    // 260 and two insets of 30 add up to exactly the 700 width.
    auto& timerParent = art.Box("TimerParent", panel, PanelArt::BottomMiddle, {L::TimerWidth, L::ButtonHeight}, {0, L::TakeY});
    art.Shape(timerParent, L::TimerFill, L::ButtonHeight / 2);
    auto& timerLabel =
        art.Box("Label", timerParent, PanelArt::MiddleLeft, {L::TimerLabelWidth, L::ButtonHeight}, {L::TimerInset, 0});
    art.Caption(timerLabel, Text("vip_bonus_next"), L::TimerLabelTextSize, L::TimerLabelInk, TextAnchor::MiddleLeft);
    auto& timer =
        art.Box("Timer", timerParent, PanelArt::MiddleRight, {L::TimerValueWidth, L::ButtonHeight}, {-L::TimerInset, 0});
    info.Timer = &art.Caption(timer, "00:00:00", L::TimerValueTextSize, PanelArt::White, TextAnchor::MiddleRight);
    info.Timer->SetBold(true);
    // Timer and reason start hidden; the view's Update chooses between them and Take once the
    // popup is open.
    timerParent.SetActive(false);
    info.TakeBonus = &take;
    info.TimerParent = &timerParent;
    // The box is 160 high from 170, so its middle is at 250, the same as Take's. Long texts wrap
    // and can shrink from 36 down to 24.
    auto& reason = art.Box("Reason", panel, PanelArt::BottomMiddle,
                           {L::PopupWidth - L::ReasonInset, L::ButtonHeight + L::ReasonExtraHeight}, {0, L::ReasonY});
    info.Reason = &art.Caption(reason, "", L::ReasonTextSize, L::ReasonInk);
    info.Reason->SetWrap(true);
    info.Reason->SetAutoSize(true, L::ReasonMinTextSize, L::ReasonTextSize);
    reason.SetActive(false);
    auto& close = art.MakeButton("Close", panel, Text("button_close"), PanelArt::Secondary, PanelArt::Ink,
                                 L::ButtonTextSize);
    PlaceButton(close, L::CloseWidth, L::CloseY);
    // The component must not sit on the content: that object is off while the popup is closed, and
    // the routine that waits to open it has to run then.
    auto& popup = holder.AddComponent<UiVipDailyBonusPopup>();
    popup.Content = &content;
    popup.Curtains = &curtainsGroup;
    popup.Panel = &PanelArt::Rect(panel);
    popup.Close = &close;
    return popup;
}

UiVipButton& MakeVipButton(PanelArt& art, Engine::GameObject& canvas, UiVipDailyBonusPopup& popup) {
    auto& button = art.MakeButton("UiVipButton", canvas, "VIP", L::Gold, PanelArt::White, L::ButtonCaptionSize);
    // Switched off before UiVipButton is added, because its Awake attaches the click handler only
    // if Btn is already set.
    button.Owner().SetActive(false);
    // Under the table's theme button.
    PanelArt::Place(button.Owner(), PanelArt::TopRight, {L::ButtonSize, L::ButtonSize}, L::ButtonPlace);
    // Half the side, 55 of 110, turns the square into a circle. The button's object must carry an
    // Image for this.
    button.Owner().GetComponent<Image>()->SetCornerRadius(L::ButtonSize / 2);
    // The offset of 4 right and 4 up lets the mark stick out past the button's corner.
    auto& sign = art.Box("ExclamationSign", button.Owner(), PanelArt::TopRight, L::SignSize, L::SignPlace);
    art.Shape(sign, L::Warning, L::SignRadius);
    art.Caption(sign, "!", L::SignTextSize, PanelArt::White).SetBold(true);
    sign.SetActive(false);
    auto& vip = button.Owner().AddComponent<UiVipButton>();
    vip.Btn = &button;
    vip.ExclamationSign = &sign;
    vip.Popup = &popup;
    return vip;
}

}  // namespace

VipScreenArt::Parts VipScreenArt::Build(PanelArt& art, Engine::GameObject& canvas, const UtilitySheet::Parts& sheet) {
    Parts parts;
    // Parts holds plain pointers to components that belong to the object tree, so it must not be
    // used after those objects are gone.
    parts.Screen = &MakeScreen(art, sheet);
    parts.Popup = &MakePopup(art, canvas);
    parts.Button = &MakeVipButton(art, canvas, *parts.Popup);
    return parts;
}

void VipScreenArt::FlyUndoTo(const Parts& parts, Engine::Ui::RectTransform& target) {
    if (!parts.Popup) return;
    // Build leaves the popup's anchor empty. Until it is set here, a Take still collects the bonus
    // but no icons fly.
    if (auto* info = parts.Popup->Panel->Owner().GetComponent<UiVipDailyBonusInfo>()) info->UndoAnimationAnchor = &target;
}

// Null parts are skipped. Activating the popup's holder shows nothing yet, as its content stays
// off; it only lets the popup's own Start begin the wait.
void VipScreenArt::Start(const Parts& parts) {
    // The popup's first activation is the moment it may open by itself.
    for (Engine::Component* part : std::initializer_list<Engine::Component*>{parts.Button, parts.Popup})
        if (part) part->Owner().SetActive(true);
}

}  // namespace Hearts
