// The app's configuration records from their asset files: reader 0 TarrowConfig.json, reader 1 and 2
// the Android and iOS declinations, reader 3 GameConfig.json. Loading never raises and leaves a record
// the app can use: for the game's configuration, the default record a first start makes from it saves
// and loads back.

#include <cstdlib>
#include <filesystem>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "FuzzStore.h"
#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Configuration/TarrowConfig.h"
#include "engine/GameObject.h"
#include "game/GameData.h"

namespace {

using Hearts::GameData;

GameData& Holder() {
    static GameData& data = FuzzStore::Fresh().World().CreateObject("GameData").AddComponent<GameData>();
    return data;
}

Tarrow::AppDeclinationManager& Declinations() {
    static Tarrow::AppDeclinationManager& manager =
        FuzzStore::Fresh().World().CreateObject("Declinations").AddComponent<Tarrow::AppDeclinationManager>();
    return manager;
}

void FirstStartWith(const std::string& configFile) {
    GameData& data = Holder();
    data.Config = Hearts::GameConfig::Load(configFile);
    data.CreateDefaultState();
    data.Config.Items.MergeEventCardBacks();
    (void)data.GetBackgroundConfig();
    (void)data.GetCardBackConfig();
    (void)data.GetCardFaceConfig();
    data.SwitchGoalScore();
    try {
        (void)GameData::DeserializeState(GameData::SerializeState(*data.State));
    } catch (const std::exception&) {
        std::abort();  // the first start's record would be thrown away at the next start
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    FuzzStore::Fresh();
    const FuzzFolder& folder = FuzzFolder::Instance();
    for (const char* file : {Tarrow::TarrowConfig::kFileName, Tarrow::AppDeclinationManager::kAndroidFile,
                             Tarrow::AppDeclinationManager::kIosFile})
        std::filesystem::remove(folder / file);
    switch (input.Reader(4)) {
        case 0:
            folder.Write(Tarrow::TarrowConfig::kFileName, input.Text());
            (void)Tarrow::TarrowConfig::Load(folder.Path());
            break;
        case 1:
            folder.Write(Tarrow::AppDeclinationManager::kAndroidFile, input.Text());
            Declinations().LoadRecords(folder.Path());
            break;
        case 2:
            folder.Write(Tarrow::AppDeclinationManager::kIosFile, input.Text());
            Declinations().LoadRecords(folder.Path());
            break;
        default:
            FirstStartWith(folder.Write(std::string(Hearts::GameConfig::AssetFileName), input.Text()));
            break;
    }
    return 0;
}
