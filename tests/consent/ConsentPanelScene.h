#pragma once
// A consent panel as the first scene lays it out: both country views on one canvas, with their texts and
// buttons, built inactive and activated once their references are set.

#include "engine/GameObject.h"
#include "engine/Text/Font.h"
#include "engine/World.h"

namespace ConsentPanelScene {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

struct Parts {
    Engine::GameObject* Canvas;
    Engine::GameObject* Panel;
    Engine::GameObject* OptInView;
    Engine::GameObject* OptOutView;
    Engine::GameObject* AcceptButton;
    Engine::GameObject* NonRelevantAdsButton;
    Engine::GameObject* PlayButton;
    Engine::GameObject* OptInDisclaimer;
    Engine::GameObject* OptOutPrompt;
    Engine::GameObject* OptOutDisclaimer;
};

Parts Build(Engine::World& world, const Engine::Font& font);

}  // namespace ConsentPanelScene
