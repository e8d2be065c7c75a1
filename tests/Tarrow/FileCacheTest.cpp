/*
 * Drives the file cache through whole launches against a real temporary folder and a mock clock,
 * then compares what the module answers with what lies on disk. Start stands for a launch: it
 * destroys the module of the launch before and initializes a new one, which reads index.json again
 * and clears out expired files. State therefore passes from one launch to the next through the
 * folder and the clock alone. The local offset and the folder service are global, so whoever sets
 * them also has to reset them. The last but one test leaves the cache aside and checks how dates
 * are packed into the index numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "Tarrow/FileCache/FileCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "TimeProviderMock.h"
#include "WorldFixture.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"

using namespace Tarrow;
using Platform::Files;

class FileCacheTest : public WorldFixture {
protected:
    // The folder service must be in place before Start, because the cache takes its path from it.
    // The fixed offset of one hour makes local noon equal 11:00 UTC, so packed dates don't depend
    // on the machine's time zone.
    FileCacheTest() {
        ServiceLocator<Platform::DataFolders>::SetInstance(
            std::make_shared<Platform::DataFolders>(Platform::DataFolders::UnderRoot(root_.Path())));
        DateTime::SetLocalOffset(std::chrono::hours(1));
        clock_->SetNowLocal(DateTime::FromCivil(2026, 3, 1, 12, 0, 0, DateTimeKind::Local));
    }
    // Both settings outlive the fixture, so leaving them would hand later tests a foreign time
    // zone and a folder that is gone.
    ~FileCacheTest() override {
        DateTime::SetLocalOffset(std::nullopt);
        ServiceLocator<Platform::DataFolders>::SetInstance(nullptr);
    }

    // A fresh module over the same folder, as at the next launch.
    FileCache& Start() {
        // The old module has to go before CreateInstance, and the frame gives the world its turn
        // to finish the destruction. References from an earlier Start are dead from here on.
        if (FileCache::Instance()) World().Destroy(FileCache::Instance()->Owner());
        Frame();
        FileCache* cache = FileCache::CreateInstance();
        cache->Initialize(clock_);
        return *cache;
    }
    std::string Folder() const { return root_.Path() + "/cache/TarrowCache"; }
    // Empty when the index can't be read, so a test that dereferences it relies on an index having
    // been written.
    std::optional<std::string> IndexText() const { return Files::ReadText(Folder() + "/index.json"); }
    static std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

    TempFolder root_;
    std::shared_ptr<TimeProviderMock> clock_ = std::make_shared<TimeProviderMock>();
};

TEST_F(FileCacheTest, PutStoresTheFileAndIndexesItOnce) {
    FileCache& cache = Start();
    EXPECT_TRUE(log_.Take().size() == 1);  // "File Cache Path: ..."
    ASSERT_TRUE(cache.Put("img/a.png", Bytes("one")));
    clock_->AdvanceSeconds(10);
    // The second Put under the same name replaces the bytes and the date and adds no second entry.
    // The index below must carry the later time, 12:00:10 local.
    ASSERT_TRUE(cache.Put("img/a.png", Bytes("two")));
    EXPECT_EQ(cache.Get("img/a.png"), Bytes("two"));
    EXPECT_EQ(Files::ReadBytes(Folder() + "/img/a.png"), Bytes("two"));
    const std::int64_t packed = ITimeProvider::Pack(clock_->NowLocal());
    // The top two bits hold the kind: 0 unspecified, 1 UTC, 2 local. The cast matters because a
    // local date has the sign bit set, and a signed shift would give -2 instead of 2.
    EXPECT_EQ(static_cast<std::uint64_t>(packed) >> 62, 2u);  // local time, stored as UTC ticks
    // The whole text is compared, so key order, missing white space and the date as a plain signed
    // number are all part of the stored format.
    EXPECT_EQ(IndexText(),
              R"({"Items":[{"File":"img/a.png","LastModifiedDate":)" + std::to_string(packed) + "}]}");
    // The path is put together without asking whether the file exists; x/y was not stored.
    EXPECT_EQ(cache.GetFilePath("x/y"), Folder() + "/x/y");
    EXPECT_FALSE(cache.Get("missing"));
}

TEST_F(FileCacheTest, FilesExpireAfterSevenDaysAndGoAtTheNextStart) {
    FileCache& cache = Start();
    cache.Put("old", Bytes("o"));
    clock_->AdvanceSeconds(1);
    cache.Put("new", Bytes("n"));
    // "old" is now exactly ExpireInSeconds old and "new" one second younger. The limit itself
    // counts as expired, with 0 seconds left, while "new" still has one second.
    clock_->AdvanceSeconds(FileCache::ExpireInSeconds - 1);
    EXPECT_TRUE(cache.IsExpired("old"));
    EXPECT_DOUBLE_EQ(cache.GetExpiresIn(cache.Items()[0]), 0);
    EXPECT_FALSE(cache.IsExpired("new"));
    EXPECT_EQ(cache.Get("old"), Bytes("o"));  // readable until expired items are deleted

    // The clock stands still across the restart, so the clean-up sees the same ages: "old" loses
    // its file and its entry, "new" keeps both.
    FileCache& next = Start();
    EXPECT_FALSE(Files::Exists(Folder() + "/old"));
    ASSERT_EQ(next.Items().size(), 1u);
    EXPECT_EQ(next.Items()[0].File, "new");
    EXPECT_EQ(next.Get("new"), Bytes("n"));
}

TEST_F(FileCacheTest, AnEntryWhoseFileIsGoneCountsAsExpiredButStaysIndexed) {
    FileCache& cache = Start();
    cache.Put("gone", Bytes("g"));
    // The file is removed behind the cache's back, so index and disk disagree. Exist and IsExpired
    // then follow the disk, although the entry's date is fresh.
    ASSERT_TRUE(Files::Delete(Folder() + "/gone"));
    EXPECT_FALSE(cache.Exist("gone"));
    EXPECT_TRUE(cache.IsExpired("gone"));
    EXPECT_TRUE(cache.IsExpired("never put"));
    // The entry survives a start even though IsExpired says true, so the clean-up must not be
    // reduced to that answer.
    EXPECT_EQ(Start().Items().size(), 1u);
}

TEST_F(FileCacheTest, CorruptIndexIsLoggedAndReplaced) {
    ASSERT_TRUE(Files::CreateDirectories(Folder()));
    // The JSON breaks off in the middle of a key, as after an interrupted write.
    ASSERT_TRUE(Files::WriteText(Folder() + "/index.json", R"({"Items":[{"File":"a","LastMo)"));
    FileCache& cache = Start();
    EXPECT_TRUE(cache.IsInitialized());
    EXPECT_TRUE(cache.Items().empty());
    auto lines = log_.Take();
    ASSERT_FALSE(lines.empty());
    // The parse error has to come first among the lines of this start.
    EXPECT_EQ(lines[0].Level, Platform::LogLevel::Error);
    EXPECT_TRUE(cache.Put("a", Bytes("a")));
    // Another start reads the entry back, which shows that Put wrote a whole new index over the
    // broken one.
    EXPECT_EQ(Start().Items().size(), 1u);
}

TEST_F(FileCacheTest, IndexEntriesNamingFilesOutsideTheCacheAreDroppedAndTheirFilesKept) {
    ASSERT_TRUE(Files::CreateDirectories(Folder()));
    // The cache folder is two levels below the root, so ../../outside.txt leads here. The second
    // entry gets to the same file by way of img, which means looking at the start of the name is
    // not enough: the path has to be resolved.
    ASSERT_TRUE(Files::WriteText(root_ / "outside.txt", "keep"));
    ASSERT_TRUE(Files::WriteText(Folder() + "/old", "o"));
    // All three expired long ago, so a start deletes what they name.
    ASSERT_TRUE(Files::WriteText(Folder() + "/index.json",
                                 R"({"Items":[{"File":"../../outside.txt","LastModifiedDate":0},)"
                                 R"({"File":"img/../../../outside.txt","LastModifiedDate":0},)"
                                 R"({"File":"old","LastModifiedDate":0}]})"));
    FileCache& cache = Start();
    EXPECT_EQ(Files::ReadText(root_ / "outside.txt"), "keep");
    // The ordinary expired entry is still cleaned up, so two rejected neighbours don't stop the
    // pass.
    EXPECT_FALSE(Files::Exists(Folder() + "/old"));
    EXPECT_TRUE(cache.Items().empty());
    const auto lines = log_.Take();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Platform::LogEntry& line) {
        return line.Level == Platform::LogLevel::Error && line.Message.find("outside the cache") != std::string::npos;
    }));
}

TEST_F(FileCacheTest, PutAnswersFalseWhenTheFileOrTheIndexCannotBeWritten) {
    FileCache& cache = Start();
    ASSERT_TRUE(Files::CreateDirectories(Folder() + "/taken"));
    EXPECT_FALSE(cache.Put("taken", Bytes("x")));  // a folder stands where the file goes

    // A folder in place of index.json makes the index write fail while the data file can still be
    // written.
    ASSERT_TRUE(Files::CreateDirectories(Folder() + "/index.json"));
    log_.Take();
    EXPECT_FALSE(cache.Put("file", Bytes("x")));
    EXPECT_FALSE(log_.Take().empty());
    // False from Put doesn't mean that nothing was stored: here the file is there and only the
    // index on disk is behind.
    EXPECT_TRUE(cache.Exist("file"));
}

TEST_F(FileCacheTest, ClearAndDeleteRemoveFilesAndEntries) {
    FileCache& cache = Start();
    cache.Put("a", Bytes("a"));
    cache.Put("b/c", Bytes("c"));
    cache.Delete("a");
    EXPECT_FALSE(Files::Exists(Folder() + "/a"));
    ASSERT_EQ(cache.Items().size(), 1u);
    cache.Clear();
    EXPECT_FALSE(Files::Exists(Folder() + "/b/c"));
    // Clear writes an index with an empty list rather than removing the index file.
    EXPECT_EQ(IndexText(), R"({"Items":[]})");
}

TEST(TimeProviderTest, PackedDatesRoundTripPerKind) {
    // This test has no fixture, so it sets and resets the global offset itself. With -5 hours the
    // UTC time 23:59:59 becomes 18:59:59 local.
    DateTime::SetLocalOffset(std::chrono::hours(-5));
    const DateTime utc = DateTime::FromCivil(2025, 12, 31, 23, 59, 59, DateTimeKind::Utc);
    // The kind sits above the ticks, so packing a UTC date adds 1 << 62, and an unspecified date
    // packs to its bare ticks, as 12345 does below.
    EXPECT_EQ(ITimeProvider::Pack(utc), utc.Ticks() + (std::int64_t{1} << 62));
    EXPECT_EQ(ITimeProvider::Unpack(ITimeProvider::Pack(utc)), utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(ITimeProvider::Unpack(ITimeProvider::Pack(local)), local);
    const DateTime plain(12345, DateTimeKind::Unspecified);
    EXPECT_EQ(ITimeProvider::Pack(plain), 12345);
    DateTime::SetLocalOffset(std::nullopt);
}


// A folder named in the index once failed every start and kept the expired entries.
TEST_F(FileCacheTest, AnEntryThatCannotBeDeletedIsLoggedAndDropped) {
    FileCache& cache = Start();
    cache.Put("dir", Bytes("d"));
    cache.Put("old", Bytes("o"));
    ASSERT_TRUE(Files::Delete(Folder() + "/dir"));
    // A folder with something inside can't be removed by a plain delete, so the clean-up of "dir"
    // is bound to fail.
    std::filesystem::create_directories(Folder() + "/dir/inside");
    clock_->AdvanceSeconds(FileCache::ExpireInSeconds + 1);
    log_.Take();
    FileCache& next = Start();
    EXPECT_TRUE(next.Items().empty());
    // "old" comes after the failing entry in the index and must still be deleted.
    EXPECT_FALSE(Files::Exists(Folder() + "/old"));
    EXPECT_EQ(IndexText()->find("dir"), std::string::npos) << "the index is written without it";
    bool logged = false;
    for (const auto& entry : log_.Take()) logged |= entry.Message.find("its entry is dropped") != std::string::npos;
    EXPECT_TRUE(logged);
}

