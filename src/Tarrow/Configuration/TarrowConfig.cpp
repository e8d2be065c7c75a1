#include "Tarrow/Configuration/TarrowConfig.h"

#include "Tarrow/Configuration/ConfigurationLoader.h"

namespace Tarrow {

template <>
struct JsonContract<TarrowConfig::CrossPromoConfig> {
    using T = TarrowConfig::CrossPromoConfig;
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
    TarrowConfig::CrossPromoConfig CrossPromo;
    TarrowConfig::TemplateConfig Templates;
    std::string DefaultFontAsset;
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
    config->CrossPromo = std::move(file.CrossPromo);
    config->Templates = std::move(file.Templates);
    config->DefaultFontAsset = std::move(file.DefaultFontAsset);
    config->WorldTimeHost = std::move(file.WorldTimeHost);
    config->TestersEmail = std::move(file.TestersEmail);
    config->OnEnable();
    return config;
}

}  // namespace Tarrow
