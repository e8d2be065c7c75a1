#pragma once
// Games from the remote value "CPv2": {"ResourcesPath", "Entries": [game entries]}, each icon loaded
// from the app's resources at ResourcesPath joined with its IconName. Only relative paths inside the
// resources are taken. Any failure raises CrossPromoException when the provider is made.

#include <string>
#include <string_view>

#include "Tarrow/Modules/CrossPromotion/ResourceProviders/IResourceProvider.h"

namespace Tarrow::Modules::RemoteConfigSystem {
class IRemoteConfigSystem;
}  // namespace Tarrow::Modules::RemoteConfigSystem

namespace Tarrow::Modules::CrossPromotion::ResourceProviders {

class RemoteConfigResourceProvider final : public IResourceProvider {
public:
    static constexpr std::string_view RemoteConfigKey = "CPv2";
    static constexpr std::string_view ErrorMessage = "Error initializing RemoteConfigResourceProvider";

    struct ResourceData {
        std::string ResourcesPath;
        CrossPromoAssetDatabase::GameEntries Entries;
    };

    explicit RemoteConfigResourceProvider(const RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem);

    const CrossPromoAssetDatabase::GameEntries* Entries() const override { return &data_.Entries; }
    std::string TypeName() const override { return "RemoteConfigResourceProvider"; }

    // The record of the value's JSON with every icon loaded; raises whatever fails on the way.
    static ResourceData Read(std::string_view json);

private:
    ResourceData data_;
};

}  // namespace Tarrow::Modules::CrossPromotion::ResourceProviders
