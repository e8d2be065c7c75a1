/*
 * Builds the consent and splash screen in code: a canvas with its backgrounds, a card for each
 * kind of country, the splash, and an arranger that receives some of these pieces. Builder makes
 * the shapes that recur, and Build joins them by filling the public reference fields of the views
 * and controllers. The panel, the splash and the arranger are created inactive, filled in and only
 * then activated, so their components start with their references set. The returned Parts are
 * plain pointers to objects created in the world.
 */
#include "ConsentScreen.h"

#include "FirstSceneLook.h"
#include "Tarrow/Modules/Consent/ConsentPanelView.h"
#include "Tarrow/Modules/Consent/OptInCountryView.h"
#include "Tarrow/Modules/Consent/OptOutCountryView.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "game/start/ConsentBackgroundsSelector.h"
#include "engine/Animator.h"
#include "game/start/ConsentScreenArranger.h"
#include "game/start/OptOutConsentViewLogoSelector.h"
#include "game/start/SplashScreenController.h"
#include <cmath>

#include "localization/Components/LocalizedRichText.h"
#include "ui_toolkit/SimpleOpenHyperlinks.h"

namespace HeartsApp {

namespace {

namespace Look = FirstSceneLook;
using namespace Engine::Ui;
using namespace Tarrow::Modules::Consent;
using Engine::Animator;
using Quorvin::Localization::Components::LocalizedRichText;

// The region starts at the texture's origin and is `size` on each side, so `size` must be the side
// the picture was baked at: 280 for the phone logo, 360 for the tablet one.
Sprite LogoSprite(const char* texture, float size) {
    Sprite sprite;
    sprite.Texture = texture;
    sprite.Region = Rect{0, 0, size, size};
    return sprite;
}

// Keeps references only, so the world and the font must outlive it. Label also stores the font's
// address in the text components, which live on after the builder is gone.
class Builder {
public:
    Builder(Engine::World& world, const Engine::Font& font) : world(world), font(font) {}

    // Dereferences without a check, so the object must already have a RectTransform, as those made
    // by Node do. Inside this class the name hides the Rect type that LogoSprite uses.
    RectTransform& Rect(Engine::GameObject& object) { return *object.GetComponent<RectTransform>(); }

    // Pass `active` as false for an object whose components need references from later steps, and
    // call SetActive(true) once they are filled in.
    Engine::GameObject& Node(const char* name, Engine::GameObject& parent, bool active = true) {
        auto& object = world.CreateObject(name, &parent, active);
        object.AddComponent<RectTransform>();
        return object;
    }

    Engine::GameObject& Fill(const char* name, Engine::GameObject& parent, Color color) {
        auto& object = Node(name, parent);
        Rect(object).Stretch();
        object.AddComponent<Image>().SetColor(color);
        return object;
    }

    Text& Label(Engine::GameObject& object, float size, Color color, TextAnchor alignment) {
        auto& label = object.AddComponent<Text>();
        label.SetFont(&font);
        label.SetFontSize(size);
        label.SetColor(color);
        label.SetAlignment(alignment);
        // Text ignores presses by default, so a caption stretched over a button leaves the press
        // to the button. Linked turns this back on for its own text.
        label.SetRaycastTarget(false);
        return label;
    }

    // A localized rich text whose links open through the facade.
    Engine::GameObject& Linked(const char* name, Engine::GameObject& parent, float size) {
        auto& object = Node(name, parent);
        Label(object, size, Look::Body, TextAnchor::UpperCenter).SetLineSpacing(1.15f);
        object.GetComponent<Text>()->SetRaycastTarget(true);  // the links take presses
        // No text is set here: Build hands this component to a country view as its prompt or
        // disclaimer.
        object.AddComponent<LocalizedRichText>();
        object.AddComponent<Tarrow::SimpleOpenHyperlinks>();
        return object;
    }

    Engine::GameObject& MakeButton(const char* name, Engine::GameObject& parent, const char* caption,
                                   Color fill, Color ink) {
        auto& button = Node(name, parent);
        // The button is meant to be a child of CardColumn, whose layout group reads the height
        // from here; no size is set on the RectTransform.
        button.AddComponent<LayoutElement>().SetPreferredHeight(Look::ButtonHeight);
        auto& image = button.AddComponent<Image>();
        image.SetColor(fill);
        // Half the height, 128 / 2 = 64, rounds both ends into half circles.
        image.SetCornerRadius(Look::ButtonHeight / 2);
        button.AddComponent<Button>().SetTargetGraphic(&image);
        auto& face = Node("Label", button);
        Rect(face).Stretch();
        auto& text = Label(face, Look::ButtonTextSize, ink, TextAnchor::MiddleCenter);
        text.SetText(caption);
        text.SetBold(true);
        return button;
    }

