/*
 * Creates the debug overlay once the first scene has loaded, if the gate says this is a debug
 * device. It needs the gate made by the earlier code-loaded hook and an asset store to copy the
 * overlay from.
 */
#include "Tarrow/DebugMenu/DebugMenuSystemInitializer.h"

#include "Tarrow/DebugMenu/DebugMenuOverlay.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "engine/Assets/AssetStore.h"
#include "engine/StartupHookRegistrar.h"
#include "engine/World.h"

namespace Tarrow::Modules::DebugMenuSystem {

namespace {
const Engine::StartupHookRegistrar initHook(Engine::StartupPhase::AfterFirstSceneLoaded,
                                            "DebugMenuSystemInitializer::Init", &DebugMenuSystemInitializer::Init);
}

Engine::GameObject* DebugMenuSystemInitializer::CreateMenu(Engine::World& world) {
    if (auto* existing = DebugMenu::DebugMenuSystem::Instance()) return &existing->Owner();
    const auto assets = ServiceLocator<Engine::AssetStore>::Instance();
    // A missing asset store and a failed copy both end as null and in the same log line.
    Engine::GameObject* menu = assets ? assets->Instantiate(DebugMenu::DebugMenuOverlay::ResourcePath, world) : nullptr;
    if (!menu) Debug::LogError("DebugMenuSystemInitializer: no \"DebugMenuSystem/DebugMenuSystem\" resource");
    return menu;
}

void DebugMenuSystemInitializer::Init() {
    if (!DebugMenu::DebugMenuSystem::DebugMenuEnabled()) return;
    if (Engine::World* world = Engine::World::Current()) CreateMenu(*world);
}

}  // namespace Tarrow::Modules::DebugMenuSystem
