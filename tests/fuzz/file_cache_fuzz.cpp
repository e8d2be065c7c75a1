// The file cache's stored index as a start reads it, ten years after the entries were written so that
// every entry has expired and the start deletes what it names. Loading never raises, and never deletes
// anything outside the cache folder: a file beside it must survive every index.

#include <cstdlib>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "FuzzStore.h"
#include "Tarrow/FileCache/FileCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "TimeProviderMock.h"
#include "engine/GameObject.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    FuzzStore& store = FuzzStore::Fresh();
    static const auto folders = [&] {
        auto made = std::make_shared<Platform::DataFolders>(Platform::DataFolders::UnderRoot(store.Folder().Path()));
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(made);
        return made;
    }();
    static const auto clock = [] {
        auto made = std::make_shared<Tarrow::TimeProviderMock>();
        made->SetNowLocal(Tarrow::DateTime::FromCivil(2036, 3, 1, 12, 0, 0, Tarrow::DateTimeKind::Local));
        return made;
    }();
    const std::string cache = Platform::Files::Join(folders->CachePath(), Tarrow::FileCache::FolderName);
    const std::string beside = store.Folder() / "beside.txt";
    Platform::Files::CreateDirectories(cache);
    FuzzFolder::WriteFile(beside, "keep");
    FuzzFolder::WriteFile(cache + "/" + Tarrow::FileCache::IndexFileName, input.Bytes());

    Tarrow::FileCache* fileCache = Tarrow::FileCache::CreateInstance();
    fileCache->Initialize(clock);
    if (!Platform::Files::Exists(beside)) std::abort();
    store.World().Destroy(fileCache->Owner());
    store.World().Step();
    return 0;
}
