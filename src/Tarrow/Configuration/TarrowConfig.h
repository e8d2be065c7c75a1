#pragma once
// The library's own asset record: the cross-promotion databases, the overlay templates of the ad
// screens and the default font, each named by its asset.

#include <memory>
#include <string>

#include "Tarrow/Framework/PreloadedAssetSingleton.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoAssetDatabase.h"

namespace Tarrow {

class TarrowConfig : public PreloadedAssetSingleton<TarrowConfig> {
public:
    static constexpr const char* kFileName = "TarrowConfig.json";

    // The per-platform databases, loaded from the assets the file names (<name>.json beside it); none
    // when a file is missing or malformed (logged).
    struct CrossPromoConfig {
        std::shared_ptr<Modules::CrossPromotion::CrossPromoAssetDatabase> AndroidDatabase;
        std::shared_ptr<Modules::CrossPromotion::CrossPromoAssetDatabase> IosDatabase;
    };
    struct TemplateConfig {
        std::string FastRewardedLoadingScreen;
        std::string FullscreenAdInteractionBlocker;
    };

    CrossPromoConfig CrossPromo;
    TemplateConfig Templates;
    std::string DefaultFontAsset;
    // The world-time web service the online time asks; empty: none, the device clock serves.
    static constexpr const char* kDefaultWorldTimeHost = "worldtimeapi.org";
    std::string WorldTimeHost = kDefaultWorldTimeHost;
    // Where the Info debug page's "Email Token" writes to.
    std::string TestersEmail;

    // The record from `configFolder`, enabled (so Instance finds it) as long as the caller keeps it;
    // a missing or malformed file gives the defaults.
    static std::unique_ptr<TarrowConfig> Load(const std::string& configFolder);
};

}  // namespace Tarrow
