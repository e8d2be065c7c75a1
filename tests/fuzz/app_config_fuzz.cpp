// The app's configuration records from their files: reader 0 TarrowConfig.json, reader 1 and 2 the
// Android and iOS declinations, reader 3 GameConfig.json, reader 4 the canvas sorting record, reader 5
// the development notch insets of the data folder. Loading never raises and leaves a record the app can
// use: for the game's configuration, the default record a first start makes from it saves and loads
// back; the sorting record always has its default order; notch insets are finite.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "FuzzStore.h"
#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Utilities/SafeArea/RawDataProvider.h"
#include "engine/Assets/AssetStore.h"
#include "engine/GameObject.h"
#include "game/record/GameData.h"
#include "ui_toolkit/CanvasSorting/CanvasSortingData.h"

namespace {

using Hearts::GameData;

void Require(bool condition) {
    if (!condition) std::abort();
}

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

void SortingRecord(const FuzzFolder& folder, std::string_view text) {
    using UiToolkit::CanvasSortingData;
    static const bool located = [&] {
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(std::make_shared<Engine::AssetStore>(folder.Path()));
        return true;
    }();
    (void)located;
    folder.Write(std::string(CanvasSortingData::RecordName) + ".json", text);
    CanvasSortingData::ResetInstance();
    CanvasSortingData& record = CanvasSortingData::GetInstance();
    Require(record.Defalut().IsDefault);
    for (const auto& order : record.Orders) Require(record.Get(order.Id).has_value());
    CanvasSortingData::ResetInstance();
}

void NotchInsets(const FuzzFolder& folder, std::string_view text) {
    using Tarrow::Utilities::DeviceNotchUtility::NotchProviders::RawDataProvider;
    folder.Write(RawDataProvider::NotchesFilePath, text);
    const RawDataProvider insets(folder.Path());
    for (float inset : {insets.TopNotchHeight(), insets.BottomNotchHeight(), insets.LeftNotchWidth(),
                        insets.RightNotchWidth()})
        Require(std::isfinite(inset));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    FuzzStore::Fresh();
    const FuzzFolder& folder = FuzzFolder::Instance();
    for (const char* file : {Tarrow::TarrowConfig::kFileName, Tarrow::AppDeclinationManager::kAndroidFile,
                             Tarrow::AppDeclinationManager::kIosFile})
        std::filesystem::remove(folder / file);
    switch (input.Reader(6)) {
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
        case 4:
            SortingRecord(folder, input.Text());
            break;
        case 5:
            NotchInsets(folder, input.Text());
            break;
        default:
            FirstStartWith(folder.Write(std::string(Hearts::GameConfig::AssetFileName), input.Text()));
            break;
    }
    return 0;
}
