/*
 * Builds the promotion list from two providers and hands its entries out in turn.
 * BuildAfterFirstFetch decides when to build, Build chooses the providers, and the Builder passes
 * them to the existing module. Initialize then fills entries_ and ends in Ready or Error;
 * NextEntry reads that list.
 */
#include "Tarrow/Modules/CrossPromotion/CrossPromo.h"

#include <limits>

#include "Tarrow/Modules/CrossPromotion/CrossPromoException.h"
#include "Tarrow/Modules/CrossPromotion/ResourceProviders/LocalAssetResourceProvider.h"
#include "Tarrow/Modules/CrossPromotion/SortingProviders/RemoteConfigSortingProvider.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"

namespace Tarrow::Modules::CrossPromotion {

CrossPromo* CrossPromo::Builder::Initialize() {
    CrossPromo* module = CrossPromo::Instance();
    if (module) module->Initialize(_resourceProvider, _sortingProvider);
    return module;
}

CrossPromo* CrossPromo::Build(const TarrowConfig* config,
                              const RemoteConfigSystem::IRemoteConfigSystem* remoteConfig) {
    return Builder()
        .SetResourceProvider(std::make_shared<ResourceProviders::LocalAssetResourceProvider>(config))
        .SetSortingProvider(std::make_shared<SortingProviders::RemoteConfigSortingProvider>(remoteConfig))
        .Initialize();
}

void CrossPromo::BuildAfterFirstFetch(const TarrowConfig* config,
                                      RemoteConfigSystem::IRemoteConfigSystem* remoteConfig) {
    // Without a remote configuration there is no event to wait for, so the list is built at once.
    if (!remoteConfig || remoteConfig->InitialFetchDone()) {
        Build(config, remoteConfig);
        return;
    }
    // The event lives with the service, so the service is there whenever the handler runs.
    auto pending = std::make_shared<bool>(true);
    // The handler stays subscribed, and the shared flag makes later events do nothing. config is
    // held as a bare pointer, so it must live until the event.
    remoteConfig->OnConfigReady().Subscribe({pending.get(), "BuildCrossPromo", [config, pending, remoteConfig] {
                                                 if (!*pending) return;
                                                 *pending = false;
                                                 Build(config, remoteConfig);
                                             }});
}

void CrossPromo::Initialize(ResourceProviderPtr resourceProvider, SortingProviderPtr sortingProvider) {
    SetStatus(ModuleStatus::Initializing);
    _resourceProvider = std::move(resourceProvider);
    _sortingProvider = std::move(sortingProvider);
    try {
        // A missing provider takes the same path as a provider's own CrossPromoException: logged,
        // status Error, nothing raised to the caller.
        if (!_resourceProvider || !_sortingProvider) throw CrossPromoException("CrossPromo needs both providers");
        entries_ = _sortingProvider->Sort(_resourceProvider->Entries());
    } catch (const CrossPromoException& error) {
        Debug::LogError(error.FullText());
        SetStatus(ModuleStatus::Error);
        return;
    } catch (...) {
        // Other exceptions go on to the caller, but the status is set first so the module does not
        // stay in Initializing.
        SetStatus(ModuleStatus::Error);
        throw;
    }
    SetStatus(ModuleStatus::Ready);
}

CrossPromoAssetDatabase::Entry CrossPromo::NextEntry() {
    if (entries_.empty()) return nullptr;
    const auto count = static_cast<std::int64_t>(entries_.size());
    // The counter must not be negative, or the cast would give a huge index. With 3 entries and
    // the counter at 2147483647 the index is 1, and the counter restarts at 2, the next position.
    const auto index = static_cast<size_t>(_counter % count);
    // At the top of the range the count starts again low, at the position that comes next, so the
    // order runs on without a signed overflow.
    _counter = _counter == std::numeric_limits<std::int32_t>::max() ? static_cast<std::int32_t>((index + 1) % count)
                                                                    : _counter + 1;
    return entries_[index];
}

}  // namespace Tarrow::Modules::CrossPromotion
