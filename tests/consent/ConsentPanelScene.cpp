/*
 * Puts together the object tree of the consent panel in code. Small helpers make the repeated
 * pieces, such as a label, a button or a card, and Build() hangs them under one canvas with a card
 * for each kind of country. The order in Build() matters: the panel is switched off before it gets
 * children, the view components receive their texts and buttons, and the panel is switched on
 * last. The returned Parts holds plain pointers, good for as long as the world keeps the objects.
 */
#include "ConsentPanelScene.h"

#include "Tarrow/Modules/Consent/ConsentPanelView.h"
#include "Tarrow/Modules/Consent/OptInCountryView.h"
#include "Tarrow/Modules/Consent/OptOutCountryView.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "localization/Components/LocalizedRichText.h"
#include "ui_toolkit/SimpleOpenHyperlinks.h"

using namespace Engine::Ui;
using Quorvin::Localization::Components::LocalizedRichText;
using namespace Tarrow::Modules::Consent;

namespace ConsentPanelScene {

namespace {

// Scene data.
constexpr Color kBackground = Color::FromRgba32(0x0E5A3AFF);
// The screen test tells these colours apart by their red share: 0xFF is 1.0 for the card, 0x1B is
// 27/255 or about 0.11 for the text, 0x0E about 0.05 for the background. New colours have to keep
// the card above 0.95, the text below 0.4 and the background below 0.2.
constexpr Color kCard = Color::FromRgba32(0xFFFFFFFF);
constexpr Color kBody = Color::FromRgba32(0x1B2430FF);
constexpr Color kAccent = Color::FromRgba32(0x2E7D32FF);
constexpr Color kSecondary = Color::FromRgba32(0xE6EAF0FF);
constexpr Color kOnAccent = Color::FromRgba32(0xFFFFFFFF);
// Lengths are in canvas units. Build() sets the scaler's reference resolution to the screen size,
// so here one unit is one pixel.
constexpr float kMargin = 60;
constexpr float kPadding = 56;
constexpr float kSpacing = 40;
constexpr float kBodySize = 38;
constexpr float kPromptSize = 52;
constexpr float kButtonHeight = 128;
constexpr float kButtonTextSize = 48;
constexpr float kRadius = 36;

// The RectTransform goes on at once because callers use it straight away without a null check.
Engine::GameObject& Node(Engine::World& world, const char* name, Engine::GameObject& parent) {
    auto& object = world.CreateObject(name, &parent);
    object.AddComponent<RectTransform>();
    return object;
}

Text& Label(Engine::GameObject& object, const Engine::Font& font, float size, Color color,
            TextAnchor alignment) {
    auto& label = object.AddComponent<Text>();
    label.SetFont(&font);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    return label;
}

// A localized rich text whose links open through the facade.
Engine::GameObject& LinkedText(Engine::World& world, const char* name, Engine::GameObject& parent,
                               const Engine::Font& font, float size) {
    auto& object = Node(world, name, parent);
    // No text is set here; Build() hands the LocalizedRichText to a view instead.
    Label(object, font, size, kBody, TextAnchor::UpperCenter).SetLineSpacing(1.15f);
    object.AddComponent<LocalizedRichText>();
    object.AddComponent<Tarrow::SimpleOpenHyperlinks>();
    return object;
}

Engine::GameObject& MakeButton(Engine::World& world, const char* name, Engine::GameObject& parent,
                               const Engine::Font& font, const char* text, Color fill, Color textColor) {
    auto& button = Node(world, name, parent);
    button.AddComponent<LayoutElement>().SetPreferredHeight(kButtonHeight);
    auto& image = button.AddComponent<Image>();
    image.SetColor(fill);
    // Half the height, 128 / 2 = 64, makes the ends full half circles.
    image.SetCornerRadius(kButtonHeight / 2);
    button.AddComponent<Button>().SetTargetGraphic(&image);
    auto& label = Node(world, "Label", button);
    label.GetComponent<RectTransform>()->Stretch();
    auto& caption = Label(label, font, kButtonTextSize, textColor, TextAnchor::MiddleCenter);
    caption.SetText(text);
    caption.SetBold(true);
    // Takes the caption, which is stretched over the whole button, out of hit testing, so a press
    // lands on the button's own image.
    caption.SetRaycastTarget(false);
    return button;
}

Engine::GameObject& ViewCard(Engine::World& world, const char* name, Engine::GameObject& parent) {
    auto& view = Node(world, name, parent);
    // 60 units stay free at the sides and 180 above and below, so on the 1080 by 1920 screen a
    // card is 960 wide and 1560 high. The screen test's sample pixels depend on these edges.
    view.GetComponent<RectTransform>()->Stretch(kMargin, kMargin * 3, kMargin, kMargin * 3);
    auto& image = view.AddComponent<Image>();
    image.SetColor(kCard);
    image.SetCornerRadius(kRadius);
    auto& column = view.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({kPadding, kPadding, kPadding, kPadding});
    column.SetSpacing(kSpacing);
    // Children fill the column's width but are not stretched in height, so a button stays 128
    // high.
    column.SetChildForceExpand(true, false);
    return view;
}

}  // namespace

Parts Build(Engine::World& world, const Engine::Font& font) {
    Parts parts{};
    auto& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>().SetScreenSize({kScreenWidth, kScreenHeight});
    canvasObject.AddComponent<CanvasScaler>().SetReferenceResolution({kScreenWidth, kScreenHeight});
    auto& background = Node(world, "Background", canvasObject);
    background.GetComponent<RectTransform>()->Stretch();
    background.AddComponent<Image>().SetColor(kBackground);

    // Built inactive: the views' creation steps run once their references are in place.
    auto& panel = Node(world, "ConsentPanel", canvasObject);
    panel.SetActive(false);
    panel.GetComponent<RectTransform>()->Stretch();
    parts.Panel = &panel;
    parts.Canvas = &canvasObject;

    auto& optIn = ViewCard(world, "OptInCountryView", panel);
    parts.OptInDisclaimer = &LinkedText(world, "Disclaimer", optIn, font, kBodySize);
    parts.AcceptButton = &MakeButton(world, "Accept", optIn, font, "Accept", kAccent, kOnAccent);
    parts.NonRelevantAdsButton =
        &MakeButton(world, "NonRelevantAds", optIn, font, "Show me non-relevant ads", kSecondary, kBody);
    auto& optInView = optIn.AddComponent<OptInCountryView>();
    optInView._disclaimerText = parts.OptInDisclaimer->GetComponent<LocalizedRichText>();
    optInView._acceptButton = parts.AcceptButton->GetComponent<Button>();
    optInView._nonRelevantAdsButton = parts.NonRelevantAdsButton->GetComponent<Button>();
    parts.OptInView = &optIn;

    auto& optOut = ViewCard(world, "OptOutCountryView", panel);
    parts.OptOutPrompt = &LinkedText(world, "Prompt", optOut, font, kPromptSize);
    parts.OptOutPrompt->GetComponent<Text>()->SetBold(true);
    parts.OptOutDisclaimer = &LinkedText(world, "Disclaimer", optOut, font, kBodySize);
    parts.PlayButton = &MakeButton(world, "Play", optOut, font, "Play", kAccent, kOnAccent);
    auto& optOutView = optOut.AddComponent<OptOutCountryView>();
    optOutView._promptText = parts.OptOutPrompt->GetComponent<LocalizedRichText>();
    optOutView._disclaimerText = parts.OptOutDisclaimer->GetComponent<LocalizedRichText>();
    optOutView._acceptButton = parts.PlayButton->GetComponent<Button>();
    parts.OptOutView = &optOut;

    auto& panelView = panel.AddComponent<ConsentPanelView>();
    panelView._optInCountryConsentView = &optInView;
    panelView._optOutCountryConsentView = &optOutView;
    // By the first frame after this, only the view that fits the player's country is active, so
    // the consent manager has to be started before Build(), as the screen tests do.
    panel.SetActive(true);
    return parts;
}

}  // namespace ConsentPanelScene
