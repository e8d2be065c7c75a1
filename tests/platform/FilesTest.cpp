/*
 * Exercises file reading, writing and joining, the choice of data and cache folders, and the
 * shortening of long texts. File tests work on real files in a temporary folder and use the
 * captured log to tell a quiet negative answer from a reported error. Folder tests change the
 * process environment through ScopedEnv, which puts the old values back at the end of its scope.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "LogCapture.h"
#include "TempFolder.h"
#include "platform/DataFolders.h"
#include "platform/Utf8.h"

using Platform::DataFolders;
using Platform::Files;

namespace {

TEST(FilesTest, WriteReplacesThroughANewFileAndLeavesNoTemporaryBehind) {
    TempFolder folder;
    std::string path = folder / "state.json";
    ASSERT_TRUE(Files::WriteText(path, "old"));
    // A hard link keeps the old file reachable: an in-place rewrite would change it too.
    std::string link = folder / "old-link";
    ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);

    // The zero byte and 0xFF show that content is neither cut at a null nor handled as text.
    const Files::Bytes bytes{0x00, 0xFF, 'n', 'e', 'w'};
    ASSERT_TRUE(Files::WriteBytes(path, bytes));
    EXPECT_EQ(Files::ReadBytes(path), bytes);
    // The link still leads to the old content, so path now names a different file that took its
    // place.
    EXPECT_EQ(Files::ReadText(link), "old");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++entries;
    // The two entries are state.json and old-link; a leftover temporary file would be a third.
    EXPECT_EQ(entries, 2);
}

TEST(FilesTest, MissingFilesAndFoldersFailQuietlyOrWithALoggedError) {
    TempFolder folder;
    LogCapture log;
    EXPECT_FALSE(Files::Exists(folder / "none"));
    EXPECT_EQ(Files::ReadText(folder / "none"), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(folder / "none"), std::nullopt);
    // Deleting what is not there counts as success, since the file is gone either way.
    EXPECT_TRUE(Files::Delete(folder / "none"));
    EXPECT_TRUE(log.Errors().empty()) << "a missing file is an answer, not an error";

    // Writing does not create missing parent folders; it fails with a single error and leaves no
    // part of the path behind.
    EXPECT_FALSE(Files::WriteText(folder / "no/such/folder/file", "x"));
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FALSE(Files::Exists(folder / "no"));
}

TEST(FilesTest, CreatesNestedFoldersDeletesAndDropsTheByteOrderMark) {
    TempFolder folder;
    std::string nested = folder / "TarrowCache/a/b";
    ASSERT_TRUE(Files::CreateDirectories(nested));
    ASSERT_TRUE(Files::CreateDirectories(nested)) << "existing folders are fine";
    std::string path = Files::Join(nested, "index.json");
    ASSERT_TRUE(Files::WriteText(path, "\xEF\xBB\xBF{\"a\":1}"));
    EXPECT_EQ(Files::ReadText(path), "{\"a\":1}");
    // Three bytes of mark plus the seven of {"a":1} make ten, while ReadText above returned just
    // the seven.
    EXPECT_EQ(Files::ReadBytes(path)->size(), 10u) << "bytes are read as stored";
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
}

TEST(FilesTest, JoinPutsExactlyOneSlashBetweenParts) {
    struct Case {
        const char* Left;
        const char* Right;
        const char* Joined;
    };
    // Slashes on both sides of the seam shrink to one, an empty part adds none, and a lone / stays
    // the root.
    const Case cases[] = {
        {"/data", "prefs.sqlite3", "/data/prefs.sqlite3"},
        {"/data/", "prefs.sqlite3", "/data/prefs.sqlite3"},
        {"/data//", "/sdk/log.jsonl", "/data/sdk/log.jsonl"},
        {"", "file", "file"},
        {"/data", "", "/data"},
        {"/", "etc", "/etc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Files::Join(c.Left, c.Right), c.Joined) << c.Left << " + " << c.Right;
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive the object, as a literal
    // does. A null value removes the variable, which is not the same as setting it to an empty
    // text.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because the pointer from getenv may not survive the setenv that
        // follows.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty optional means the variable did not exist before, so it is removed again; one
        // that was set but empty comes back as empty.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFoldersTest, FollowsXdgVariablesAndFallsBackToTheHomeFolder) {
    // Stays set for both blocks, but the first does not use it because absolute XDG paths win.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv data("XDG_DATA_HOME", "/xdg/data");
        ScopedEnv cache("XDG_CACHE_HOME", "/xdg/cache");
        auto folders = DataFolders::FromEnvironment();
        EXPECT_EQ(folders.DataPath(), "/xdg/data/hearts");
        EXPECT_EQ(folders.CachePath(), "/xdg/cache/hearts");
        EXPECT_EQ(folders.PreferencesPath(), "/xdg/data/hearts/prefs.sqlite3");
    }
    {
        ScopedEnv data("XDG_DATA_HOME", nullptr);
        // Each folder falls back by itself: data because its variable is unset, cache because its
        // value is not absolute.
        ScopedEnv cache("XDG_CACHE_HOME", "relative/cache");  // relative values are ignored
        auto folders = DataFolders::FromEnvironment();
        EXPECT_EQ(folders.DataPath(), "/home/player/.local/share/hearts");
        EXPECT_EQ(folders.CachePath(), "/home/player/.cache/hearts");
    }
}

TEST(DataFoldersTest, DataDirOverridePutsBothFoldersUnderIt) {
    auto folders = DataFolders::FromEnvironment();
    // The root replaces whatever the environment gave, so this test needs no ScopedEnv. The hearts
    // folder name is not added under it.
    folders.SetRoot("/tmp/run1");
    EXPECT_EQ(folders.DataPath(), "/tmp/run1/data");
    EXPECT_EQ(folders.CachePath(), "/tmp/run1/cache");
    EXPECT_EQ(folders.PreferencesPath(), "/tmp/run1/data/prefs.sqlite3");
}


// A 50 MB attribution report once went whole into the log.
TEST(FilesTest, OutsideInputIsReadUpToItsCapAndLoggedAsAnExcerpt) {
    TempFolder folder;
    LogCapture log;
    ASSERT_TRUE(Files::WriteText(folder / "big", std::string(1000, 'x')));
    // The cap is inclusive: 1000 bytes pass a limit of 1000. One byte less gives no text at all
    // instead of a shortened one, and a single error.
    EXPECT_EQ(Files::ReadText(folder / "big", 1000), std::string(1000, 'x'));
    EXPECT_EQ(Files::ReadText(folder / "big", 999), std::nullopt);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("larger than 999 bytes"), std::string::npos);

    // The é takes bytes 2 and 3, so a cut after 3 bytes would split it and the excerpt steps back
    // to ab. The size named is that of the whole text: 2 + 2 + 300 = 304.
    const std::string text = "ab\xC3\xA9" + std::string(300, 'c');
    EXPECT_EQ(Platform::Utf8::Excerpt(text, 3), "ab... (304 bytes)") << "not through the middle of a character";
    EXPECT_EQ(Platform::Utf8::Excerpt("short", 200), "short");
}

}  // namespace
