/*
 * Drives the preference store through SQLite files in a temporary folder, covering typed entries,
 * held saves, killed processes, damaged files and obstacles such as locks or a full disk. Changes
 * stay in memory until Save, so tests often open a second store on the same path to see what
 * reached the disk. Forked children are killed to imitate crashes, a faulty VFS imitates disk
 * trouble, and raw SQLite calls prepare or inspect files behind the store's back. The fixture
 * captures the log, so reported errors can be checked as well.
 */
#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "FaultyVfs.h"
#include "LogCapture.h"
#include "TempFolder.h"
#include "platform/HeldSaves.h"

using Platform::HeldSaves;
using Platform::PreferenceStore;

namespace {

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the bytes exact for comparisons. A file that cannot be opened reads as an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& content) {
    // The temporary stream is closed at the end of the statement, so the content is in the file
    // when the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

std::vector<std::string> KeptCopies(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        std::string name = entry.path().filename().string();
        // A database put aside may have -wal and -shm companions; leaving them out makes one kept
        // store count as one.
        if (name.starts_with("prefs.sqlite3.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            names.push_back(entry.path().string());
    }
    return names;
}

// SQLite's own verdict on the file, independent of the store.
std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string verdict;
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "";
            return 0;
        },
        &verdict, nullptr);
    sqlite3_close(db);
    return verdict;
}

// Reads one line "n\n" that the child writes after each step; 0 at end of stream.
int ReadStep(int fd) {
    // Reading byte by byte leaves later steps in the pipe for the next call; a larger read would
    // take them along and lose them.
    std::string line;
    char c;
    while (::read(fd, &c, 1) == 1) {
        if (c == '\n') return std::stoi(line);
        line += c;
    }
    return 0;
}

void Report(int fd, int step) {
    std::string line = std::to_string(step) + "\n";
    if (::write(fd, line.data(), line.size()) < 0) _exit(3);
}

// A child process running `body`, which reports its steps on a pipe whose read end is `Steps`. A test
// that fails early still kills it.
struct Child {
    pid_t Pid;
    int Steps;

    ~Child() {
        if (Pid > 0) KillAndReap();
        ::close(Steps);
    }

    // True when SIGKILL is what ended the child.
    bool KillAndReap() {
        ::kill(Pid, SIGKILL);
        // A child that has already exited is only waiting to be reaped, so the signal changes
        // nothing and its normal exit status gives false.
        int status = 0;
        ::waitpid(Pid, &status, 0);
        // The number may be reused once the child is reaped, so the destructor must not signal or
        // wait for it again.
        Pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};

Child Spawn(const std::function<void(int steps)>& body) {
    int fds[2];
    if (::pipe(fds) != 0) std::abort();
    pid_t pid = ::fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
        ::close(fds[0]);
        body(fds[1]);
        // Leaves without unwinding, so the child never returns into the test runner or destroys
        // its copy of the fixture.
        _exit(0);
    }
    ::close(fds[1]);
    // Built in the return statement, so there is no second Child whose destructor would kill the
    // process early. With the parent's write end closed, ReadStep sees the end of the stream when
    // the child dies.
    return Child{pid, fds[0]};
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::string Path() const { return folder_ / PreferenceStore::kFileName; }

    TempFolder folder_;
    LogCapture log_;
};

