/*
 * Works out the data and cache paths, either from the environment or under a given root. It only
 * builds strings; no folder is created or checked here.
 */
#include "DataFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "Files.h"
#include "LogSink.h"
#include "PreferenceStore.h"

namespace Platform {

namespace {

constexpr const char* kAppFolder = "hearts";

// Tries HOME, then the user database, then the current folder. Relative values are passed over,
// since their meaning would change with the working directory.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return entry->pw_dir;
    LogSink::Instance().Error("No home folder; keeping data under the current folder");
    return ".";
}

// The XDG rules: an unset, empty or relative value means the default under the home folder.
std::string XdgBase(const char* variable, const char* fallbackUnderHome) {
    // With XDG_DATA_HOME=/srv/d the data folder becomes /srv/d/hearts; when it is unset and HOME
    // is /home/u, it becomes /home/u/.local/share/hearts.
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return value;
    return Files::Join(HomeFolder(), fallbackUnderHome);
}

}  // namespace

DataFolders::DataFolders(std::string dataPath, std::string cachePath)
    : dataPath_(std::move(dataPath)), cachePath_(std::move(cachePath)) {}

DataFolders DataFolders::FromEnvironment() {
    return DataFolders(Files::Join(XdgBase("XDG_DATA_HOME", ".local/share"), kAppFolder),
                       Files::Join(XdgBase("XDG_CACHE_HOME", ".cache"), kAppFolder));
}

// The app's folder name is not added here: root /tmp/t gives /tmp/t/data and /tmp/t/cache.
DataFolders DataFolders::UnderRoot(const std::string& root) {
    return DataFolders(Files::Join(root, "data"), Files::Join(root, "cache"));
}

// Built on each call, so it follows a later SetRoot.
std::string DataFolders::PreferencesPath() const {
    return Files::Join(dataPath_, PreferenceStore::kFileName);
}

}  // namespace Platform
