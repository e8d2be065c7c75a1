/*
 * Keeps one background sprite object under Container, scaled to fill the main camera's view. Start
 * builds the first one; after that a skin event, received through the subscription made in Awake
 * and ended in OnDestroy, starts a routine that rebuilds it. A rebuild destroys the previous
 * object before it loads the next image, so `filler` refers to at most one background at a time.
 */
#include "game/View/UiTable.h"

#include <algorithm>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "engine/Assets/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Wait.h"
#include "engine/World.h"
#include "engine/World/Camera.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"
#include "game/record/GameData.h"
#include "game/Events/GameEventsDispatcher.h"

namespace Hearts {

void UiTable::Awake() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Subscribe(*this);
}

void UiTable::Start() {
    UpdateBackground();
}

void UiTable::OnDestroy() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
}

std::string UiTable::FolderPath() const {
    return UseLandscape ? "Backgrounds/Landscape/" : "Backgrounds/Portrait/";
}

std::string UiTable::GetBackgroundPath() const {
    const auto* data = GameData::Instance();
    // Missing game data, a missing background config and an empty name all lead to
    // DefaultBackground.
    const auto* config = data ? data->GetBackgroundConfig() : nullptr;
    return FolderPath() + (config && !config->BackgroundName.empty() ? config->BackgroundName
                                                                     : std::string(DefaultBackground));
}

void UiTable::UpdateBackground() {
    // The old object goes before the new image is known, so without Assets, or when the fallback
    // fails to load too, the table is left with no background.
    if (auto* old = filler.Get()) GetWorld().Destroy(*old);
    filler.Reset();
    if (!Assets) return;
    const std::string path = GetBackgroundPath();
    auto sprite = Assets->LoadSprite(path);
    if (!sprite) {
        // A bare table is worse than the default felt.
        const std::string fallback = FolderPath() + std::string(DefaultBackground);
        Tarrow::Debug::LogError("No table background at '" + path + "'! [" + fallback + " is shown]");
        sprite = Assets->LoadSprite(fallback);
        if (!sprite) return;
    }
    auto& object = GetWorld().CreateObject(sprite->Name(), Container.Get());
    // Covers the whole view whatever the image's shape.
    float scale = 1;
    // The larger ratio wins, so the image may overhang on one axis but leaves no gap. A view of 8
    // by 16 and an image of 4 by 10 give ratios 2 and 1.6; scale 2 makes the image 8 by 20.
    // Without a main camera the scale stays 1.
    if (const auto* camera = Engine::Camera::Main(GetWorld()))
        scale = std::max((camera->Right() - camera->Left()) / sprite->WorldWidth(),
                         (camera->Up() - camera->Down()) / sprite->WorldHeight());
    Engine::Transform::Of(object).SetLocalScale({scale, scale, 1});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    // The sprite is moved away here, so its name and size have to be read before this line.
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingLayer(SortingLayer);
    filler = &object;
}

void UiTable::OnSkinBackgroundChange() {
    // The camera draws to the screen, so its pixel size is the screen's.
    const auto* camera = Engine::Camera::Main(GetWorld());
    const auto& screen = Tarrow::Utilities::DeviceScreen::Profile();
    // The comparison is strict: a square screen counts as portrait.
    const bool landscape =
        camera ? camera->PixelWidth() > camera->PixelHeight() : screen.ScreenWidth > screen.ScreenHeight;
    if (UseLandscape == landscape) StartRoutine(UpdateBackgroundNextFrame());
}

Engine::Routine UiTable::UpdateBackgroundNextFrame() {
    // The path is resolved after the wait, so it uses the background name in force a frame after
    // the event.
    co_await Engine::Wait::NextFrame();
    UpdateBackground();
}

}  // namespace Hearts
