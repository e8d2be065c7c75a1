#include "screens/rewards/TableRewardViews.h"

#include <string>

#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/UiTemplate.h"
#include "engine/World.h"
#include "screens/panels/PanelArt.h"
#include "screens/rewards/RewardedVideoNotification.h"
#include "screens/rewards/UiFlyingItems.h"
#include "screens/rewards/UiItemRewardPanel.h"
#include "screens/panels/UiPassPanel.h"
#include "screens/tutorial/UiTutorialButton.h"
#include "screens/tutorial/UiTutorialHand.h"
#include "screens/tutorial/UiTutorialThemes.h"
#include "screens/rewards/UiUndoButton.h"

namespace Hearts {

using namespace Engine::Ui;

namespace {

constexpr float UndoSize = 132, BubbleSize = 58;
constexpr Vec2 UndoPlace{40, -220};
constexpr float DialogWidth = 900, DialogHeight = 560, ButtonHeight = 120;
constexpr float TitleSize = 54, BodySize = 40, ButtonTextSize = 44;
constexpr Color UndoFill{0.1f, 0.1f, 0.1f, 0.55f};
constexpr Color BubbleFill{0.85f, 0.2f, 0.2f, 1};
constexpr Color Gold{1, 0.8f, 0.25f, 1};

std::string Text(const char* key) {
    return Tarrow::LocalizationString{key}.ToString();
}

struct UndoFace {
    Button* Press = nullptr;
    Engine::GameObject* Bubble = nullptr;
    Engine::Ui::Text* Count = nullptr;
};

// The round undo disc with its counter bubble on the upper right.
UndoFace MakeUndoFace(PanelArt& art, Engine::GameObject& parent, const std::string& count) {
    UndoFace face;
    face.Press = &art.MakeButton("Button", parent, "\u21B6", UndoFill, {1, 1, 1, 1}, 72);
    face.Press->Owner().GetComponent<Image>()->SetCornerRadius(UndoSize / 2);
    auto& rect = PanelArt::Rect(face.Press->Owner());
    rect.SetSizeDelta({UndoSize, UndoSize});
    auto& bubble = art.Box("Count", face.Press->Owner(), {1, 1}, {BubbleSize, BubbleSize}, {10, 10});
    art.Shape(bubble, BubbleFill, BubbleSize / 2);
    auto& label = art.Node("Text", bubble);
    PanelArt::Rect(label).Stretch();
    face.Count = &art.Caption(label, count, 30, {1, 1, 1, 1});
    face.Count->SetBold(true);
    face.Bubble = &bubble;
    return face;
}

// A full-screen spotlight: the curtain, the layer the copy goes to, the instructions and the hand.
UiTutorialButton& MakeSpotlight(PanelArt& art, Engine::GameObject& canvas, const std::string& name,
                                const char* instructionsKey, float instructionsY) {
    auto& holder = art.Node(name, canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = art.Node("Content", holder, false);
    PanelArt::Rect(content).Stretch();
    auto& curtains = art.Node("Curtains", content);
    PanelArt::Rect(curtains).Stretch();
    art.Shape(curtains, {0, 0, 0, 0.7f}, 0, true);
    auto& curtainsGroup = curtains.AddComponent<CanvasGroup>();
    auto& focus = art.Box("FocusOnButton", content, {0.5f, 0.5f}, {10, 10});
    auto& instructions = art.Box("Instructions", content, {0.5f, 0.5f}, {900, 220}, {0, instructionsY});
    art.Caption(instructions, Text(instructionsKey), BodySize, {1, 1, 1, 1}).SetWrap(true);
    auto& instructionsGroup = instructions.AddComponent<CanvasGroup>();
    auto& handHolder = art.Node("Hand", content);
    PanelArt::Rect(handHolder).Stretch();
    auto& hand = art.Box("Picture", focus, {0.5f, 0.5f}, {110, 110}, {50, -90});
    art.Caption(hand, "\u261D", 96, {1, 1, 1, 1});
    auto& handGroup = hand.AddComponent<CanvasGroup>();
    handGroup.SetAlpha(0);
    auto& handAnim = handHolder.AddComponent<UiTutorialHand>();
    handAnim.Hand = &handGroup;

    auto& spotlight = holder.AddComponent<UiTutorialButton>();
    spotlight.Content = &content;
    spotlight.Curtains = &curtainsGroup;
    spotlight.Instructions = &instructionsGroup;
    spotlight.Hand = &handAnim;
    spotlight.FocusOnButton = &PanelArt::Rect(focus);
    return spotlight;
}

Ui::RewardedVideoNotification& MakeNotification(PanelArt& art, Engine::GameObject& canvas) {
    auto& holder = art.Node("RewardedVideoNotification", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = art.Node("Content", holder, false);
    PanelArt::Rect(content).Stretch();
    art.Shape(content, PanelArt::Dim, 0, true);
    auto& group = content.AddComponent<CanvasGroup>();
    auto& box = art.Box("Background", content, {0.5f, 0.5f}, {DialogWidth, DialogHeight});
    art.Shape(box, PanelArt::Sheet, 48, true);
    auto& title = art.Box("Title", box, {0.5f, 1}, {DialogWidth - 80, 90}, {0, -50});
    art.Caption(title, Text("rewarded_video_title"), TitleSize, PanelArt::Ink).SetBold(true);
    auto& message = art.Box("Message", box, {0.5f, 0.5f}, {DialogWidth - 120, 160}, {0, 20});
    art.Caption(message, Text("rewarded_video_message"), BodySize, PanelArt::Ink).SetWrap(true);
    auto place = [&](Button& button, float x) {
        auto& rect = PanelArt::Rect(button.Owner());
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetSizeDelta({360, ButtonHeight});
        rect.SetAnchoredPosition({x, 50});
    };
    auto& close = art.MakeButton("Close", box, Text("button_close"), PanelArt::Secondary, PanelArt::Ink, ButtonTextSize);
    place(close, -200);
    auto& watch = art.MakeButton("Watch", box, Text("button_watch"), PanelArt::Accent, PanelArt::OnAccent, ButtonTextSize);
    place(watch, 200);

    auto& notification = holder.AddComponent<Ui::RewardedVideoNotification>();
    notification.canvasGroup = &group;
    notification.background = &PanelArt::Rect(box);
    notification.closeButton = &close;
    notification.watchButton = &watch;
    return notification;
}

UiFlyingItems& MakeFlyingItems(PanelArt& art, Engine::GameObject& canvas) {
    auto& holder = art.Node("FlyingItems", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto icon = [art](Engine::World&, Engine::GameObject* parent) mutable -> Engine::GameObject& {
        auto& object = art.Box("Icon", *parent, {0.5f, 0.5f}, {84, 84});
        art.Shape(object, Gold, 42);
        auto& label = art.Node("Glyph", object);
        PanelArt::Rect(label).Stretch();
        art.Caption(label, "\u21B6", 56, {0.2f, 0.15f, 0.05f, 1}).SetBold(true);
        return object;
    };
    auto& prototype = icon(art.world, &holder);
    auto& items = holder.AddComponent<UiFlyingItems>();
    items.Template = &prototype;
    items.TemplateCopy.emplace(icon);
    items.UndoAnimation = {.Icon = std::nullopt, .MotionInterval = 0.12f, .FixedCount = -1};
    return items;
}

UiItemRewardPanel::RewardContent MakeRewardContent(PanelArt& art, Engine::GameObject& board, const char* name,
                                                   const char* descriptionKey, Color tint) {
    auto& object = art.Box(name, board, {0.5f, 0.5f}, {300, 300}, {0, 120});
    auto& icon = art.Shape(object, tint, 36);
    object.SetActive(false);
    return {.Content = &object, .Icon = &icon, .Description = {descriptionKey}};
}

UiItemRewardPanel& MakeRewardPanel(PanelArt& art, Engine::GameObject& canvas) {
    auto& holder = art.Node("ItemRewardPanel", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = art.Node("Content", holder, false);
    PanelArt::Rect(content).Stretch();
    art.Shape(content, PanelArt::Dim, 0, true);
    auto& board = art.Box("Panel", content, {0.5f, 0.5f}, {DialogWidth, 1000});
    art.Shape(board, PanelArt::Board, 48, true);
    auto& title = art.Box("Title", board, {0.5f, 1}, {DialogWidth, 100}, {0, -40});
    art.Caption(title, Text("reward_title"), TitleSize, {1, 1, 1, 1}).SetBold(true);
    auto& panel = holder.AddComponent<UiItemRewardPanel>();
    panel.Background = MakeRewardContent(art, board, "Background", "reward_description_background", {0.2f, 0.5f, 0.3f, 1});
    panel.CardBack = MakeRewardContent(art, board, "CardBack", "reward_description_card_back", {0.6f, 0.15f, 0.2f, 1});
    panel.CardFace = MakeRewardContent(art, board, "CardFace", "reward_description_card_face", {1, 1, 1, 1});
    panel.Coins = MakeRewardContent(art, board, "Coins", "reward_description_coins", Gold);
    panel.Undo = MakeRewardContent(art, board, "Undo", "reward_description_undo", UndoFill);
    auto& undoGlyph = art.Node("Glyph", *panel.Undo.Content.Get());
    PanelArt::Rect(undoGlyph).Stretch();
    art.Caption(undoGlyph, "\u21B6", 180, {1, 1, 1, 1}).SetBold(true);
    auto& description = art.Box("Description", board, {0.5f, 0.5f}, {DialogWidth - 80, 90}, {0, -70});
    panel.Description = &art.Caption(description, "", BodySize, {1, 1, 1, 1});
    auto& timer = art.Box("Timer", board, {0.5f, 0.5f}, {300, 70}, {0, -150});
    art.Shape(timer, {0, 0, 0, 0.3f}, 35);
    auto& timerText = art.Node("Value", timer);
    PanelArt::Rect(timerText).Stretch();
    panel.TimerValue = &art.Caption(timerText, "", BodySize, {1, 1, 1, 1});
    panel.TimerContent = &timer;
    auto button = [&](const char* name, const std::string& caption, float y, Color fill, Color ink) -> Button& {
        auto& made = art.MakeButton(name, board, caption, fill, ink, ButtonTextSize);
        auto& rect = PanelArt::Rect(made.Owner());
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetSizeDelta({600, ButtonHeight});
        rect.SetAnchoredPosition({0, y});
        return made;
    };
    panel.Collect = &button("Collect", Text("button_collect"), 190, PanelArt::Accent, PanelArt::OnAccent);
    panel.CollectWithVideo =
        &button("CollectWithVideo", Text("button_collect_with_video"), 190, PanelArt::Accent, PanelArt::OnAccent);
    panel.Cancel = &button("Cancel", Text("button_close"), 50, PanelArt::Secondary, PanelArt::Ink);
    panel.Content = &content;
    return panel;
}

}  // namespace

TableRewardViews::Parts TableRewardViews::Build(PanelArt& art, Engine::GameObject& canvas, UiPassPanel& pass,
                                                Engine::GameObject& themeButton) {
    Parts parts;
    auto& holder = art.Box("UndoButton", canvas, {0, 1}, {UndoSize, UndoSize}, UndoPlace);
    holder.SetActive(false);
    const UndoFace face = MakeUndoFace(art, holder, "");
    PanelArt::Rect(face.Press->Owner()).Stretch();
    parts.Notification = &MakeNotification(art, canvas);
    parts.UndoTutorial = &MakeSpotlight(art, canvas, "UndoTutorial", "tutorial_undo_instructions", -200);
    Engine::Handle<Engine::Ui::Text> shownCount = face.Count;
    parts.UndoTutorial->Buttons.push_back(
        {&face.Press->Owner(), UiTemplate([art, shownCount](Engine::World&, Engine::GameObject* parent) mutable
                                              -> Engine::GameObject& {
             const auto* count = shownCount.Get();
             UndoFace copy = MakeUndoFace(art, *parent, count ? count->GetText() : "");
             copy.Bubble->SetActive(count && count->Owner().Parent()->ActiveSelf());
             return copy.Press->Owner();
         })});
    auto& undo = holder.AddComponent<UiUndoButton>();
    undo.button = face.Press;
    undo.countContent = face.Bubble;
    undo.countText = face.Count;
    undo.undoTextRectTransform = &PanelArt::Rect(face.Count->Owner());
    undo.undoTutorialButton = parts.UndoTutorial;
    undo.notification = parts.Notification;
    parts.Undo = &undo;

    parts.ThemesSpotlight = &MakeSpotlight(art, canvas, "ThemesTutorial", "tutorial_themes_instructions", 200);
    const Vec2 themeSize = PanelArt::Rect(themeButton).SizeDelta();
    parts.ThemesSpotlight->Buttons.push_back(
        {&themeButton, UiTemplate([art, themeSize](Engine::World&, Engine::GameObject* parent) mutable
                                      -> Engine::GameObject& {
             auto& copy = art.MakeButton("Themes", *parent, "", PanelArt::BarButton, {1, 1, 1, 1}, 32);
             PanelArt::Rect(copy.Owner()).SetSizeDelta(themeSize);
             return copy.Owner();
         })});
    parts.RewardPanel = &MakeRewardPanel(art, canvas);
    auto& tutorial = parts.ThemesSpotlight->Owner().AddComponent<UiTutorialThemes>();
    tutorial.ThemeButton = parts.ThemesSpotlight;
    tutorial.RewardPanel = parts.RewardPanel;
    tutorial.PassPanel = &pass;
    parts.ThemesTutorial = &tutorial;
    parts.FlyingItems = &MakeFlyingItems(art, canvas);
    // Under the panels, whose backdrops cover it; the dialogs and the flying icons above them.
    holder.SetSiblingIndex(0);
    // Their creation steps wire the buttons, so they start once every reference is in place.
    for (Engine::Component* part : std::initializer_list<Engine::Component*>{
             parts.Undo, parts.Notification, parts.UndoTutorial, parts.ThemesSpotlight, parts.RewardPanel,
             parts.FlyingItems})
        part->Owner().SetActive(true);
    return parts;
}

}  // namespace Hearts