    // A white card of fixed width in the middle of the canvas, as tall as its column of children.
    Engine::GameObject& CardColumn(const char* name, Engine::GameObject& parent) {
        auto& card = Node(name, parent);
        Rect(card).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // With both anchors on the centre point the size delta is the whole size: 960 wide. The
        // height of 0 is only a start value, which the ContentSizeFitter replaces with the
        // column's preferred height.
        Rect(card).SetSizeDelta({Look::CardWidth, 0});
        card.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        auto& image = card.AddComponent<Image>();
        image.SetColor(Look::Card);
        image.SetCornerRadius(Look::CardRadius);
        auto& column = card.AddComponent<VerticalLayoutGroup>();
        // The padding on both sides leaves the children 960 - 2 * 56 = 848 units of width.
        const float p = Look::CardPadding;
        column.SetPadding({p, p, p, p});
        column.SetSpacing(Look::CardSpacing);
        // Children are stretched across the column but not down it, so spare height is not shared
        // out among them.
        column.SetChildForceExpand(true, false);
        return card;
    }

    Engine::GameObject& Caption(const char* name, Engine::GameObject& parent, const char* text, float size,
                                Color color, float y) {
        auto& object = Node(name, parent);
        // The anchors span the parent's width at half its height. A width delta of 0 therefore
        // means full width, and `y` counts from the centre: the title at 140 sits above it, the
        // suit row at -60 below.
        Rect(object).SetAnchors({0, 0.5f}, {1, 0.5f});
        Rect(object).SetSizeDelta({0, Look::TitleHeight});
        Rect(object).SetAnchoredPosition({0, y});
        Label(object, size, color, TextAnchor::MiddleCenter).SetText(text);
        return object;
    }

