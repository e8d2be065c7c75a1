/*
 * Checks how a task that nobody awaits hands its failure to an optional handler, and what counts
 * as success. Each test holds the completion source, attaches FireAndForget while the task is
 * still open, and then completes it by hand. Results are compared right after completion, without
 * a frame between, so the handler has to run inside the completing call.
 */
#include "Tarrow/Utilities/TaskExtensions.h"

#include <stdexcept>

#include "WorldFixture.h"
#include "engine/TaskCompletionSource.h"

using namespace Tarrow;

namespace {

// Rethrowing is the standard way to reach the exception behind the pointer. The pointer must not
// be null, and only types derived from std::exception are turned into text.
std::string TextOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

class TaskExtensionsTest : public WorldFixture {};

TEST_F(TaskExtensionsTest, FailureAndCancellationReachTheHandlerSuccessDoesNot) {
    std::vector<std::string> handled;
    auto collect = [&](std::exception_ptr e) { handled.push_back(TextOf(e)); };
    Engine::TaskCompletionSource<int> failing, cancelled, succeeding;
    auto returned = TaskExtensions::FireAndForget(failing.GetTask(), collect);
    EXPECT_EQ(returned.State(), failing.GetTask().State()) << "the same task comes back";
    TaskExtensions::FireAndForget(cancelled.GetTask(), collect);
    TaskExtensions::FireAndForget(succeeding.GetTask(), collect);

    failing.TrySetException(std::make_exception_ptr(std::runtime_error("fetch failed")));
    cancelled.TrySetCanceled();
    succeeding.TrySetResult(5);
    // Cancellation arrives as an exception with its own text, and the order follows completion.
    // The result 5 leaves no entry.
    EXPECT_EQ(handled, (std::vector<std::string>{"fetch failed", "A task was canceled."}));

    EXPECT_FALSE(TaskExtensions::IsStatusSuccess(failing.GetTask()));
    EXPECT_FALSE(TaskExtensions::IsStatusSuccess(cancelled.GetTask()));
    EXPECT_TRUE(TaskExtensions::IsStatusSuccess(succeeding.GetTask()));
}

TEST_F(TaskExtensionsTest, WithoutHandlerOrWithAThrowingOneTheFailureIsDropped) {
    Engine::TaskCompletionSource<> plain, throwing;
    TaskExtensions::FireAndForget(plain.GetTask());
    TaskExtensions::FireAndForget(throwing.GetTask(),
                                  [](std::exception_ptr) { throw std::logic_error("handler"); });
    // Clears earlier log lines, so that the final check covers these two failures only.
    log_.Take();
    EXPECT_NO_THROW(plain.TrySetException(std::make_exception_ptr(std::runtime_error("x"))));
    EXPECT_NO_THROW(throwing.TrySetException(std::make_exception_ptr(std::runtime_error("y"))));
    // One more frame gives a postponed report the chance to appear before the log is checked.
    Frame();
    EXPECT_TRUE(log_.Take().empty()) << "dropped without a trace";
}

TEST_F(TaskExtensionsTest, StillRunningAndStatelessTasks) {
    Engine::TaskCompletionSource<> running;
    EXPECT_FALSE(TaskExtensions::IsStatusSuccess(running.GetTask()));
    // A task without state must come back unchanged and count as not successful, without its state
    // being read.
    Engine::Task<void> none(nullptr);
    EXPECT_EQ(TaskExtensions::FireAndForget(none).State(), nullptr);
    EXPECT_FALSE(TaskExtensions::IsStatusSuccess(none));
    running.TrySetResult();
}

}  // namespace
