/*
 * Turns a remote JSON value into game entries and loads the icon of each before the provider
 * counts as made. The constructor fetches the text, Read parses it and fills in the icons, and
 * IconPath checks a path before the asset store sees it. One bad entry fails the whole list,
 * because the first exception ends Read and leaves the constructor wrapped in a
 * CrossPromoException. A provider that was made therefore has an icon on each non-null entry.
 */
#include "Tarrow/Modules/CrossPromotion/ResourceProviders/RemoteConfigResourceProvider.h"

#include <exception>
#include <stdexcept>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoException.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "engine/Assets/AssetStore.h"
#include "platform/Files.h"

namespace Tarrow {

// Icon is left out of the contract: the JSON brings only IconName, and Read sets the sprite from
// it.
template <>
struct JsonContract<Modules::CrossPromotion::CrossPromoAssetDatabase::GameEntry> {
    using T = Modules::CrossPromotion::CrossPromoAssetDatabase::GameEntry;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Id", &T::Id), JsonField("IconName", &T::IconName),
                               JsonField("TrackId", &T::TrackId), JsonField("AppName", &T::AppName),
                               JsonField("AppAction", &T::AppAction));
    }
};

template <>
struct JsonContract<Modules::CrossPromotion::ResourceProviders::RemoteConfigResourceProvider::ResourceData> {
    using T = Modules::CrossPromotion::ResourceProviders::RemoteConfigResourceProvider::ResourceData;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("ResourcesPath", &T::ResourcesPath), JsonField("Entries", &T::Entries));
    }
};

}  // namespace Tarrow

namespace Tarrow::Modules::CrossPromotion::ResourceProviders {

namespace {

// A remote value names the file: it may only reach into the app's own resources.
std::string IconPath(const std::string& folder, const std::string& iconName) {
    const std::string path = folder.empty() ? iconName : Platform::Files::Join(folder, iconName);
    // Checked after joining, because both the folder and the name come from the remote value.
    if (!Engine::AssetStore::IsSafePath(path))
        throw std::invalid_argument("the icon path \"" + path + "\" is not a relative path inside the resources");
    return path;
}

}  // namespace

RemoteConfigResourceProvider::ResourceData RemoteConfigResourceProvider::Read(std::string_view json) {
    auto data = DataCache::Deserialize<ResourceData>(json);
    const auto& assets = ServiceLocator<Engine::AssetStore>::Instance();
    for (const auto& entry : data.Entries) {
        // A null entry stays in the list without an icon, so users of Entries must check for null.
        if (!entry) continue;
        const std::string path = IconPath(data.ResourcesPath, entry->IconName);
        // Without an asset store the texture is null too, so that case ends in the same exception
        // as a missing icon.
        const auto texture = assets ? assets->LoadTexture(path) : nullptr;
        if (!texture) throw std::runtime_error("the icon \"" + path + "\" is not in the resources");
        // The rectangle takes the size of the loaded texture, unlike the fixed square of the local
        // database: a 256 by 128 picture gives {0, 0, 256, 128}.
        entry->Icon = Engine::Ui::Sprite{path, {0, 0, static_cast<float>(texture->Width()),
                                                static_cast<float>(texture->Height())}};
    }
    return data;
}

RemoteConfigResourceProvider::RemoteConfigResourceProvider(
    const RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem) {
    try {
        const auto text = remoteConfigSystem ? remoteConfigSystem->GetValueString(RemoteConfigKey) : std::nullopt;
        // A missing system, a missing value and an empty text all end here, inside the try, so
        // they are wrapped like a parse error.
        if (!text || text->empty()) throw std::runtime_error("the value \"CPv2\" is absent");
        data_ = Read(*text);
    } catch (...) {
        // The original exception travels along as the inner one, and FullText can then show both
        // messages.
        throw CrossPromoException(std::string(ErrorMessage), std::current_exception());
    }
}

}  // namespace Tarrow::Modules::CrossPromotion::ResourceProviders
