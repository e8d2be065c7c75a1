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

namespace Hearts {

using namespace Engine::Ui;

namespace {

constexpr float Width = 960, TitleSize = 54, BodySize = 40, FigureSize = 64, ButtonTextSize = 44;
constexpr float PopupWidth = 900, PopupHeight = 900, ButtonHeight = 120, VipButtonSize = 110;
constexpr Color Gold{0.85f, 0.65f, 0.1f, 1};
constexpr Color Tile{0.13f, 0.15f, 0.18f, 0.06f};
constexpr Color Warning{0.85f, 0.2f, 0.2f, 1};

std::string Text(const char* key) {
    return Tarrow::LocalizationString{key}.ToString();
}

Engine::Ui::Text& Line(PanelArt& art, Engine::GameObject& parent, const char* name, const std::string& text,
                       float y, float height, float size, Color ink, float width = Width - 80) {
    auto& box = art.Box(name, parent, {0.5f, 1}, {width, height}, {0, y});
    auto& caption = art.Caption(box, text, size, ink);
    caption.SetWrap(true);
    return caption;
}

// One figure of the bonus: the value above its label, on a tile.
Engine::Ui::Text& Figure(PanelArt& art, Engine::GameObject& parent, const char* name, const char* labelKey, float x,
                         float y, Color ink, Color tile) {
    auto& box = art.Box(name, parent, {0.5f, 1}, {380, 220}, {x, y});
    art.Shape(box, tile, 28);
    auto& value = art.Box("Value", box, {0.5f, 1}, {380, 110}, {0, -20});
    auto& text = art.Caption(value, "0", FigureSize, ink);
    text.SetBold(true);
    auto& label = art.Box("Label", box, {0.5f, 0}, {360, 80}, {0, 20});
    art.Caption(label, Text(labelKey), BodySize - 8, ink).SetWrap(true);
    return text;
}

UiUtilityVip& MakeScreen(PanelArt& art, const UtilitySheet::Parts& sheet) {
    auto& screen = UtilitySheet::AddScreen<UiUtilityVip>(art, sheet, "UiUtilityVip", "vip_title");
    auto& body = screen.BodyContent->Owner();

    auto& active = art.Node("VipActive", body);
    PanelArt::Rect(active).Stretch();
    auto& badge = art.Box("Badge", active, {0.5f, 1}, {220, 220}, {0, -60});
    art.Shape(badge, Gold, 110);
    art.Caption(badge, "VIP", 72, {1, 1, 1, 1}).SetBold(true);
    Line(art, active, "Title", Text("vip_active_title"), -310, 90, TitleSize, PanelArt::Ink).SetBold(true);
    Line(art, active, "Message", Text("vip_active_message"), -410, 150, BodySize, PanelArt::Ink);
    auto& info = active.AddComponent<UiVipDailyBonusInfo>();
    info.UndoCount = &Figure(art, active, "DailyUndo", "vip_daily_undo", -200, -600, PanelArt::Ink, Tile);
    info.BonusCoins = &Figure(art, active, "CoinsBonus", "vip_coins_bonus", 200, -600, PanelArt::Ink, Tile);
    // The undo charges held, where the bonus's undo icons would land.
    auto& held = art.Box("CoinsAndUndo", active, {0.5f, 1}, {600, 100}, {0, -860});
    art.Shape(held, Tile, 50);
    auto& label = art.Box("Label", held, {0, 0.5f}, {420, 100}, {40, 0});
    art.Caption(label, Text("vip_undo_held"), BodySize, PanelArt::Ink, TextAnchor::MiddleLeft);
    auto& count = art.Box("UndoCount", held, {1, 0.5f}, {140, 100}, {-40, 0});
    auto& counter = held.AddComponent<UiCoinsAndUndo>();
    counter.UndoCount = &art.Caption(count, "0", BodySize + 4, PanelArt::Accent, TextAnchor::MiddleRight);
    counter.UndoCount->SetBold(true);
    info.UndoAnimationAnchor = &PanelArt::Rect(count);

    auto& inactive = art.Node("VipInactive", body);
    PanelArt::Rect(inactive).Stretch();
    auto& plainBadge = art.Box("Badge", inactive, {0.5f, 1}, {220, 220}, {0, -60});
    art.Shape(plainBadge, PanelArt::Secondary, 110);
    art.Caption(plainBadge, "VIP", 72, PanelArt::Ink).SetBold(true);
    Line(art, inactive, "Title", Text("vip_inactive_title"), -310, 90, TitleSize, PanelArt::Ink).SetBold(true);
    Line(art, inactive, "Message", Text("vip_inactive_message"), -410, 150, BodySize, PanelArt::Ink);
    const char* perks[] = {"vip_perk_no_ads", "vip_perk_daily_undo", "vip_perk_coins", "vip_perk_themes"};
    float y = -600;
    for (const char* perk : perks) {
        auto& row = art.Box(perk, inactive, {0.5f, 1}, {Width - 80, 100}, {0, y});
        art.Shape(row, Tile, 24);
        auto& mark = art.Box("Mark", row, {0, 0.5f}, {60, 60}, {30, 0});
        art.Shape(mark, Gold, 30);
        auto& text = art.Box("Text", row, {0, 0.5f}, {Width - 240, 100}, {120, 0});
        art.Caption(text, Text(perk), BodySize, PanelArt::Ink, TextAnchor::MiddleLeft);
        y -= 120;
    }
    Line(art, inactive, "Hint", Text("vip_inactive_hint"), y - 20, 120, BodySize - 6, {0.13f, 0.15f, 0.18f, 0.6f});
    screen.VipActive = &active;
    screen.VipInactive = &inactive;
    return screen;
}

UiVipDailyBonusPopup& MakePopup(PanelArt& art, Engine::GameObject& canvas) {
    auto& holder = art.Node("VipDailyBonusPopup", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = art.Node("Content", holder, false);
    PanelArt::Rect(content).Stretch();
    auto& curtains = art.Node("Curtains", content);
    PanelArt::Rect(curtains).Stretch();
    art.Shape(curtains, PanelArt::Dim, 0, true);
    auto& curtainsGroup = curtains.AddComponent<CanvasGroup>();
    auto& panel = art.Box("Panel", content, {0.5f, 0.5f}, {PopupWidth, PopupHeight});
    art.Shape(panel, PanelArt::Board, 48, true);
    auto& badge = art.Box("Badge", panel, {0.5f, 1}, {160, 160}, {0, -40});
    art.Shape(badge, Gold, 80);
    art.Caption(badge, "VIP", 56, {1, 1, 1, 1}).SetBold(true);
    Line(art, panel, "Title", Text("vip_bonus_title"), -220, 90, TitleSize, {1, 1, 1, 1}, PopupWidth - 80)
        .SetBold(true);
    auto& info = panel.AddComponent<UiVipDailyBonusInfo>();
    constexpr Color Light{1, 1, 1, 0.12f};
    info.UndoCount = &Figure(art, panel, "DailyUndo", "vip_daily_undo", -200, -330, {1, 1, 1, 1}, Light);
    info.BonusCoins = &Figure(art, panel, "CoinsBonus", "vip_coins_bonus", 200, -330, {1, 1, 1, 1}, Light);
    auto& take = art.MakeButton("TakeBonus", panel, Text("vip_bonus_take"), PanelArt::Accent, PanelArt::OnAccent,
                                ButtonTextSize);
    auto& takeRect = PanelArt::Rect(take.Owner());
    takeRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    takeRect.SetPivot({0.5f, 0});
    takeRect.SetSizeDelta({600, ButtonHeight});
    takeRect.SetAnchoredPosition({0, 190});
    auto& timerParent = art.Box("TimerParent", panel, {0.5f, 0}, {700, ButtonHeight}, {0, 190});
    art.Shape(timerParent, {0, 0, 0, 0.3f}, ButtonHeight / 2);
    auto& timerLabel = art.Box("Label", timerParent, {0, 0.5f}, {380, ButtonHeight}, {30, 0});
    art.Caption(timerLabel, Text("vip_bonus_next"), BodySize - 4, {1, 1, 1, 0.8f}, TextAnchor::MiddleLeft);
    auto& timer = art.Box("Timer", timerParent, {1, 0.5f}, {260, ButtonHeight}, {-30, 0});
    info.Timer = &art.Caption(timer, "00:00:00", BodySize + 4, {1, 1, 1, 1}, TextAnchor::MiddleRight);
    info.Timer->SetBold(true);
    timerParent.SetActive(false);
    info.TakeBonus = &take;
    info.TimerParent = &timerParent;
    auto& reason = art.Box("Reason", panel, {0.5f, 0}, {PopupWidth - 120, ButtonHeight + 40}, {0, 170});
    info.Reason = &art.Caption(reason, "", BodySize - 4, {1, 1, 1, 0.9f});
    info.Reason->SetWrap(true);
    info.Reason->SetAutoSize(true, 24, BodySize - 4);
    reason.SetActive(false);
    auto& close = art.MakeButton("Close", panel, Text("button_close"), PanelArt::Secondary, PanelArt::Ink,
                                 ButtonTextSize);
    auto& closeRect = PanelArt::Rect(close.Owner());
    closeRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    closeRect.SetPivot({0.5f, 0});
    closeRect.SetSizeDelta({420, ButtonHeight});
    closeRect.SetAnchoredPosition({0, 50});
    auto& popup = holder.AddComponent<UiVipDailyBonusPopup>();
    popup.Content = &content;
    popup.Curtains = &curtainsGroup;
    popup.Panel = &PanelArt::Rect(panel);
    popup.Close = &close;
    return popup;
}

UiVipButton& MakeVipButton(PanelArt& art, Engine::GameObject& canvas, UiVipDailyBonusPopup& popup) {
    auto& button = art.MakeButton("UiVipButton", canvas, "VIP", Gold, {1, 1, 1, 1}, 38);
    button.Owner().SetActive(false);
    auto& rect = PanelArt::Rect(button.Owner());
    // Under the table's theme button.
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({VipButtonSize, VipButtonSize});
    rect.SetAnchoredPosition({-30, -330});
    button.Owner().GetComponent<Image>()->SetCornerRadius(VipButtonSize / 2);
    auto& sign = art.Box("ExclamationSign", button.Owner(), {1, 1}, {48, 48}, {4, 4});
    art.Shape(sign, Warning, 24);
    art.Caption(sign, "!", 36, {1, 1, 1, 1}).SetBold(true);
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
    parts.Screen = &MakeScreen(art, sheet);
    parts.Popup = &MakePopup(art, canvas);
    parts.Button = &MakeVipButton(art, canvas, *parts.Popup);
    return parts;
}

void VipScreenArt::FlyUndoTo(const Parts& parts, Engine::Ui::RectTransform& target) {
    if (!parts.Popup) return;
    if (auto* info = parts.Popup->Panel->Owner().GetComponent<UiVipDailyBonusInfo>()) info->UndoAnimationAnchor = &target;
}

void VipScreenArt::Start(const Parts& parts) {
    // The popup's first activation is the moment it may open by itself.
    for (Engine::Component* part : std::initializer_list<Engine::Component*>{parts.Button, parts.Popup})
        if (part) part->Owner().SetActive(true);
}

}  // namespace Hearts
