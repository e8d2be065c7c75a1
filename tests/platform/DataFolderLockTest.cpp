/*
 * Checks that a data folder has one lock holder at a time, within a process and between two, and
 * that the hold ends with Release, destruction or the holder's death. Unnamed DataFolderLock
 * objects serve as probes: each tries the lock and gives up whatever it gained at the end of its
 * statement.
 */
#include "platform/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "LogCapture.h"
#include "TempFolder.h"
#include "platform/Files.h"

using Platform::DataFolderLock;
using Status = Platform::DataFolderLock::Status;

namespace {

TEST(DataFolderLockTest, ASecondLockFailsWhileTheFirstIsHeldAndSucceedsAfterItsRelease) {
    TempFolder folder;
    DataFolderLock first(folder.Path());
    ASSERT_EQ(first.GetStatus(), Status::Held);
    EXPECT_TRUE(Platform::Files::Exists(folder / DataFolderLock::FileName));

    DataFolderLock second(folder.Path());
    EXPECT_EQ(second.GetStatus(), Status::InUse);
    // Both locks live in this process, so the holder reported is the test's own process id.
    EXPECT_EQ(second.HolderProcessId(), static_cast<long>(::getpid()));

    // Moving keeps the one hold; only the moved-to owner releases it.
    DataFolderLock moved(std::move(first));
    EXPECT_EQ(moved.GetStatus(), Status::Held);
    EXPECT_TRUE(DataFolderLock(folder.Path()).InUse());

    moved.Release();
    EXPECT_EQ(DataFolderLock(folder.Path()).GetStatus(), Status::Held);
    {
        DataFolderLock scoped(folder.Path());
        ASSERT_EQ(scoped.GetStatus(), Status::Held);
    }
    EXPECT_EQ(DataFolderLock(folder.Path()).GetStatus(), Status::Held) << "destruction releases";
}

TEST(DataFolderLockTest, AnotherProcessHoldsTheFolderUntilItIsKilled) {
    TempFolder folder;
    // The child reports through this pipe, so the parent does not probe the folder before the
    // child has tried to lock it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock lock(folder.Path());
        const char held = lock.GetStatus() == Status::Held ? 'y' : 'n';
        // _exit ends the child without destructors, so it cannot clean up the folder the parent
        // still uses.
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        // The child never returns into the test code and keeps its lock until the signal ends it.
        for (;;) ::pause();
    }
    ::close(ready[1]);
    // The parent's write end is closed by now, so a child that dies without writing makes read
    // return 0 instead of blocking for good.
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');

    DataFolderLock blocked(folder.Path());
    EXPECT_TRUE(blocked.InUse());
    EXPECT_EQ(blocked.HolderProcessId(), static_cast<long>(child));

    // A killed holder leaves its file behind, but not its lock.
    ::kill(child, SIGKILL);
    int status = 0;
    // kill returns before the child is necessarily gone. Waiting for it makes sure its descriptors
    // are closed before the folder is locked again.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(Platform::Files::Exists(folder / DataFolderLock::FileName));
    EXPECT_EQ(DataFolderLock(folder.Path()).GetStatus(), Status::Held);
}

TEST(DataFolderLockTest, AFolderWithoutRoomForTheFileIsUnguardedAndLogged) {
    TempFolder folder;
    LogCapture log;
    // The subfolder does not exist, so the lock file cannot be created. That must be told apart
    // from a folder another holder has.
    DataFolderLock lock(folder / "missing");
    EXPECT_EQ(lock.GetStatus(), Status::Unavailable);
    EXPECT_FALSE(lock.InUse());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("hearts.lock"), std::string::npos);
}

}  // namespace
