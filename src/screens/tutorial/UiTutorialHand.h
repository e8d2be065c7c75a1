#pragma once
// The tutorial's tapping hand: it fades in from below, taps twice as far as half its lift, fades out and
// starts again after a pause, until stopped.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Vec2.h"

namespace Hearts {

class UiTutorialHand : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiTutorialHand")
public:
    Engine::Handle<Engine::Ui::CanvasGroup> Hand;
    float AppearTime = 0.15f;
    float OffsetDown = 40;
    float MoveTime = 0.5f;
    float PlayTimeout = 1.6f;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }

protected:
    void Awake() override;

private:
    void Loop();
    Engine::Ui::Vec2 Down(float distance) const { return {defaultAnchoredPosition.x, defaultAnchoredPosition.y - distance}; }

    Engine::Handle<Engine::Ui::RectTransform> handTransform;
    Engine::Ui::Vec2 defaultAnchoredPosition{};
    bool playing = false;
};

}  // namespace Hearts
