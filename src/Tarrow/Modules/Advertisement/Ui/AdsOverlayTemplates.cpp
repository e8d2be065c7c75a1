/*
 * Builds the ad overlays in code and registers each builder under the name its template is
 * instantiated by. A builder receives the root object, puts the shared canvas set-up on it and
 * then adds its own parts. The blocker keeps its parts on the root, while the loading screen hangs
 * a background and a ring of dots beneath it.
 */
#include "Tarrow/Modules/Advertisement/Ui/AdsOverlayTemplates.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Tarrow/Modules/Advertisement/Ui/BlockerActivator.h"
#include "Tarrow/Modules/Advertisement/Ui/ImageRotator.h"
#include "engine/Assets/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World.h"

namespace Tarrow::Modules::Advertisement::Ui {

namespace {

using Engine::Ui::Color;

// The overlays' look.
constexpr Engine::Ui::Vec2 ReferenceResolution{1080, 1920};
constexpr Color Transparent{0, 0, 0, 0};
constexpr Color Dim{0, 0, 0, 0.6f};
constexpr Color DotColor{1, 1, 1, 1};
constexpr float IndicatorSize = 160;
constexpr float DotSize = 30;
constexpr int DotCount = 8;
// The dots fade round the ring, so the turn shows.
constexpr float FaintestDot = 0.2f;

void Canvas(Engine::GameObject& root, int order) {
    root.AddComponent<Engine::Ui::RectTransform>();
    root.AddComponent<Engine::Ui::Canvas>().SetSortingOrder(order);
    auto& scaler = root.AddComponent<Engine::Ui::CanvasScaler>();
    scaler.SetReferenceResolution(ReferenceResolution);
    scaler.SetMatchWidthOrHeight(0.5f);
}

void BuildBlocker(Engine::GameObject& root) {
    Canvas(root, AdsOverlayTemplates::BlockerCanvasOrder);
    auto& image = root.AddComponent<Engine::Ui::Image>();
    // Alpha 0 leaves the game in view; BlockerActivator reads this colour in Awake and puts it
    // back while its tint is off.
    image.SetColor(Transparent);
    auto& button = root.AddComponent<Engine::Ui::Button>();
    button.SetTargetGraphic(&image);
    // Added last, since its Awake looks up the button and image on this object once and keeps the
    // result.
    root.AddComponent<BlockerActivator>();
}

void BuildLoadingScreen(Engine::GameObject& root) {
    auto& world = root.GetWorld();
    Canvas(root, AdsOverlayTemplates::LoadingScreenCanvasOrder);
    // Takes the taps meant for the game while the ad loads.
    auto& background = world.CreateObject("Background", &root);
    background.AddComponent<Engine::Ui::RectTransform>().Stretch();
    background.AddComponent<Engine::Ui::Image>().SetColor(Dim);

    auto& indicator = world.CreateObject("LoadingIndicator", &root);
    auto& rect = indicator.AddComponent<Engine::Ui::RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({IndicatorSize, IndicatorSize});
    indicator.AddComponent<ImageRotator>();
    // (160 - 30) / 2 = 65, so a dot's outer edge ends at 80, half the indicator's width.
    const float radius = (IndicatorSize - DotSize) / 2;
    for (int i = 0; i < DotCount; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / DotCount;
        auto& dot = world.CreateObject("Dot" + std::to_string(i), &indicator);
        auto& dotRect = dot.AddComponent<Engine::Ui::RectTransform>();
        dotRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        dotRect.SetSizeDelta({DotSize, DotSize});
        // Sine for x and cosine for y put dot 0 at (0, 65) and dot 2, a quarter turn on, at (65,
        // 0).
        dotRect.SetAnchoredPosition({radius * std::sin(angle), radius * std::cos(angle)});
        auto& image = dot.AddComponent<Engine::Ui::Image>();
        // Dividing by DotCount - 1 lets the last dot reach FaintestDot: dot 0 gets 1, dot 7 gets 1
        // - 0.8 = 0.2.
        const float fade = 1 - (1 - FaintestDot) * static_cast<float>(i) / (DotCount - 1);
        image.SetColor(DotColor.WithAlpha(fade));
        image.SetCornerRadius(DotSize / 2);
        // Taps on the dots are left to the background behind them.
        image.SetRaycastTarget(false);
    }
}

}  // namespace

void AdsOverlayTemplates::Register(Engine::AssetStore& assets) {
    assets.RegisterTemplate(InteractionBlockerPath, BuildBlocker);
    assets.RegisterTemplate(LoadingScreenPath, BuildLoadingScreen);
}

}  // namespace Tarrow::Modules::Advertisement::Ui
