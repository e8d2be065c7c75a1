#pragma once
// The full-screen interaction blocker laid over the game while an interstitial runs. The native ad covers
// it while it plays and the wrapper hides it when the ad closes; if that close report is lost, a tap on the
// blocker ends the interstitial flow instead. Taps count only once the interstitial was reported opened
// (the event hub's OnShowFullScreenBanner) or TimeoutInSeconds after Show, so a tap meant for the game
// just before the ad appears does not end it. Times are the engine's unscaled clock.
//
// Needs a button and an image on its object, added before it.

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Color.h"
#include "engine/Ui/Image.h"

namespace Tarrow::Modules::Advertisement::Ui {

class BlockerActivator : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.Modules.Advertisement.Ui.BlockerActivator")

public:
    static constexpr float TimeoutInSeconds = 3.0f;
    static constexpr Engine::Ui::Color VisibleColor{1, 0, 0, 0.5f};
    static constexpr Engine::Ui::Color EnabledColor{0, 1, 0, 0.5f};

    void Show(std::function<void()> action);
    void Hide(bool withCallback);
    // The debug tint that makes the blocker visible.
    void ToggleVisibility() { _isVisible = !_isVisible; }
    bool IsVisible() const { return _isVisible; }

    float ElapsedTime() const;
    bool ShouldHandleTaps() const { return ElapsedTime() >= TimeoutInSeconds; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleClick();
    void OnFullScreenAdShown() { _wasAdShown = true; }
    void Subscribe();
    void Unsubscribe();
    float Now() const;

    Engine::Ui::Color _visibleColor = VisibleColor;
    Engine::Ui::Color _enabledColor = EnabledColor;
    Engine::Handle<Engine::Ui::Button> _button;
    Engine::Handle<Engine::Ui::Image> _image;
    Engine::Ui::Color _originalColor;
    bool _isVisible = false;
    std::function<void()> _callbackAction;
    float _blockerShownTimestamp = 0;
    bool _wasAdShown = false;
    bool _subscribed = false;
};

}  // namespace Tarrow::Modules::Advertisement::Ui
