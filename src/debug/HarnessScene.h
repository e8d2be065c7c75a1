#pragma once
// The developers' harness scene: the bot-versus-bot harness and the orientation buttons as immediate-mode
// panels, a content rectangle under the fake notch, and a frame-rate label placed below a top notch. No
// scene of the app holds these; the debug_tools program builds this one.

#include "engine/Handle.h"

namespace Engine {
class Font;
class World;
namespace Ui {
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
    };

    static Built Build(Engine::World& world, const Engine::Font* font);
};

}  // namespace Hearts
