/*
 * Reads the configuration file into a plain record by way of the JSON contracts declared here,
 * then moves the values into a new TarrowConfig. The two database names are not kept: each is
 * turned into a loaded database or into none. The finished config is handed to the caller, who
 * owns it.
 */
#include "Tarrow/Configuration/TarrowConfig.h"

#include "Tarrow/Configuration/ConfigurationLoader.h"
#include "Tarrow/Logging/Debug.h"
#include "engine/Assets/AssetStore.h"

namespace Tarrow {

namespace {

// The asset names of the two cross-promotion databases.
struct CrossPromoNames {
    std::string AndroidDatabase;
    std::string IosDatabase;
};

}  // namespace

// A specialization has to stand before the first use that would instantiate the template, so the
// contracts precede Load.
template <>
struct JsonContract<CrossPromoNames> {
    using T = CrossPromoNames;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("AndroidDatabase", &T::AndroidDatabase),
                               JsonField("IosDatabase", &T::IosDatabase));
    }
};
template <>
struct JsonContract<TarrowConfig::TemplateConfig> {
    using T = TarrowConfig::TemplateConfig;
    static constexpr auto Members() {
        return std::make_tuple(
            JsonField("FastRewardedLoadingScreen", &T::FastRewardedLoadingScreen),
            JsonField("FullscreenAdInteractionBlocker", &T::FullscreenAdInteractionBlocker));
    }
};

namespace {

// The record itself cannot be copied (it is a registered asset), so its file is read into a plain copy.
struct TarrowConfigFile {
    CrossPromoNames CrossPromo;
    TarrowConfig::TemplateConfig Templates;
    std::string DefaultFontAsset;
    // Preset, so the default host remains when the file cannot be read.
    std::string WorldTimeHost = TarrowConfig::kDefaultWorldTimeHost;
    std::string TestersEmail;
};

}  // namespace

template <>
struct JsonContract<TarrowConfigFile> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("CrossPromo", &TarrowConfigFile::CrossPromo),
                               JsonField("Templates", &TarrowConfigFile::Templates),
                               JsonField("DefaultFontAsset", &TarrowConfigFile::DefaultFontAsset),
                               JsonField("WorldTimeHost", &TarrowConfigFile::WorldTimeHost),
                               JsonField("TestersEmail", &TarrowConfigFile::TestersEmail));
    }
};

std::unique_ptr<TarrowConfig> TarrowConfig::Load(const std::string& configFolder) {
    TarrowConfigFile file;
    ConfigurationLoader::LoadInto(Platform::Files::Join(configFolder, kFileName), file);
    auto config = std::make_unique<TarrowConfig>();
    // Turns an asset name into a database. An empty name gives none without a log entry, a refused
    // one gives none with an error, and an accepted one such as "promo" loads "promo.json" from
    // the configuration folder.
    const auto database = [&](const std::string& name) -> std::shared_ptr<Modules::CrossPromotion::CrossPromoAssetDatabase> {
        if (name.empty()) return nullptr;
        // An asset name, not a way out of the configuration folder.
        if (!Engine::AssetStore::IsSafePath(name)) {
            Debug::LogError("Cross promotion database name refused: \"" + name + "\"");
            return nullptr;
        }
        return Modules::CrossPromotion::CrossPromoAssetDatabase::Load(Platform::Files::Join(configFolder, name + ".json"));
    };
    config->CrossPromo.AndroidDatabase = database(file.CrossPromo.AndroidDatabase);
    config->CrossPromo.IosDatabase = database(file.CrossPromo.IosDatabase);
    config->Templates = std::move(file.Templates);
    config->DefaultFontAsset = std::move(file.DefaultFontAsset);
    config->WorldTimeHost = std::move(file.WorldTimeHost);
    config->TestersEmail = std::move(file.TestersEmail);
    // Comes after the fields are filled, since enabling is what lets Instance find the record;
    // enabled earlier, it could be seen half filled.
    config->OnEnable();
    return config;
}

}  // namespace Tarrow
