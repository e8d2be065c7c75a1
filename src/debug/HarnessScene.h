#pragma once
// The developers' harness scene: the bot-versus-bot harness and the orientation buttons as immediate-mode
// panels, a content rectangle under the fake notch, a frame-rate label placed below a top notch and a share
// button. No
// scene of the app holds these; the debug_tools program builds this one.

#include "engine/Handle.h"

namespace Engine {
class Font;
class World;
namespace Ui {
class Button;
class RectTransform;
}
}  // namespace Engine

namespace Hearts {

class FpsOverlayPositioning;
class NotchTester;
class TestAi;
class TestOrientation;

class HarnessScene {
public:
    struct Built {
        Engine::Handle<TestAi> Harness;
        Engine::Handle<TestOrientation> Orientation;
        Engine::Handle<NotchTester> Notch;
        Engine::Handle<Engine::Ui::RectTransform> NotchContent;
        Engine::Handle<FpsOverlayPositioning> FpsPositioning;
        Engine::Handle<Engine::Ui::RectTransform> FpsRect;
        Engine::Handle<Engine::Ui::Button> ShareButton;
    };

    static Built Build(Engine::World& world, const Engine::Font* font);
};

}  // namespace Hearts