TEST_F(PreferenceStoreTest, EntriesAreTypedAndTheOtherKindReadsAsDefault) {
    PreferenceStore store(Path());
    store.SetString("name", "Zoë");
    store.SetInt("count", -7);
    EXPECT_TRUE(store.HasKey("name"));
    EXPECT_TRUE(store.HasKey("count"));
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetString("name"), "Zoë");
    EXPECT_EQ(store.GetInt("count"), -7);
    // Asking for the other type gives the default; the stored value is not converted.
    EXPECT_EQ(store.GetInt("name"), 0);
    EXPECT_EQ(store.GetString("count"), "");
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetInt("missing"), 0);

    // Writing the other kind replaces the entry.
    store.SetInt("name", 3);
    EXPECT_EQ(store.GetString("name"), "");
    EXPECT_EQ(store.GetInt("name"), 3);
    store.DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("count"));
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(PreferenceStoreTest, OnlySavedChangesSurviveReopen) {
    // The quote and parenthesis would break out of an SQL literal if statements were pasted
    // together. It serves both as a value and as a key.
    const std::string hostile = "x'); DROP TABLE entries; --";
    // The length is given so that the text keeps all three bytes, with the NUL in the middle.
    const std::string withNul("a\0b", 3);
    {
        PreferenceStore store(Path());
        store.SetString("hostile", hostile);
        store.SetString(hostile, "key too");
        store.SetString("nul", withNul);
        store.SetString("empty", "");
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetString("gone", "soon deleted");
        ASSERT_TRUE(store.Save());
        // Deleted after a first save, so the second one has to remove a row that is already on
        // disk, not just forget a pending write.
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Save());
        // Neither this nor the next change is followed by a Save, and closing the store must not
        // save them on its own.
        store.SetString("unsaved", "lost");
        store.SetInt("min", 0);
    }
    PreferenceStore store(Path());
    EXPECT_EQ(store.GetString("hostile"), hostile);
    EXPECT_EQ(store.GetString(hostile), "key too");
    EXPECT_EQ(store.GetString("nul"), withNul);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_FALSE(store.HasKey("unsaved"));
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(PreferenceStoreTest, DeleteAllThenWritesCommitTogether) {
    {
        PreferenceStore store(Path());
        store.SetString("old", "1");
        store.SetString("kept", "1");
        ASSERT_TRUE(store.Save());
        // The clearing has to take effect before the writes that follow it. Applied after them, it
        // would wipe "kept" and "new" as well.
        store.DeleteAll();
        store.SetString("kept", "2");
        store.SetInt("new", 5);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(Path());
    EXPECT_FALSE(store.HasKey("old"));
    EXPECT_EQ(store.GetString("kept"), "2");
    EXPECT_EQ(store.GetInt("new"), 5);
}

TEST_F(PreferenceStoreTest, HeldSavesCommitOnceAtTheLastReleaseAndUnchangedWritesCommitNothing) {
    PreferenceStore store(Path());
    store.SetString("a", "1");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.Commits(), 1u);
    store.SetString("a", "1");
    // A missing key also reads as 0, yet this is a change because the entry does not exist. The
    // repeat is none, and one commit covers the save.
    store.SetInt("n", 0);
    store.SetInt("n", 0);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.Commits(), 2u) << "only the new entry";
    store.SetString("a", "1");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.Commits(), 2u) << "what the entries already hold is no change";
    {
        const HeldSaves outer(&store);
        store.SetString("a", "2");
        // Reports success although the commit is put off until the outer scope ends.
        ASSERT_TRUE(store.Save());
        {
            const HeldSaves inner(&store);
            store.SetInt("n", 1);
            ASSERT_TRUE(store.Save());
        }
        EXPECT_EQ(store.Commits(), 2u) << "held while the outer scope lasts";
        EXPECT_EQ(PreferenceStore(Path()).GetString("a"), "1") << "not on disk yet";
    }
    // The two saves asked for inside the scopes became one commit, from 2 to 3.
    EXPECT_EQ(store.Commits(), 3u);
    PreferenceStore reopened(Path());
    EXPECT_EQ(reopened.GetString("a"), "2");
    EXPECT_EQ(reopened.GetInt("n"), 1);
    {
        const HeldSaves nothingAsked(&store);
        // Changed but never saved, so the release has no request to carry out.
        store.SetString("a", "3");
    }
    EXPECT_EQ(store.Commits(), 3u) << "a release saves only what was asked to be saved";
}

