/*
 * Keeps one shared list of resizers and one shared record of the last seen screen. Awake registers
 * a resizer, finds its rectangle and fits it once; afterwards Update lets the front of the list
 * alone compare the screen with the record, so a change is handled once however many resizers
 * exist. When the front one is destroyed, the next in the list takes over.
 */
#include "Tarrow/Utilities/SafeArea/SafeAreaRectTransformResizer.h"

#include <algorithm>

#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "engine/GameObject.h"

namespace Tarrow::Utilities {

namespace {

// Shared by every resizer, set up by the first one ever made.
struct ScreenState {
    std::vector<Engine::Handle<SafeAreaRectTransformResizer>> resizers;
    Platform::ScreenOrientation orientation = Platform::ScreenOrientation::LandscapeLeft;
    int width = 0;
    int height = 0;
    Platform::ScreenRect safeArea;
    bool initialised = false;
};

ScreenState& Shared() {
    static ScreenState state;
    return state;
}

}  // namespace

Tarrow::Event<>& SafeAreaRectTransformResizer::OnResolutionOrOrientationChanged() {
    // A function-local static is built on first use, so subscribers need not care about
    // initialisation order.
    static Tarrow::Event<> changed;
    return changed;
}

const std::vector<Engine::Handle<SafeAreaRectTransformResizer>>& SafeAreaRectTransformResizer::Resizers() {
    auto& resizers = Shared().resizers;
    // Purges handles that have gone empty, so the front is a live resizer. The returned reference
    // is to the shared list itself, which later calls can shrink.
    std::erase_if(resizers, [](const auto& resizer) { return !resizer; });
    return resizers;
}

void SafeAreaRectTransformResizer::Awake() {
    ScreenState& state = Shared();
    Resizers();
    if (std::find(state.resizers.begin(), state.resizers.end(), Engine::Handle(this)) == state.resizers.end())
        state.resizers.emplace_back(this);
    canvas_ = GetComponent<Engine::Ui::Canvas>();
    if (!safeAreaTransform) {
        for (Engine::GameObject* child : Owner().Children()) {
            if (child->Name() != SafeAreaChildName) continue;
            if (auto* rect = child->GetComponent<Engine::Ui::RectTransform>()) {
                safeAreaTransform = rect;
                break;
            }
        }
    }
    // Only the first resizer records the screen. A later one overwriting the record could hide a
    // change that WatchScreen has not yet reported.
    if (!state.initialised) {
        state.initialised = true;
        state.orientation = DeviceScreen::Orientation();
        state.width = DeviceScreen::Width();
        state.height = DeviceScreen::Height();
        state.safeArea = DeviceScreen::SafeArea();
    }
    ApplySafeArea();
}

void SafeAreaRectTransformResizer::ApplySafeArea() {
    Engine::Ui::RectTransform* rect = safeAreaTransform.Get();
    const Engine::Ui::Canvas* canvas = canvas_.Get();
    if (!rect || !canvas) return;
    const auto pixels = canvas->PixelRect();
    // A canvas without size would mean dividing by zero; the anchors then stay as they are.
    if (pixels.width <= 0 || pixels.height <= 0) return;
    const Platform::ScreenRect safe = DeviceScreen::SafeArea();
    // Anchors are fractions of the canvas: a safe area of {0, 50, 1000, 1850} on 1000 by 2000
    // pixels gives (0, 0.025) to (1, 0.95).
    rect->SetAnchorMin({safe.X / pixels.width, safe.Y / pixels.height});
    rect->SetAnchorMax({(safe.X + safe.Width) / pixels.width, (safe.Y + safe.Height) / pixels.height});
}

void SafeAreaRectTransformResizer::Update() {
    const auto& resizers = Resizers();
    if (!resizers.empty() && resizers.front().Get() == this) WatchScreen();
}

void SafeAreaRectTransformResizer::WatchScreen() {
    ScreenState& state = Shared();
    if (DeviceScreen::IsMobilePlatform() && DeviceScreen::Orientation() != state.orientation) {
        state.orientation = DeviceScreen::Orientation();
        // Storing the new size here keeps the resolution check below from raising the event again
        // for the same turn.
        state.width = DeviceScreen::Width();
        state.height = DeviceScreen::Height();
        OnResolutionOrOrientationChanged().Raise();
    }
    if (DeviceScreen::SafeArea() != state.safeArea) {
        state.safeArea = DeviceScreen::SafeArea();
        // A copy: a fitted rectangle's listeners may add or remove resizers.
        const auto resizers = Resizers();
        for (const auto& resizer : resizers)
            if (auto* live = resizer.Get()) live->ApplySafeArea();
    }
    if (DeviceScreen::Width() != state.width || DeviceScreen::Height() != state.height) {
        state.width = DeviceScreen::Width();
        state.height = DeviceScreen::Height();
        OnResolutionOrOrientationChanged().Raise();
    }
}

void SafeAreaRectTransformResizer::OnDestroy() {
    std::erase_if(Shared().resizers,
                  [this](const auto& resizer) { return !resizer || resizer.Get() == this; });
}

}  // namespace Tarrow::Utilities
