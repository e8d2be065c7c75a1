#pragma once
// A small options panel over a dimmed table, to look at: title, rich text with a link, a toggle and a
// button, on a portrait phone screen.

#include "engine/GameObject.h"
#include "engine/Text/Font.h"
#include "engine/World.h"

namespace SamplePanel {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

struct Parts {
    Engine::GameObject* Canvas;
    Engine::GameObject* Panel;
    Engine::GameObject* Title;
    Engine::GameObject* Body;
    Engine::GameObject* Toggle;
    Engine::GameObject* Button;
};

// Portrait by default; a landscape screen matches the canvas to its height.
Parts Build(Engine::World& world, const Engine::Font& font, int width = kScreenWidth,
            int height = kScreenHeight);

}  // namespace SamplePanel
