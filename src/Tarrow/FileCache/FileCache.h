#pragma once
// The file-cache module: files under <temporary cache>/TarrowCache with an index "index.json" of when
// each was last written. Files older than seven days are deleted when the module starts. The cache
// folder comes from the DataFolders registered in ServiceLocator<Platform::DataFolders>.

#include <memory>
#include <string>

#include "Tarrow/FileCache/IFileCache.h"
#include "Tarrow/FileCache/IFileCacheDebug.h"
#include "Tarrow/Framework/Module.h"
#include "Tarrow/Time/ITimeProvider.h"

namespace Tarrow {

class FileCache : public Module<FileCache>, public IFileCache, public IFileCacheDebug {
    ENGINE_TYPE_NAME("Tarrow.FileCache")
public:
    static constexpr double ExpireInSeconds = 604800.0;
    static constexpr const char* FolderName = "TarrowCache";
    static constexpr const char* IndexFileName = "index.json";

    void Initialize(std::shared_ptr<const ITimeProvider> timeProvider);
    bool IsInitialized() const { return initialized_; }
    std::string CacheFolder() const;

    void Clear() override;
    void DeleteExpiredItems() override;
    bool Exist(const std::string& file) const override;
    void Delete(const std::string& file) override;
    bool IsExpired(const std::string& file) const override;
    bool Put(const std::string& file, std::span<const std::uint8_t> content) override;
    std::optional<Bytes> Get(const std::string& file) const override;
    std::string GetFilePath(const std::string& file) const override;

    const std::vector<FileCacheItem>& Items() const override { return index_.Items; }
    double GetExpiresIn(const FileCacheItem& item) const override;

private:
    FileCacheItem* Find(const std::string& file);
    const FileCacheItem* Find(const std::string& file) const;
    bool HasExpired(const FileCacheItem& item) const { return GetExpiresIn(item) <= 0; }
    void LoadIndex();
    bool WriteIndex();
    // Deletes an entry's file when the entry names one that exists; raises when that fails.
    void DeleteFileOf(const FileCacheItem& item);
    bool RequireInitialized(const char* operation) const;

    std::shared_ptr<const ITimeProvider> timeProvider_;
    FileCacheIndexData index_;
    bool initialized_ = false;
};

}  // namespace Tarrow