TEST_F(PreferenceStoreTest, KilledProcessLeavesExactlyTheFlushedState) {
    Child child = Spawn([&](int steps) {
        PreferenceStore store(Path());
        store.SetString("a", "flushed");
        store.SetInt("b", 1);
        store.SetString("doomed", "flushed");
        if (!store.Save()) _exit(2);
        // From here on nothing is saved, so neither the changes nor the deletions may show up on
        // disk.
        store.SetString("a", "unflushed");
        store.SetInt("c", 2);
        store.DeleteKey("doomed");
        store.DeleteAll();
        // Reported only once the unsaved changes are in place, so the kill is certain to find them
        // pending. The endless pause keeps the store from being closed in an orderly way.
        Report(steps, 1);
        for (;;) ::pause();
    });
    ASSERT_EQ(ReadStep(child.Steps), 1);
    ASSERT_TRUE(child.KillAndReap());

    // Asked before a store opens the file, so the verdict is on what the kill left behind.
    EXPECT_EQ(IntegrityCheck(Path()), "ok");
    PreferenceStore store(Path());
    EXPECT_EQ(store.GetString("a"), "flushed");
    EXPECT_EQ(store.GetInt("b"), 1);
    EXPECT_EQ(store.GetString("doomed"), "flushed");
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_TRUE(KeptCopies(folder_).empty());
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(PreferenceStoreTest, KilledInTheMiddleOfRepeatedSavesKeepsEverySavedValue) {
    constexpr int kConfirmed = 40;
    Child child = Spawn([&](int steps) {
        PreferenceStore store(Path());
        // Grows the file page by page, so the kill can land inside a commit of real size.
        for (int step = 1;; ++step) {
            store.SetInt("step", step);
            // Step 70, for example, writes filler6 with 3000 times 's', since 70 % 64 is 6 and 70
            // % 26 is 18. After 64 keys the steps overwrite earlier fillers.
            store.SetString("filler" + std::to_string(step % 64),
                            std::string(3000, static_cast<char>('a' + step % 26)));
            if (!store.Save()) _exit(2);
            // Sent only after Save has succeeded, so a number read by the parent stands for a
            // value that must survive.
            Report(steps, step);
        }
    });
    int confirmed = 0;
    while (confirmed < kConfirmed) {
        int step = ReadStep(child.Steps);
        ASSERT_GT(step, 0) << "child ended early";
        confirmed = step;
    }
    ASSERT_TRUE(child.KillAndReap());

    EXPECT_EQ(IntegrityCheck(Path()), "ok");
    PreferenceStore store(Path());
    // The child runs on while the parent reads, so the file may be ahead. With 40 confirmed, 43 on
    // disk is right and 39 would be a lost save.
    EXPECT_GE(store.GetInt("step"), confirmed);
    EXPECT_TRUE(KeptCopies(folder_).empty());
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(PreferenceStoreTest, MissingOrEmptyFileStartsEmptyWithoutComplaint) {
    {
        PreferenceStore store(Path());
        EXPECT_FALSE(store.HasKey("x"));
    }
    std::filesystem::remove(Path());
    // SQLite takes a file of zero bytes for a new database, so this must not be treated as damage.
    WriteFile(Path(), "");
    PreferenceStore store(Path());
    store.SetInt("x", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(log_.Errors().empty());
    EXPECT_TRUE(KeptCopies(folder_).empty());
}

// Each case spoils the file in its own way; the store must keep the bad file and start over.
struct Corruption {
    // Becomes part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    // A plain function pointer, so the lambdas in the table cannot capture and get the path as an
    // argument.
    void (*Spoil)(const std::string& path);
};

// GoogleTest finds this by argument lookup and prints the case by name instead of as raw bytes.
void PrintTo(const Corruption& c, std::ostream* out) {
    *out << c.Name;
}

void MakeValidStore(const std::string& path, int entries) {
    PreferenceStore store(path);
    for (int i = 0; i < entries; ++i) store.SetString("key" + std::to_string(i), std::string(500, 'v'));
    // A failed ASSERT only leaves this helper; the calling test goes on.
    ASSERT_TRUE(store.Save());
}

// Works on the file with SQLite alone, past the store's own checks, and creates it if it is
// missing.
void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

const Corruption kCorruptions[] = {
    {"NotADatabase", [](const std::string& path) { WriteFile(path, std::string(8192, 'J')); }},
    {"Truncated",
     [](const std::string& path) {
         // 200 values of 500 bytes make at least 100000 bytes, so the half that is cut off holds
         // pages in use.
         MakeValidStore(path, 200);
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
     }},
    {"HeaderOnly",
     [](const std::string& path) {
         MakeValidStore(path, 10);
         // The header of a SQLite file is 100 bytes long, so it survives whole while the rest of
         // the first page is gone.
         std::filesystem::resize_file(path, 100);
     }},
    {"ForeignSchema", [](const std::string& path) { RunSql(path, "CREATE TABLE other (x INTEGER);"); }},
    {"NewerSchemaVersion",
     [](const std::string& path) {
         MakeValidStore(path, 1);
         // Table and entries are intact; the version number alone has to make the store refuse the
         // file.
         RunSql(path, "PRAGMA user_version = 7;");
     }},
    {"KnownVersionWithoutItsTable",
     [](const std::string& path) {
         // The version matches, so the store has to look for its table as well.
         RunSql(path, "CREATE TABLE other (x INTEGER); PRAGMA user_version = 1;");
     }},
    // Shapes that read like ours but would refuse or swallow every save while it reports success.
    {"EntriesIsAView",
     [](const std::string& path) {
         // Selecting from the view works as from the table, but SQLite refuses an insert into a
         // view that has no trigger for it.
         RunSql(path,
                "CREATE TABLE rows (key TEXT, value); CREATE VIEW entries AS SELECT key, value FROM rows;"
                "PRAGMA user_version = 1;");
     }},
    {"TriggerDropsWrites",
     [](const std::string& path) {
         MakeValidStore(path, 1);
         // An insert succeeds and the trigger then empties the table, so the data is gone without
         // an error.
         RunSql(path, "CREATE TRIGGER swallow AFTER INSERT ON entries BEGIN DELETE FROM entries; END;");
     }},
    {"EntriesWithAnotherColumn",
     [](const std::string& path) {
         // The extra column has no default and may not be null, so an insert that gives just key
         // and value fails.
         RunSql(path,
                "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL, extra NOT NULL) WITHOUT ROWID;"
                "PRAGMA user_version = 1;");
     }},
};

class PreferenceStoreCorruptionTest : public PreferenceStoreTest,
                                      public ::testing::WithParamInterface<Corruption> {};

TEST_P(PreferenceStoreCorruptionTest, UnreadableFileIsKeptAsideAndReplacedByAnEmptyStore) {
    GetParam().Spoil(Path());
    log_.Errors();  // the setup's own log lines do not count
    // Read after the spoiling and before the store sees the file, as the reference for the kept
    // copy.
    std::string original = ReadFile(Path());
    {
        PreferenceStore store(Path());
        // Some cases still hold a readable key0. It must not leak into the new store, which starts
        // with nothing.
        EXPECT_FALSE(store.HasKey("key0"));
        store.SetString("fresh", "yes");
        EXPECT_TRUE(store.Save());
    }
    auto kept = KeptCopies(folder_);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(ReadFile(kept[0]) == original) << "the kept copy differs from the file found";
    EXPECT_FALSE(log_.Errors().empty());

    PreferenceStore reopened(Path());
    EXPECT_EQ(reopened.GetString("fresh"), "yes");
    // The replacement opens as a valid store, so a second start puts nothing more aside.
    EXPECT_EQ(KeptCopies(folder_).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreferenceStoreCorruptionTest, ::testing::ValuesIn(kCorruptions),
                         [](const auto& info) { return std::string(info.param.Name); });

// An intact store that cannot be used for a while is left exactly as found, whatever the run does, and
// reads in full once the obstacle is gone.
class PreferenceStoreObstacleTest : public PreferenceStoreTest {
protected:
    void SetUp() override {
        PreferenceStore store(Path());
        store.SetString("name", "Zoë");
        store.SetInt("count", 7);
        // GoogleTest skips the test body when an assertion in SetUp fails, so no obstacle is tried
        // on a store that was never written.
        ASSERT_TRUE(store.Save());
    }

    // Sends the store through the VFS whose flags the tests switch, and leaves other stores on the
    // default one.
    PreferenceStore::Options Faulty(int busyTimeoutMs = 5000) const { return {busyTimeoutMs, vfs_.Name()}; }

    // Opens under the obstacle, plays a little, then checks the file the next start finds.
    void ExpectLeftAlone(PreferenceStore::Options options, PreferenceStore::Status status, bool entriesRead,
                         const std::function<void()>& removeObstacle) {
        // The bytes before the run are the reference: failed saves must not change a single one.
        const std::string before = ReadFile(Path());
        log_.Errors();
        {
            PreferenceStore store(Path(), options);
            EXPECT_EQ(store.GetStatus(), status);
            // When the entries cannot be read the store starts empty, although the file still
            // holds the name.
            EXPECT_EQ(store.GetString("name"), entriesRead ? "Zoë" : "");
            store.SetString("name", "overwritten");
            store.SetInt("played", 1);
            EXPECT_FALSE(store.Save());
            // The first failure must not clear the pending changes, or this save would find
            // nothing to do and report success.
            EXPECT_FALSE(store.Save());
            // The run can go on with its values in memory although none of them can be saved.
            EXPECT_EQ(store.GetInt("played"), 1);
        }
        const auto errors = log_.Errors();
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find(Path()), std::string::npos) << errors[0];
        // Removed before the comparison, so the checks and the next store find the file as a later
        // start would.
        removeObstacle();
        EXPECT_TRUE(ReadFile(Path()) == before) << "the file changed";
        EXPECT_TRUE(KeptCopies(folder_).empty());

        PreferenceStore next(Path());
        EXPECT_EQ(next.GetStatus(), PreferenceStore::Status::Open);
        EXPECT_EQ(next.GetString("name"), "Zoë");
        EXPECT_EQ(next.GetInt("count"), 7);
        EXPECT_FALSE(next.HasKey("played"));
        // Errors keeps the earlier messages, so an equal count means that the next start logged no
        // new one.
        EXPECT_TRUE(log_.Errors().size() == errors.size());
    }

    // Lives in the fixture, so it outlasts the stores in the test bodies that open files through
    // it.
    FaultyVfs vfs_;
};

TEST_F(PreferenceStoreObstacleTest, FileHeldByAnotherProcessIsLeftAlone) {
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &holder), SQLITE_OK);
    // In exclusive locking mode the connection keeps its lock until it is closed. SQLite applies
    // locks between connections of one process too, so the holder can live in the test itself.
    ASSERT_EQ(sqlite3_exec(holder,
                           "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "SELECT count(*) FROM entries;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // A busy timeout of zero makes the open give up at once instead of waiting for the lock.
    // Closing the holder is what frees the file.
    ExpectLeftAlone({0, {}}, PreferenceStore::Status::Unavailable, false, [&] { sqlite3_close(holder); });
}

TEST_F(PreferenceStoreObstacleTest, FileWeMayNotOpenIsLeftAlone) {
    // Nothing can be read here, so the store begins empty; the read-only and full-disk cases below
    // still load their entries.
    vfs_.NoAccess = true;
    ExpectLeftAlone(Faulty(), PreferenceStore::Status::Unavailable, false, [&] { vfs_.NoAccess = false; });
}

TEST_F(PreferenceStoreObstacleTest, ReadOnlyFileIsReadButNotWritten) {
    vfs_.ReadOnly = true;
    ExpectLeftAlone(Faulty(), PreferenceStore::Status::ReadOnly, true, [&] { vfs_.ReadOnly = false; });
}

TEST_F(PreferenceStoreObstacleTest, FullDiskAtTheOpenLoadsTheEntriesAndSavesNothing) {
    // Set before the open, so loading must succeed even when nothing can be written. The status
    // remains Open and only the saves fail.
    vfs_.FullDisk = true;
    ExpectLeftAlone(Faulty(), PreferenceStore::Status::Open, true, [&] { vfs_.FullDisk = false; });
}

TEST_F(PreferenceStoreObstacleTest, SaveThatFailsKeepsTheChangesAndTheNextSaveWritesThem) {
    {
        PreferenceStore store(Path(), Faulty());
        store.SetString("name", "Ann");
        store.DeleteKey("count");
        // The disk fills up after the open and the edits, so only the save meets the fault.
        vfs_.FullDisk = true;
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.GetString("name"), "Ann");
        vfs_.FullDisk = false;
        // Nothing is changed between the two saves, so this one has to write both the new name and
        // the deletion left over from the failed one.
        EXPECT_TRUE(store.Save());
    }
    PreferenceStore next(Path());
    EXPECT_EQ(next.GetString("name"), "Ann");
    EXPECT_FALSE(next.HasKey("count"));
    EXPECT_TRUE(KeptCopies(folder_).empty());
}

TEST_F(PreferenceStoreTest, NewFolderOnAFullDiskStartsInMemoryAndTheNextStartCreatesTheStore) {
    FaultyVfs vfs;
    vfs.FullDisk = true;
    {
        PreferenceStore store(Path(), {5000, vfs.Name()});
        // There is no file to load and none can be created, so the same fault that leaves an
        // existing store Open makes this one Unavailable.
        EXPECT_EQ(store.GetStatus(), PreferenceStore::Status::Unavailable);
        store.SetInt("x", 1);
        EXPECT_FALSE(store.Save());
    }
    vfs.FullDisk = false;
    PreferenceStore store(Path());
    EXPECT_EQ(store.GetStatus(), PreferenceStore::Status::Open);
    store.SetInt("x", 2);
    EXPECT_TRUE(store.Save());
    // Whatever the failed start left behind is not taken for a damaged store.
    EXPECT_TRUE(KeptCopies(folder_).empty());
}

TEST_F(PreferenceStoreTest, SomethingElseAtThePathIsNeitherMovedNorReplaced) {
    // A folder cannot be opened as a database. Unlike a damaged file it must not be put aside, and
    // the file inside shows whether it was touched.
    std::filesystem::create_directories(Path());
    WriteFile(Path() + "/keep.txt", "mine");
    {
        PreferenceStore store(Path());
        EXPECT_EQ(store.GetStatus(), PreferenceStore::Status::Unavailable);
        store.SetInt("x", 1);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(ReadFile(Path() + "/keep.txt"), "mine");
    EXPECT_TRUE(KeptCopies(folder_).empty());
}

TEST_F(PreferenceStoreTest, CopiesStartedTogetherOnANewFolderKeepEachOthersEntries) {
    constexpr int kCopies = 6;
    // Nothing is ever written to this pipe; closing its last write end is the starting signal.
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> copies;
    for (int i = 0; i < kCopies; ++i) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child has to close its own write end first. A read reports the end of the stream
        // only when no process holds one, so a child that kept it would wait for itself.
        if (pid == 0) {
            ::close(gate[1]);
            char c;
            while (::read(gate[0], &c, 1) > 0) {
            }
            Platform::LogSink::Instance().SetEcho(true);  // a failing copy says why
            PreferenceStore store(Path());
            store.SetInt("copy" + std::to_string(i), i);
            // Save is tried only on an open store, and the exit code is 0 only when both checks
            // pass. The expression runs before _exit, which then ends the child without closing
            // the store.
            _exit(store.GetStatus() == PreferenceStore::Status::Open && store.Save() ? 0 : 1);
        }
        copies.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);  // all copies start at once
    for (pid_t pid : copies) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child that was ended by a signal has no exit code, so both parts are needed.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_TRUE(KeptCopies(folder_).empty());
    PreferenceStore store(Path());
    // Each process knows at most some of the other entries. A save that rewrote the whole table
    // from its own memory would drop those it had not seen.
    for (int i = 0; i < kCopies; ++i) EXPECT_EQ(store.GetInt("copy" + std::to_string(i)), i) << i;
}

TEST_F(PreferenceStoreTest, RowsThatDoNotReadAreSkippedAndKeptUnderABackupKey) {
    MakeValidStore(Path(), 3);
    // 4294967296 is 2 to the power of 32 and does not fit a 32-bit int, while a blob and a real
    // are types the store has no getter for. The ordinary row shows that loading goes on past bad
    // ones.
    RunSql(Path(),
           "INSERT INTO entries VALUES ('big', 4294967296), ('blob', X'00FF'), ('real', 1.5),"
           "('fine', 'yes');");
    log_.Errors();
    {
        PreferenceStore store(Path());
        EXPECT_EQ(store.GetStatus(), PreferenceStore::Status::Open);
        EXPECT_EQ(store.GetString("key2"), std::string(500, 'v'));
        EXPECT_EQ(store.GetString("fine"), "yes");
        for (const char* bad : {"big", "blob", "real"}) {
            // Neither the bad row nor its backup key is visible through the store, so callers see
            // the key as missing.
            EXPECT_FALSE(store.HasKey(bad)) << bad;
            EXPECT_FALSE(store.HasKey(std::string(bad) + ".unreadable")) << bad;
        }
        // One error for each bad row.
        EXPECT_EQ(log_.Errors().size(), 3u);
        // A new value under a bad row's key does not replace the kept copy.
        store.SetString("big", "new");
        EXPECT_TRUE(store.Save());
    }
    EXPECT_TRUE(KeptCopies(folder_).empty());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
    std::string kept;
    // Read with SQLite directly because the store hides these keys. hex() turns a number into text
    // first, so 1.5 gives 312E35 for "1", "." and "5", and typeof shows that the original type was
    // kept.
    sqlite3_exec(
        db,
        "SELECT key || '=' || typeof(value) || ':' || hex(value) FROM entries WHERE key LIKE '%.unreadable' "
        "ORDER BY key",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += std::string(values[0]) + " ";
            return 0;
        },
        &kept, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(kept,
              "big.unreadable=integer:34323934393637323936 blob.unreadable=blob:00FF "
              "real.unreadable=real:312E35 ");

    PreferenceStore next(Path());
    // The new value stands under the plain key, next to the backup of the old one.
    EXPECT_EQ(next.GetString("big"), "new");
    EXPECT_EQ(next.GetString("fine"), "yes");
    EXPECT_EQ(log_.Errors().size(), 3u) << "rows already kept aside are not reported again";
}

}  // namespace