    Engine::World& world;
    const Engine::Font& font;
};

}  // namespace

// Both country cards are built whatever the country, and the panel view receives both. The device
// sets only the canvas size and the height of the logo row here.
ConsentScreen::Parts ConsentScreen::Build(Engine::World& world, const Engine::Font& font,
                                          const Platform::DeviceProfile& device) {
    Builder b(world, font);
    Parts parts;
    world.CreateObject("EventSystem").AddComponent<EventSystem>();

    auto& canvasObject = world.CreateObject("ConsentCanvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>().SetScreenSize(
        {static_cast<float>(device.ScreenWidth), static_cast<float>(device.ScreenHeight)});
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    // Sizes from Look are in units of this 1080 by 1920 reference, not in device pixels: on a 540
    // by 960 screen a button 128 units high covers 64 pixels.
    scaler.SetReferenceResolution(Look::ReferenceResolution);
    parts.Canvas = &canvasObject;

    // All three backgrounds start active; the arranger and the backgrounds selector receive them
    // at the end of Build.
    auto& portrait = b.Fill("PortraitBackground", canvasObject, Look::Felt);
    auto& landscape = b.Fill("LandscapeBackground", canvasObject, Look::FeltLandscape);
    // The wash is black with alpha 0x40, which is 64 of 255 or about a quarter, so it darkens the
    // felt instead of covering it.
    auto& optOutWash = b.Fill("OptOutBackground", canvasObject, Look::OptOutWash);

    // The consent content; its views' creation steps run once their references are in place.
    auto& consent = b.Node("Consent", canvasObject);
    b.Rect(consent).Stretch();
    parts.Consent = &consent;
    auto& panel = b.Node("ConsentPanel", consent, false);
    b.Rect(panel).Stretch();

    auto& optIn = b.CardColumn("OptInCountryView", panel);
    auto& optInText = b.Linked("Disclaimer", optIn, Look::BodySize);
    auto& accept = b.MakeButton("Accept", optIn, "Accept", Look::Accent, Look::OnAccent);
    auto& nonRelevant =
        b.MakeButton("NonRelevantAds", optIn, "Show me non-relevant ads", Look::Secondary, Look::Body);
    auto& optInView = optIn.AddComponent<OptInCountryView>();
    optInView._disclaimerText = optInText.GetComponent<LocalizedRichText>();
    optInView._acceptButton = accept.GetComponent<Button>();
    optInView._nonRelevantAdsButton = nonRelevant.GetComponent<Button>();

    auto& optOut = b.CardColumn("OptOutCountryView", panel);
    // The logo row keeps the picture at its own size inside the stretching column.
    auto& logoRow = b.Node("LogoRow", optOut);
    // The row has to match the logo shown in it, so these are the same two sizes the sprites below
    // are made with.
    logoRow.AddComponent<LayoutElement>().SetPreferredHeight(
        device.IsTablet() ? Look::TabletLogoSize : Look::PhoneLogoSize);
    auto& logo = b.Node("Logo", logoRow);
    b.Rect(logo).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    logo.AddComponent<Image>().SetRaycastTarget(false);
    // The Image has no sprite yet; the selector holds both candidates.
    auto& logoSelector = logo.AddComponent<Hearts::OptOutConsentViewLogoSelector>();
    logoSelector._phoneLogo = LogoSprite(Look::PhoneLogo, Look::PhoneLogoSize);
    logoSelector._tabletLogo = LogoSprite(Look::TabletLogo, Look::TabletLogoSize);
    auto& prompt = b.Linked("Prompt", optOut, Look::PromptSize);
    prompt.GetComponent<Text>()->SetBold(true);
    auto& optOutText = b.Linked("Disclaimer", optOut, Look::BodySize);
    auto& play = b.MakeButton("Play", optOut, "Play", Look::Accent, Look::OnAccent);
    auto& optOutView = optOut.AddComponent<OptOutCountryView>();
    optOutView._promptText = prompt.GetComponent<LocalizedRichText>();
    optOutView._disclaimerText = optOutText.GetComponent<LocalizedRichText>();
    optOutView._acceptButton = play.GetComponent<Button>();
    // Both are listed because the country is not known here. A caller has to find out which one is
    // showing before it presses one.
    parts.AcceptButtons = {&accept, &play};

    auto& panelView = panel.AddComponent<ConsentPanelView>();
    panelView._optInCountryConsentView = &optInView;
    panelView._optOutCountryConsentView = &optOutView;
    // The cards are active themselves but sit under an inactive parent, so this one call brings up
    // both views together with the panel view. It must stay after the last reference is set.
    panel.SetActive(true);

    // The splash: the title on the felt while the library starts.
    // Built inactive: its controller starts the motions when it is created, with its list in place.
    auto& splash = b.Node("Splash", canvasObject, false);
    b.Rect(splash).Stretch();
    parts.Splash = &splash;
    auto& title = b.Caption("Title", splash, Look::Title, Look::TitleSize, Look::SplashTitle, Look::TitleY);
    title.GetComponent<Text>()->SetBold(true);
    auto& suits = b.Caption("Suits", splash, Look::SuitRow, Look::NoteSize, Look::SplashNote, Look::NoteY);
    // The suit row breathes while the library starts.
    auto& breathing = suits.AddComponent<Animator>();
    // Off until the splash controller, which gets it in its list below, starts it.
    breathing.SetEnabled(false);
    breathing.Clip = [](Engine::GameObject& object, double seconds) {
        auto* text = object.GetComponent<Text>();
        if (!text) return;
        // Starting from the fixed colour on each call means only the alpha varies, with no drift
        // from one frame to the next.
        Color color = Look::SplashNote;
        const double phase = std::sin(seconds * 2 * 3.14159265358979 / Look::SplashBreathSeconds);
        // The alpha swings between 0.65 - 0.35 = 0.30 and 0.65 + 0.35 = 1.00. With a period of 1.6
        // seconds it is 0.65 at 0 s, 1.00 at 0.4 s and 0.30 at 1.2 s.
        color.a = static_cast<float>(0.65 + 0.35 * phase);
        text->SetColor(color);
    };
    auto& splashController = splash.AddComponent<Hearts::SplashScreenController>();
    splashController.animators = {&breathing};
    splash.SetActive(true);

    // A root object outside the canvas. The arranger and the backgrounds selector share it, so the
    // single SetActive below starts both after their fields are set.
    auto& arrangerObject = world.CreateObject("ConsentScreenArranger", nullptr, false);
    auto& arranger = arrangerObject.AddComponent<Hearts::ConsentScreenArranger>();
    arranger.PortraitBackgrounds = {&portrait};
    arranger.LandscapeBackgrounds = {&landscape};
    arranger.ConsentViewCanvasScaler = &scaler;
    arranger.YPositionOffset = Look::TabletTitleLift;
    // Only the title is listed; the suit row stays where Caption put it.
    arranger.ElementsToMove = {title.GetComponent<RectTransform>()};
    arrangerObject.AddComponent<Hearts::ConsentBackgroundsSelector>().OptOutBackground = &optOutWash;
    arrangerObject.SetActive(true);
    return parts;
}

}  // namespace HeartsApp
