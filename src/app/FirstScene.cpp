/*
 * Puts together the objects the first scene needs and returns the parts of its consent screen. The
 * objects made directly here are created inactive, given their fields and then activated, so each
 * component has its settings before it starts. The consent screen has to be built before the
 * provider, which takes its consent and splash objects from the returned parts.
 */
#include "FirstScene.h"

#include "Tarrow/Modules/Firebase/FirebaseDisposer.h"
#include "Tarrow/TarrowInitializer.h"
#include "game/start/ConsentProvider.h"
#include "game/record/GameData.h"
#include "game/start/SceneLoader.h"
#include "game/View/TableScene.h"

namespace HeartsApp {

ConsentScreen::Parts FirstScene::Build(Engine::World& world, const Options& options) {
    auto& loaderObject = world.CreateObject("SceneLoader", nullptr, false);
    auto& loader = loaderObject.AddComponent<Hearts::SceneLoader>();
    loader.DontDestroyOnSceneLoad = true;
    // The first entry reuses this class's own Name, so the loader's table follows if that name
    // changes.
    loader.SceneDescs = {{Hearts::SceneType::GDPR, std::string(Name)},
                         {Hearts::SceneType::Game, std::string(Hearts::TableScene::Name)}};
    loaderObject.SetActive(true);

    auto& dataObject = world.CreateObject("GameData", nullptr, false);
    auto& data = dataObject.AddComponent<Hearts::GameData>();
    data.DontDestroyOnSceneLoad = true;
    data.Config = options.Config;
    data.PlayerTypeSource = options.PlayerTypeSource;
    dataObject.SetActive(true);

    Tarrow::TarrowInitializer::CreateForFirstScene(world);

    // Releases the Firebase app when the app quits.
    auto& disposerObject = world.CreateObject("FirebaseDisposer", nullptr, false);
    disposerObject.AddComponent<Tarrow::Modules::Firebase::FirebaseDisposer>().DontDestroyOnSceneLoad = true;
    disposerObject.SetActive(true);

    // Font is null by default and is dereferenced here, so the caller must set it.
    ConsentScreen::Parts parts = ConsentScreen::Build(world, *options.Font, options.Device);
    auto& providerObject = world.CreateObject("ConsentProvider", nullptr, false);
    auto& provider = providerObject.AddComponent<Hearts::ConsentProvider>();
    provider.ConsentContent = parts.Consent;
    provider.SplashContent = parts.Splash;
    providerObject.SetActive(true);
    return parts;
}

}  // namespace HeartsApp
