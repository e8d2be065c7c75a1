#pragma once
// The ordered list of the maker's games to promote: a resource provider's entries in a sorting provider's
// order, built once after the first remote-configuration fetch. NextEntry walks the list round-robin for
// every caller. A provider that cannot be used leaves the module in Error with no entries.

#include <cstdint>
#include <memory>

#include "Tarrow/Framework/Module.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoAssetDatabase.h"
#include "Tarrow/Modules/CrossPromotion/ResourceProviders/IResourceProvider.h"
#include "Tarrow/Modules/CrossPromotion/SortingProviders/ISortingProvider.h"

namespace Tarrow {
class TarrowConfig;
}  // namespace Tarrow

namespace Tarrow::Modules::RemoteConfigSystem {
class IRemoteConfigSystem;
}  // namespace Tarrow::Modules::RemoteConfigSystem

namespace Tarrow::Modules::CrossPromotion {

class CrossPromo : public Module<CrossPromo> {
    ENGINE_TYPE_NAME("Tarrow.Modules.CrossPromotion.CrossPromo")

public:
    using ResourceProviderPtr = std::shared_ptr<ResourceProviders::IResourceProvider>;
    using SortingProviderPtr = std::shared_ptr<SortingProviders::ISortingProvider>;

    class Builder {
    public:
        Builder& SetResourceProvider(ResourceProviderPtr provider) {
            _resourceProvider = std::move(provider);
            return *this;
        }
        Builder& SetSortingProvider(SortingProviderPtr provider) {
            _sortingProvider = std::move(provider);
            return *this;
        }
        // Initialises the module instance that already exists with both providers; null without one.
        CrossPromo* Initialize();

    private:
        ResourceProviderPtr _resourceProvider;
        SortingProviderPtr _sortingProvider;
    };

    // The status is the module's own: an Error from a provider is not overwritten by the start-up.
    bool UseInternalStatus() const override { return true; }

    // Raises what is not a CrossPromoException.
    void Initialize(ResourceProviderPtr resourceProvider, SortingProviderPtr sortingProvider);
    // The start-up's build: the platform database of `config`, ordered by "cp_sorting_provider".
    static CrossPromo* Build(const TarrowConfig* config, const RemoteConfigSystem::IRemoteConfigSystem* remoteConfig);
    // Build at once when the first fetch is done, else at the next config-ready event (once).
    static void BuildAfterFirstFetch(const TarrowConfig* config, RemoteConfigSystem::IRemoteConfigSystem* remoteConfig);

    const CrossPromoAssetDatabase::GameEntries& Entries() const { return entries_; }
    // The next entry round-robin, none for an empty list.
    CrossPromoAssetDatabase::Entry NextEntry();

    // For the debug page.
    const ResourceProviderPtr& ResourceProvider() const { return _resourceProvider; }
    const SortingProviderPtr& SortingProvider() const { return _sortingProvider; }
    std::int32_t Counter() const { return _counter; }
    void SetCounterForTests(std::int32_t counter) { _counter = counter; }

private:
    ResourceProviderPtr _resourceProvider;
    SortingProviderPtr _sortingProvider;
    CrossPromoAssetDatabase::GameEntries entries_;
    std::int32_t _counter = 0;
};

}  // namespace Tarrow::Modules::CrossPromotion
