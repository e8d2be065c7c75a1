/*
 * Build makes the reward views on one canvas, connects them to one another and then switches them
 * on. A helper per view creates its nodes through PanelArt and hands the finished widgets to the
 * view's component. The views are put together while inactive and activated in a loop at the end,
 * so their start-up code finds its references filled. The builders kept for later, for the flying
 * icons and the two spotlight copies, carry their own copy of the PanelArt because they can run
 * after Build has returned.
 */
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
#include "screens/rewards/RewardsLook.h"
#include "screens/tutorial/TutorialArt.h"
#include "screens/tutorial/TutorialLook.h"
#include "screens/tutorial/UiTutorialButton.h"
#include "screens/tutorial/UiTutorialThemes.h"
#include "screens/rewards/UiUndoButton.h"

namespace Hearts {

using namespace Engine::Ui;

namespace L = RewardsLook;

namespace {

// Resolves the key at the moment of the call and returns a plain string, so captions made with it
// keep the language in use when Build runs.
std::string Text(const char* key) {
    return Tarrow::LocalizationString{key}.ToString();
}

// Pointers into one freshly built undo face. They own nothing and are meant for immediate use;
// whatever has to outlast the build is kept as a handle instead.
struct UndoFace {
    Button* Press = nullptr;
    Engine::GameObject* Bubble = nullptr;
    // Spelled in full because the function Text above hides the type of the same name inside this
    // namespace.
    Engine::Ui::Text* Count = nullptr;
};

// The round undo disc with its counter bubble on the upper right.
UndoFace MakeUndoFace(PanelArt& art, Engine::GameObject& parent, const std::string& count) {
    // Runs for the real button and again for each spotlight copy, so both get the same look from
    // one place.
    UndoFace face;
    face.Press = &art.MakeButton("Button", parent, "\u21B6", L::UndoFill, PanelArt::White, L::UndoGlyphSize);
    // Half the side as the radius turns the square into a circle: 132 / 2 = 66. The bubble below
    // does the same with 58 / 2 = 29.
    face.Press->Owner().GetComponent<Image>()->SetCornerRadius(L::UndoSize / 2);
    auto& rect = PanelArt::Rect(face.Press->Owner());
    // The spotlight copy keeps this fixed size, while Build stretches the real button over a
    // holder of the same 132 by 132.
    rect.SetSizeDelta({L::UndoSize, L::UndoSize});
    auto& bubble = art.Box("Count", face.Press->Owner(), PanelArt::TopRight, {L::BubbleSize, L::BubbleSize}, L::BubblePlace);
    art.Shape(bubble, L::BubbleFill, L::BubbleSize / 2);
    // The text sits directly under the bubble. The spotlight copy in Build relies on this when it
    // takes the text's parent to learn whether the bubble is showing.
    auto& label = art.Node("Text", bubble);
    PanelArt::Rect(label).Stretch();
    face.Count = &art.Caption(label, count, L::BubbleTextSize, PanelArt::White);
    face.Count->SetBold(true);
    face.Bubble = &bubble;
    return face;
}

// A button of a board's bottom row, `width` wide at `place` from its bottom middle.
void PlaceButton(Button& button, float width, Vec2 place) {
    PanelArt::Place(button.Owner(), PanelArt::BottomMiddle, {width, L::ButtonHeight}, place);
}

// Builds the dialog under a holder that is still inactive and puts the component on that holder,
// so its handles can be filled before it starts.
Ui::RewardedVideoNotification& MakeNotification(PanelArt& art, Engine::GameObject& canvas) {
    auto& holder = art.Node("RewardedVideoNotification", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = art.Node("Content", holder, false);
    PanelArt::Rect(content).Stretch();
    art.Shape(content, PanelArt::Dim, 0, true);
    auto& group = content.AddComponent<CanvasGroup>();
    auto& box = art.Box("Background", content, PanelArt::Middle, {L::DialogWidth, L::DialogHeight});
    art.Shape(box, PanelArt::Sheet, L::DialogRadius, true);
    // Insets are taken off the whole dialog width, not off each side: the title gets 900 - 80 =
    // 820 and the message 900 - 120 = 780.
    auto& title = art.Box("Title", box, PanelArt::TopMiddle, {L::DialogWidth - L::OfferInset, L::OfferTitleHeight},
                          {0, L::OfferTitleY});
    art.Caption(title, Text("rewarded_video_title"), L::TitleSize, PanelArt::Ink).SetBold(true);
    auto& message = art.Box("Message", box, PanelArt::Middle, {L::DialogWidth - L::OfferMessageInset, L::OfferMessageHeight},
                            {0, L::OfferMessageY});
    art.Caption(message, Text("rewarded_video_message"), L::BodySize, PanelArt::Ink).SetWrap(true);
    auto& close =
        art.MakeButton("Close", box, Text("button_close"), PanelArt::Secondary, PanelArt::Ink, L::ButtonTextSize);
    // The two buttons mirror each other around the middle. With a width of 360 and centres at -200
    // and 200 they cover -380 to -20 and 20 to 380, which leaves a gap of 40 and stays inside the
    // 900 wide dialog.
    PlaceButton(close, L::OfferButtonWidth, {-L::OfferButtonX, L::ButtonBottom});
    auto& watch =
        art.MakeButton("Watch", box, Text("button_watch"), PanelArt::Accent, PanelArt::OnAccent, L::ButtonTextSize);
    PlaceButton(watch, L::OfferButtonWidth, {L::OfferButtonX, L::ButtonBottom});

    auto& notification = holder.AddComponent<Ui::RewardedVideoNotification>();
    notification.canvasGroup = &group;
    notification.background = &PanelArt::Rect(box);
    notification.closeButton = &close;
    notification.watchButton = &watch;
    return notification;
}

// Sets up the flight component with one builder that serves both the prototype and the later
// copies, so the two can't drift apart in look.
UiFlyingItems& MakeFlyingItems(PanelArt& art, Engine::GameObject& canvas) {
    auto& holder = art.Node("FlyingItems", canvas, false);
    PanelArt::Rect(holder).Stretch();
    // Captures the PanelArt by value because TemplateCopy keeps this builder after Build has
    // returned; a reference could dangle by then. It is mutable so that the captured copy can be
    // used for building.
    auto icon = [art](Engine::World&, Engine::GameObject* parent) mutable -> Engine::GameObject& {
        auto& object = art.Box("Icon", *parent, PanelArt::Middle, L::FlyingIconSize);
        art.Shape(object, L::Gold, L::FlyingIconRadius);
        auto& label = art.Node("Glyph", object);
        PanelArt::Rect(label).Stretch();
        art.Caption(label, "\u21B6", L::FlyingGlyphSize, L::FlyingGlyphInk).SetBold(true);
        return object;
    };
    // The prototype's parent matters as well: UiFlyingItems launches copies under the same parent,
    // which is the stretched holder.
    auto& prototype = icon(art.world, &holder);
    auto& items = holder.AddComponent<UiFlyingItems>();
    items.Template = &prototype;
    items.TemplateCopy.emplace(icon);
    // Without a sprite of its own and with a count of -1, a grant of 3 undos sends 3 icons,
    // started 0.12 seconds apart.
    items.UndoAnimation = {.Icon = std::nullopt, .MotionInterval = L::FlyingInterval, .FixedCount = -1};
    return items;
}

// Builds the picture for one kind of grant. The five pictures share the same size and place, so
// the panel must show at most one of them at a time.
UiItemRewardPanel::RewardContent MakeRewardContent(PanelArt& art, Engine::GameObject& board, const char* name,
                                                   const char* descriptionKey, Color tint) {
    auto& object = art.Box(name, board, PanelArt::Middle, L::ItemSize, L::ItemPlace);
    auto& icon = art.Shape(object, tint, L::ItemRadius);
    // Starts hidden; SetupContent in UiItemRewardPanel turns on the picture that matches the
    // grant.
    object.SetActive(false);
    // Stores the key rather than the text, so the description is resolved and given its item count
    // each time the panel is filled.
    return {.Content = &object, .Icon = &icon, .Description = {descriptionKey}};
}

// The component goes on the holder and the visible part is the child Content. Show and Hide switch
// that child, so the component stays active and keeps its subscriptions while the panel is closed.
UiItemRewardPanel& MakeRewardPanel(PanelArt& art, Engine::GameObject& canvas) {
    auto& holder = art.Node("ItemRewardPanel", canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = art.Node("Content", holder, false);
    PanelArt::Rect(content).Stretch();
    art.Shape(content, PanelArt::Dim, 0, true);
    auto& board = art.Box("Panel", content, PanelArt::Middle, {L::DialogWidth, L::RewardHeight});
    art.Shape(board, PanelArt::Board, L::DialogRadius, true);
    auto& title =
        art.Box("Title", board, PanelArt::TopMiddle, {L::DialogWidth, L::RewardTitleHeight}, {0, L::RewardTitleY});
    art.Caption(title, Text("reward_title"), L::TitleSize, PanelArt::White).SetBold(true);
    auto& panel = holder.AddComponent<UiItemRewardPanel>();
    panel.Background = MakeRewardContent(art, board, "Background", "reward_description_background",
                                         L::BackgroundItemTint);
    panel.CardBack = MakeRewardContent(art, board, "CardBack", "reward_description_card_back", L::CardBackItemTint);
    panel.CardFace = MakeRewardContent(art, board, "CardFace", "reward_description_card_face", PanelArt::White);
    panel.Coins = MakeRewardContent(art, board, "Coins", "reward_description_coins", L::Gold);
    panel.Undo = MakeRewardContent(art, board, "Undo", "reward_description_undo", L::UndoFill);
    // SetupContent finds no icon texture for the undo item, so its picture is this glyph on top of
    // the tinted shape.
    auto& undoGlyph = art.Node("Glyph", *panel.Undo.Content.Get());
    PanelArt::Rect(undoGlyph).Stretch();
    art.Caption(undoGlyph, "\u21B6", L::UndoItemGlyphSize, PanelArt::White).SetBold(true);
    auto& description = art.Box("Description", board, PanelArt::Middle,
                                {L::DialogWidth - L::DescriptionInset, L::DescriptionHeight}, {0, L::DescriptionY});
    // Left empty here, like the timer value below; SetupContent writes both when a grant is shown.
    panel.Description = &art.Caption(description, "", L::BodySize, PanelArt::White);
    auto& timer = art.Box("Timer", board, PanelArt::Middle, L::TimerSize, L::TimerPlace);
    art.Shape(timer, L::TimerFill, L::TimerRadius);
    auto& timerText = art.Node("Value", timer);
    PanelArt::Rect(timerText).Stretch();
    panel.TimerValue = &art.Caption(timerText, "", L::BodySize, PanelArt::White);
    panel.TimerContent = &timer;
    // Captures by reference, which is fine because it is called only inside this function.
    auto button = [&](const char* name, const std::string& caption, float y, Color fill, Color ink) -> Button& {
        auto& made = art.MakeButton(name, board, caption, fill, ink, L::ButtonTextSize);
        PlaceButton(made, L::RewardButtonWidth, {0, y});
        return made;
    };
    // Collect and CollectWithVideo share one spot, and Show activates one and deactivates the
    // other. Their offset of 190 against 50 for Cancel, at a height of 120, leaves a gap of 20
    // between the rows.
    panel.Collect = &button("Collect", Text("button_collect"), L::CollectY, PanelArt::Accent, PanelArt::OnAccent);
    panel.CollectWithVideo =
        &button("CollectWithVideo", Text("button_collect_with_video"), L::CollectY, PanelArt::Accent, PanelArt::OnAccent);
    panel.Cancel = &button("Cancel", Text("button_close"), L::ButtonBottom, PanelArt::Secondary, PanelArt::Ink);
    panel.Content = &content;
    return panel;
}

}  // namespace

TableRewardViews::Parts TableRewardViews::Build(PanelArt& art, Engine::GameObject& canvas, UiPassPanel& pass,
                                                Engine::GameObject& themeButton) {
    Parts parts;
    auto& holder = art.Box("UndoButton", canvas, PanelArt::TopLeft, {L::UndoSize, L::UndoSize}, L::UndoPlace);
    // Switched off before UiUndoButton is added, so the component doesn't start with empty
    // handles.
    holder.SetActive(false);
    const UndoFace face = MakeUndoFace(art, holder, "");
    PanelArt::Rect(face.Press->Owner()).Stretch();
    parts.Notification = &MakeNotification(art, canvas);
    parts.UndoTutorial = &TutorialArt::BuildSpotlight(art, canvas, "UndoTutorial", "tutorial_undo_instructions",
                                                     TutorialLook::UndoInstructionsY);
    // The copy is built later, when the spotlight asks for it, so the count is reached through a
    // handle and checked again at that time.
    Engine::Handle<Engine::Ui::Text> shownCount = face.Count;
    parts.UndoTutorial->Buttons.push_back(
        {&face.Press->Owner(), UiTemplate([art, shownCount](Engine::World&, Engine::GameObject* parent) mutable
                                              -> Engine::GameObject& {
             const auto* count = shownCount.Get();
             UndoFace copy = MakeUndoFace(art, *parent, count ? count->GetText() : "");
             // The text's parent is the bubble, so the copy shows its bubble only if the original
             // text still exists and its bubble is switched on.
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

    parts.ThemesSpotlight = &TutorialArt::BuildSpotlight(art, canvas, "ThemesTutorial", "tutorial_themes_instructions",
                                                         TutorialLook::ThemesInstructionsY);
    // Read once, at build time: the theme button must already have its final size, and a later
    // resize doesn't reach the copy.
    const Vec2 themeSize = PanelArt::Rect(themeButton).SizeDelta();
    parts.ThemesSpotlight->Buttons.push_back(
        {&themeButton, UiTemplate([art, themeSize](Engine::World&, Engine::GameObject* parent) mutable
                                      -> Engine::GameObject& {
             auto& copy = art.MakeButton("Themes", *parent, "", PanelArt::BarButton, PanelArt::White,
                                        L::ThemeCopyTextSize);
             PanelArt::Rect(copy.Owner()).SetSizeDelta(themeSize);
             return copy.Owner();
         })});
    // Must come before the themes tutorial is wired, since that takes a pointer to this panel.
    parts.RewardPanel = &MakeRewardPanel(art, canvas);
    // Shares the spotlight's object and so starts together with it. That is why the activation
    // loop below lists the spotlight and not the tutorial.
    auto& tutorial = parts.ThemesSpotlight->Owner().AddComponent<UiTutorialThemes>();
    tutorial.ThemeButton = parts.ThemesSpotlight;
    tutorial.RewardPanel = parts.RewardPanel;
    tutorial.PassPanel = &pass;
    parts.ThemesTutorial = &tutorial;
    // Made after the other views on this canvas, so the icons fly in front of them.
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
