/*
 * Takes the first scene from the terms check to the game scene. Awake sets up localization and
 * picks the splash or the consent view; Start then either launches the loading routine or switches
 * analytics collection off and waits for the acceptance event. Both paths end in
 * InitializeTarrowAndLoadGame, and subscribed tells whether the handler still has to be removed.
 */
#include "game/start/ConsentProvider.h"

#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "Tarrow/TarrowInitializer.h"
#include "engine/Routine.h"
#include "game/record/GameData.h"
#include "game/start/SceneLoader.h"
#include "localization/LocalizationController.h"
#include "platform/sdk/FirebaseAnalytics.h"

namespace Hearts {

namespace {

using Tarrow::Modules::Consent::ConsentManager;

// Subscribe and Unsubscribe each get a newly built delegate, so both must come from here to carry
// the same owner and name. The handle makes a call after the provider is gone do nothing.
Tarrow::Delegate<void()> TermsAcceptedHandler(ConsentProvider* provider) {
    Engine::Handle<ConsentProvider> self(provider);
    return Tarrow::Delegate<void()>(provider, "ConsentProvider.OnTermsAccepted", [self] {
        if (auto* live = self.Get()) live->OnTermsAccepted();
    });
}

}  // namespace

void ConsentProvider::Awake() {
    Quorvin::Localization::Core::LocalizationController::Initialize();
    ShowSplash(ConsentManager::AreTermsAccepted());
}

void ConsentProvider::Start() {
    if (ConsentManager::AreTermsAccepted()) {
        StartRoutine(InitializeTarrowAndLoadGame());
        return;
    }
    Platform::Sdk::FirebaseAnalytics::Instance().SetAnalyticsCollectionEnabled(false);
    ConsentManager::OnTermsAccepted().Subscribe(TermsAcceptedHandler(this));
    subscribed = true;
}

void ConsentProvider::OnDestroy() {
    if (subscribed) ConsentManager::OnTermsAccepted().Unsubscribe(TermsAcceptedHandler(this));
    subscribed = false;
}

void ConsentProvider::OnTermsAccepted() {
    // Unsubscribing first keeps a second acceptance event from starting the loading routine again.
    if (subscribed) ConsentManager::OnTermsAccepted().Unsubscribe(TermsAcceptedHandler(this));
    subscribed = false;
    ShowSplash(true);
    StartRoutine(InitializeTarrowAndLoadGame());
}

void ConsentProvider::ShowSplash(bool splash) {
    if (auto* consent = ConsentContent.Get()) consent->SetActive(!splash);
    if (auto* content = SplashContent.Get()) content->SetActive(splash);
}

Engine::Routine ConsentProvider::InitializeTarrowAndLoadGame() {
    Platform::Sdk::FirebaseAnalytics::Instance().SetAnalyticsCollectionEnabled(true);
    auto* initializer = Tarrow::TarrowInitializer::Instance();
    // When the library is already up, its start and InitializeState are both skipped and only the
    // scene is loaded.
    if (initializer && !initializer->Initialized()) {
        initializer->CollectModules();
        initializer->Initialize();
        Engine::Handle<Tarrow::TarrowInitializer> library(initializer);
        // The wait also ends if the initializer goes away, so the routine cannot hang on a dead
        // object.
        co_await Engine::Wait::Until([library] { return !library || library->Initialized(); });
        if (auto* data = GameData::Instance()) data->InitializeState();
    }
    if (auto* loader = SceneLoader::Instance()) loader->Load(SceneType::Game);
}

}  // namespace Hearts
