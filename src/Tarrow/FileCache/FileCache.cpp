/*
 * Stores byte files in one folder beside a JSON index that records when each was last put, and
 * drops entries older than ExpireInSeconds. Initialize has to come first: it takes the clock,
 * loads the index into index_ and purges what has expired, and the operations that change the
 * cache refuse to run before it. Those operations alter index_ in memory and then rewrite the
 * whole index file through WriteIndex. Lookups need both an index entry and the file on disk, so a
 * file without an entry counts as absent.
 */
#include "Tarrow/FileCache/FileCache.h"

#include <algorithm>
#include <stdexcept>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Serialization/JsonSerializer.h"
#include "engine/Assets/AssetStore.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"

namespace Tarrow {

namespace {

// Built on first use and shared by LoadIndex and WriteIndex, so both sides use the same mode.
const JsonSerializer& IndexSerializer() {
    static const JsonSerializer serializer(JsonSerializer::Mode::Plain);
    return serializer;
}

// Cuts at the last slash: "a/b/c.bin" gives "a/b", and a path without a slash gives an empty
// string.
std::string ParentFolder(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::string FileCache::CacheFolder() const {
    // Looked up on each call, so folders registered later take effect at once; with none
    // registered the environment decides.
    const auto& folders = ServiceLocator<Platform::DataFolders>::Instance();
    const std::string root =
        folders ? folders->CachePath() : Platform::DataFolders::FromEnvironment().CachePath();
    return Platform::Files::Join(root, FolderName);
}

std::string FileCache::GetFilePath(const std::string& file) const {
    return Platform::Files::Join(CacheFolder(), file);
}

void FileCache::Initialize(std::shared_ptr<const ITimeProvider> timeProvider) {
    if (initialized_) return;
    timeProvider_ = std::move(timeProvider);
    LoadIndex();
    // Must be set before the purge, which refuses to run otherwise. The clock must be in place
    // too, because without one every entry counts as expired.
    initialized_ = true;
    DeleteExpiredItems();
    Debug::Log("File Cache Path: " + CacheFolder());
}

void FileCache::LoadIndex() {
    index_ = {};
    const std::string path = Platform::Files::Join(CacheFolder(), IndexFileName);
    auto text = Platform::Files::ReadText(path);
    if (!text) return;
    try {
        index_ = IndexSerializer().Deserialize<FileCacheIndexData>(*text);
        // An entry naming a file outside the cache ("../../prefs.sqlite3") would have that file deleted
        // once it expires.
        const auto outside = std::erase_if(
            index_.Items, [](const FileCacheItem& item) { return !Engine::AssetStore::IsSafePath(item.File); });
        if (outside > 0)
            Debug::LogError("FileCache: " + path + " names " + std::to_string(outside) +
                            " file(s) outside the cache folder; their entries are dropped");
    } catch (const std::exception& error) {
        // A broken index would fail the module on every launch; the next index write replaces it.
        index_ = {};
        Debug::LogError("FileCache: " + path + " cannot be read, starting an empty index: " + error.what());
    }
}

// Reports failure as false instead of throwing; index_ keeps its changes in memory, and the next
// successful write saves them.
bool FileCache::WriteIndex() {
    try {
        const std::string folder = CacheFolder();
        if (!Platform::Files::CreateDirectories(folder)) throw std::runtime_error("cannot create " + folder);
        const std::string path = Platform::Files::Join(folder, IndexFileName);
        if (!Platform::Files::WriteText(path, IndexSerializer().Serialize(index_)))
            throw std::runtime_error("cannot write " + path);
        return true;
    } catch (const std::exception& error) {
        Debug::LogException(error);
        return false;
    }
}

bool FileCache::RequireInitialized(const char* operation) const {
    if (initialized_) return true;
    Debug::LogError(std::string("FileCache: ") + operation + " before Initialize");
    return false;
}

// The pointer leads into the index_.Items vector, so adding or erasing entries can leave it
// dangling.
FileCacheItem* FileCache::Find(const std::string& file) {
    auto found = std::find_if(index_.Items.begin(), index_.Items.end(),
                              [&](const auto& item) { return item.File == file; });
    return found == index_.Items.end() ? nullptr : &*found;
}

const FileCacheItem* FileCache::Find(const std::string& file) const {
    return const_cast<FileCache*>(this)->Find(file);
}

// An entry put 600000 seconds ago has 604800 - 600000 = 4800 left; at exactly 604800 the result is
// 0, which HasExpired already treats as expired.
double FileCache::GetExpiresIn(const FileCacheItem& item) const {
    if (!timeProvider_) return 0;
    const DateTime expires = timeProvider_->FromLong(item.LastModifiedDate).AddSeconds(ExpireInSeconds);
    return expires.SecondsSince(timeProvider_->NowLocal());
}

// A file that is already gone counts as deleted; only a failed removal throws.
void FileCache::DeleteFileOf(const FileCacheItem& item) {
    if (item.File.empty()) return;
    const std::string path = GetFilePath(item.File);
    if (Platform::Files::Exists(path) && !Platform::Files::Delete(path))
        throw std::runtime_error("FileCache: cannot delete " + path);
}

void FileCache::DeleteExpiredItems() {
    if (!RequireInitialized("DeleteExpiredItems")) return;
    // Names are gathered first because erasing inside this loop would invalidate its iterators.
    std::vector<std::string> expired;
    for (const auto& item : index_.Items)
        if (HasExpired(item)) expired.push_back(item.File);
    if (expired.empty()) return;
    for (const auto& file : expired) {
        // Searched afresh for each name, since every erase shifts the entries behind it.
        auto found = std::find_if(index_.Items.begin(), index_.Items.end(),
                                  [&](const auto& item) { return item.File == file; });
        // An entry whose file cannot go (a folder of that name) would fail every start and keep the
        // other expired ones: it is dropped from the index all the same.
        try {
            DeleteFileOf(*found);
        } catch (const std::exception& error) {
            Debug::LogError(std::string(error.what()) + "; its entry is dropped");
        }
        index_.Items.erase(found);
    }
    WriteIndex();
}

void FileCache::Clear() {
    if (!RequireInitialized("Clear")) return;
    // A failed deletion is logged and the loop goes on, so one stuck file cannot keep the rest.
    for (const auto& item : index_.Items) {
        try {
            DeleteFileOf(item);
        } catch (const std::exception& error) {
            Debug::LogError(std::string(error.what()) + "; its entry is dropped");
        }
    }
    index_.Items.clear();
    WriteIndex();
}

bool FileCache::Exist(const std::string& file) const {
    const FileCacheItem* item = Find(file);
    return item && !item->File.empty() && Platform::Files::Exists(GetFilePath(item->File));
}

// An unknown or missing file reads as expired. Once Exist has passed, Find cannot return null
// here.
bool FileCache::IsExpired(const std::string& file) const {
    if (!Exist(file)) return true;
    return HasExpired(*Find(file));
}

void FileCache::Delete(const std::string& file) {
    if (!RequireInitialized("Delete")) return;
    const FileCacheItem* item = Find(file);
    if (!item) return;
    // Unlike in Clear, a failure here reaches the caller before the entry is erased, so the index
    // still tracks the file left on disk.
    DeleteFileOf(*item);
    std::erase_if(index_.Items, [&](const auto& entry) { return entry.File == file; });
    WriteIndex();
}

bool FileCache::Put(const std::string& file, std::span<const std::uint8_t> content) {
    if (!RequireInitialized("Put")) return false;
    try {
        FileCacheItem* item = Find(file);
        // The zero date is only a placeholder, overwritten on the next line.
        if (!item) item = &index_.Items.emplace_back(FileCacheItem{file, 0});
        item->LastModifiedDate = timeProvider_->ToLong(timeProvider_->NowLocal());
        const std::string path = GetFilePath(file);
        // A name such as "img/a.png" needs its "img" folder made before the write.
        if (!Platform::Files::CreateDirectories(ParentFolder(path)) ||
            !Platform::Files::WriteBytes(path, content))
            throw std::runtime_error("FileCache: cannot write " + path);
    } catch (const std::exception& error) {
        Debug::LogException(error);
        return false;
    }
    // The file is there, but without its index entry on disk it would be lost at the next start.
    return WriteIndex();
}

// Expiry is not checked: an old file is still returned until a purge removes it.
std::optional<IFileCache::Bytes> FileCache::Get(const std::string& file) const {
    if (!Exist(file)) return std::nullopt;
    try {
        auto bytes = Platform::Files::ReadBytes(GetFilePath(file));
        if (!bytes) throw std::runtime_error("FileCache: cannot read " + GetFilePath(file));
        return bytes;
    } catch (const std::exception& error) {
        Debug::LogException(error);
        return std::nullopt;
    }
}

}  // namespace Tarrow
