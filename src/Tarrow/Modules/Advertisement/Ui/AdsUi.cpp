/*
 * Makes both overlays in the constructor, hides them, marks them to outlive scene loads and
 * destroys them in the destructor. The show and hide calls go through handles and test what Get
 * returns, so an overlay that was not made needs no flag of its own.
 */
#include "Tarrow/Modules/Advertisement/Ui/AdsUi.h"

#include <stdexcept>
#include <utility>

#include "Tarrow/Logging/Debug.h"
#include "engine/Assets/AssetStore.h"
#include "engine/World.h"

namespace Tarrow::Modules::Advertisement::Ui {

namespace {

void DestroyObject(Engine::GameObject* object) {
    if (object) object->GetWorld().Destroy(*object);
}

}  // namespace

AdsUi::AdsUi(Engine::World& world, const Engine::AssetStore& assets,
             std::optional<std::string> loadingScreenTemplate,
             const std::string& interactionBlockerTemplate) {
    if (loadingScreenTemplate) {
        if (Engine::GameObject* loading = assets.Instantiate(*loadingScreenTemplate, world)) {
            loading->SetActive(false);
            world.DontDestroyOnLoad(*loading);
            _loadingScreen = loading;
        } else {
            Debug::LogError("[Ads] No loading screen template \"" + *loadingScreenTemplate + "\"");
        }
    }

    Engine::GameObject* blocker = assets.Instantiate(interactionBlockerTemplate, world);
    // A missing template and a copy without the component both end as a null activator, so one
    // branch deals with both.
    BlockerActivator* activator = blocker ? blocker->GetComponent<BlockerActivator>() : nullptr;
    if (!activator) {
        Debug::LogException(std::runtime_error(MissingBlockerText));
        // DestroyObject accepts null, which is the missing-template case.
        DestroyObject(blocker);
        return;
    }
    _blockerActivator = activator;
    activator->Hide(false);
    world.DontDestroyOnLoad(*blocker);
}

AdsUi::~AdsUi() {
    DestroyObject(_loadingScreen.Get());
    // The handle holds the component, so the object to destroy is reached through its owner.
    if (auto* activator = _blockerActivator.Get()) DestroyObject(&activator->Owner());
}

void AdsUi::ShowBlocker(std::function<void()> onTap) {
    if (auto* activator = _blockerActivator.Get()) activator->Show(std::move(onTap));
}

void AdsUi::HideBlocker() {
    if (auto* activator = _blockerActivator.Get()) activator->Hide(false);
}

void AdsUi::ShowLoadingScreen() {
    if (auto* loading = _loadingScreen.Get()) loading->SetActive(true);
}

void AdsUi::HideLoadingScreen() {
    if (auto* loading = _loadingScreen.Get()) loading->SetActive(false);
}

}  // namespace Tarrow::Modules::Advertisement::Ui
