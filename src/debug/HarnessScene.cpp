/*
 * Builds a test scene in code and returns handles to the parts a caller works with. One canvas
 * carries the content rectangle, the frame-rate label and the share button, and stays inactive
 * until its components are linked to each other. The input object and the two harness objects
 * stand outside that canvas.
 */
#include "debug/HarnessScene.h"

#include "Tarrow/DebugMenu/FrameRateOverlay.h"
#include "debug/FpsOverlayPositioning.h"
#include "debug/NotchTester.h"
#include "debug/TestAi.h"
#include "debug/TestOrientation.h"
#include "debug/UiShareTestButton.h"
#include "engine/Ui/Button.h"
#include "engine/GameObject.h"
#include "engine/Gui/GuiInput.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/World.h"

namespace Hearts {

using namespace Engine::Ui;

HarnessScene::Built HarnessScene::Build(Engine::World& world, const Engine::Font* font) {
    Built built;
    auto& input = world.CreateObject("EventSystem");
    input.AddComponent<EventSystem>();
    input.AddComponent<Engine::Gui::GuiInput>();

    // The fake notch insets a tinted rectangle on a canvas of screen pixels.
    auto& canvasObject = world.CreateObject("NotchCanvas", nullptr, false);
    canvasObject.AddComponent<RectTransform>();
    // No scaler is added, so one unit is one pixel. FpsOverlayPositioning subtracts the device's
    // notch height without converting it, which relies on this.
    canvasObject.AddComponent<Canvas>();
    auto& content = world.CreateObject("Content", &canvasObject);
    auto& contentRect = content.AddComponent<RectTransform>();
    contentRect.Stretch();
    content.AddComponent<Image>().SetColor({0.12f, 0.32f, 0.22f, 1});
    // Sits on the canvas and is handed the content's rectangle, so the label and the button, which
    // are siblings of the content, are not its target.
    auto& notch = canvasObject.AddComponent<NotchTester>();
    notch.content = &contentRect;

    // The frame-rate label at the top right, moved below a top notch.
    auto& fps = world.CreateObject("Fps", &canvasObject);
    auto& fpsRect = fps.AddComponent<RectTransform>();
    // Anchor and pivot are both the top right corner, so the position is that corner's own offset:
    // 24 in from the right and level with the top. A notch of 80 then moves it to y -81 at start.
    fpsRect.SetAnchors({1, 1}, {1, 1});
    fpsRect.SetPivot({1, 1});
    fpsRect.SetSizeDelta({320, 70});
    fpsRect.SetAnchoredPosition({-24, 0});
    auto& fpsText = fps.AddComponent<Text>();
    fpsText.SetFont(font);
    fpsText.SetFontSize(40);
    fpsText.SetColor({0.4f, 1, 0.4f, 1});
    fpsText.SetAlignment(TextAnchor::MiddleRight);
    fps.AddComponent<Tarrow::DebugMenu::FrameRateOverlay>().Label = &fpsText;
    auto& positioning = fps.AddComponent<FpsOverlayPositioning>();
    positioning.rectToAdjust = &fpsRect;

    // The share button at the bottom right, inside the notch's insets.
    auto& share = world.CreateObject("ShareTestButton", &canvasObject);
    auto& shareRect = share.AddComponent<RectTransform>();
    shareRect.SetAnchors({1, 0}, {1, 0});
    shareRect.SetPivot({1, 0});
    shareRect.SetSizeDelta({260, 96});
    // Measured from the canvas corner, not from the inset content, so this distance of 140 left
    // and 90 up is fixed and does not follow the insets.
    shareRect.SetAnchoredPosition({-140, 90});
    auto& shareImage = share.AddComponent<Image>();
    shareImage.SetColor({0.2f, 0.45f, 0.85f, 1});
    shareImage.SetCornerRadius(20);
    auto& shareButton = share.AddComponent<Button>();
    shareButton.SetTargetGraphic(&shareImage);
    share.AddComponent<UiShareTestButton>();
    auto& shareLabel = world.CreateObject("Label", &share);
    shareLabel.AddComponent<RectTransform>().Stretch();
    auto& shareText = shareLabel.AddComponent<Text>();
    shareText.SetFont(font);
    shareText.SetFontSize(40);
    shareText.SetText("Share");
    shareText.SetColor({1, 1, 1, 1});
    shareText.SetAlignment(TextAnchor::MiddleCenter);
    // The label covers the whole button, so it must let presses through to the image below.
    shareText.SetRaycastTarget(false);
    // Activated only now, when the notch, label and button components have their handles and
    // graphics.
    canvasObject.SetActive(true);

    built.Harness = &world.CreateObject("TestAi").AddComponent<TestAi>();
    built.Orientation = &world.CreateObject("TestOrientation").AddComponent<TestOrientation>();
    built.Notch = &notch;
    built.NotchContent = &contentRect;
    built.FpsPositioning = &positioning;
    built.FpsRect = &fpsRect;
    built.ShareButton = &shareButton;
    return built;
}

}  // namespace Hearts
