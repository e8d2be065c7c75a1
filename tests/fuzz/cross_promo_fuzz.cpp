// The cross promotion's readers of outside input: reader 0 the remote value "cp_sorting_provider" (a
// value that cannot be used is a warning and the database order), reader 1 the remote value "CPv2" (used
// whole or refused with CrossPromoException, icons only from inside the resources), reader 2 an authored
// database file (ids unique and non-empty, or refused).

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoAssetDatabase.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoException.h"
#include "Tarrow/Modules/CrossPromotion/ResourceProviders/RemoteConfigResourceProvider.h"
#include "Tarrow/Modules/CrossPromotion/SortingProviders/RemoteConfigSortingProvider.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Assets/PngWriter.h"
#include "platform/Files.h"
#include "platform/android/DesktopAndroid.h"

namespace {

using namespace Tarrow::Modules::CrossPromotion;
using Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake;

void Require(bool condition) {
    if (!condition) std::abort();
}

CrossPromoAssetDatabase::Entry Game(const std::string& id) {
    auto entry = std::make_shared<CrossPromoAssetDatabase::GameEntry>();
    entry->Id = id;
    return entry;
}

void SortingProvider(std::string_view text) {
    static Platform::Android::DesktopAndroid android(std::make_shared<Platform::DeviceProfile>());
    // The checks below admit only "a" and "b", so the sort has to leave out both the
    // com.tarrow.hearts entry and the null one, whatever order the remote value asks for.
    const CrossPromoAssetDatabase::GameEntries local = {Game("com.tarrow.hearts"), Game("a"), Game("b"), nullptr};
    RemoteConfigSystemFake remote;
    remote.Initialize(RemoteConfigSystemFake::Data{{"cp_sorting_provider", std::string(text)}});
    SortingProviders::RemoteConfigSortingProvider provider(&remote);
    const auto sorted = provider.Sort(&local);
    std::set<std::string> seen;
    for (const auto& entry : sorted) {
        Require(entry && (entry->Id == "a" || entry->Id == "b"));
        // insert reports false for an id already seen, so a value naming "a" twice must still
        // yield it once.
        Require(seen.insert(entry->Id).second);
    }
    // With no configured order nothing may be lost: two distinct ids out of "a" and "b" means both
    // are present. A configured order may return fewer.
    if (provider.Config().empty()) Require(sorted.size() == 2);
}

void RemoteResources(std::string_view text) {
    // The images and the asset store are set up once per process, since no input changes them.
    static const bool stored = [] {
        auto& folder = FuzzFolder::Instance();
        Platform::Files::CreateDirectories(folder / "Resources/Icons");
        Engine::PngWriter::Write(*Engine::Texture::Filled(2, 2, Engine::Color{1, 1, 1, 1}), folder / "Resources/Icons/a.png");
        // Lies beside Resources, outside the asset store's root, so only a path that climbs out,
        // such as "../secret", could reach it. The IsSafePath check on the icons is there to rule
        // such paths out.
        Engine::PngWriter::Write(*Engine::Texture::Filled(2, 2, Engine::Color{1, 1, 1, 1}), folder / "secret.png");
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(
            std::make_shared<Engine::AssetStore>(folder / "Resources"));
        return true;
    }();
    (void)stored;
    RemoteConfigSystemFake remote;
    remote.Initialize(RemoteConfigSystemFake::Data{{"CPv2", std::string(text)}});
    // Construction is inside the try because a refused value surfaces there as
    // CrossPromoException; an exception of another type escapes and counts as a failure.
    try {
        const ResourceProviders::RemoteConfigResourceProvider provider(&remote);
        for (const auto& entry : *provider.Entries()) {
            if (!entry) continue;
            // has_value comes first, so the short circuit keeps an entry without an icon from
            // being dereferenced before the check fails.
            Require(entry->Icon.has_value() && Engine::AssetStore::IsSafePath(entry->Icon->Texture));
        }
    } catch (const CrossPromoException&) {
    }
}

void Database(std::string_view text) {
    const std::string path = FuzzFolder::Instance().Write("CrossPromoAndroid.json", text);
    const auto database = CrossPromoAssetDatabase::Load(path);
    // A refused file gives no database, which is a valid result with nothing further to check.
    if (!database) return;
    std::set<std::string> ids;
    for (const auto& entry : database->Entries()) {
        // The order matters: null is ruled out before the id is read, and insert then fails on a
        // repeated id.
        Require(entry && !entry->Id.empty() && ids.insert(entry->Id).second);
        // Lookup by id must lead back to this same entry, which can hold for all entries only
        // while ids are unique.
        Require((*database)[entry->Id] == entry);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    // Reader(3) selects 0 to 2, so the default branch is reader 2, the database file.
    switch (input.Reader(3)) {
        case 0: SortingProvider(input.Text()); break;
        case 1: RemoteResources(input.Text()); break;
        default: Database(input.Text()); break;
    }
    return 0;
}
