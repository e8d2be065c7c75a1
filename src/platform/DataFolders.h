#pragma once
// Where the app keeps its files: the persistent data folder ($XDG_DATA_HOME/hearts, by default
// ~/.local/share/hearts) and the temporary cache folder ($XDG_CACHE_HOME/hearts, by default
// ~/.cache/hearts). --data-dir DIR puts both under DIR, which is also how tests get a fresh folder.

#include <string>

namespace Platform {

class DataFolders {
public:
    static DataFolders FromEnvironment();
    // Both folders under one root: root/data and root/cache.
    static DataFolders UnderRoot(const std::string& root);

    void SetRoot(const std::string& root) { *this = UnderRoot(root); }

    const std::string& DataPath() const { return dataPath_; }
    const std::string& CachePath() const { return cachePath_; }
    std::string PreferencesPath() const;

private:
    DataFolders(std::string dataPath, std::string cachePath);

    std::string dataPath_;
    std::string cachePath_;
};

}  // namespace Platform
