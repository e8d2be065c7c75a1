/*
 * Checks a priority queue of actions that may each interrupt the user. A pass offers the turn from
 * the highest priority down; an action that returns false keeps its entry and lets the pass go on,
 * while one that returns true ends the pass and loses its entry. The tests record calls in one
 * vector and read the queue through its log text, so both the order of the calls and what remains
 * afterwards can be compared. Several of them change the queue from inside an action, which a pass
 * has to withstand.
 */
#include "Tarrow/Events/UserDistractionsHandler.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace Tarrow;
using Action = UserDistractionsHandler::DistractionAction;

namespace {

class UserDistractionsHandlerTest : public ::testing::Test {
protected:
    // A named action that records its call and answers as told.
    Action Make(const std::string& name, bool answer) {
        // An action is matched by its owner and name, not by its callback: two results of Make
        // with the same name count as the same action even if their answers differ.
        return Action(this, name, [this, name, answer] {
            calls.push_back(name);
            return answer;
        });
    }
    std::string Log() const {
        // The old content must be dropped by the call; if it were kept, each comparison of the log
        // text would fail.
        std::string builder = "stale text";
        return handler.LogOfDistractions(builder);
    }
    UserDistractionsHandler handler;
    std::vector<std::string> calls;
};

TEST_F(UserDistractionsHandlerTest, TakenPriorityMovesTheNewEntryUpSoItIsOfferedFirst) {
    handler.EnqueueDistraction(Make("TryShowAppRatingPopup", true), 0);
    handler.EnqueueDistraction(Make("TryShowNotificationRequest", false), 0);
    // Both asked for 0. The later entry finds it taken and gets 1, and as the higher number goes
    // first, it overtakes the earlier one.
    EXPECT_EQ(Log(),
              "Priority: 1 Name: TryShowNotificationRequest\nPriority: 0 Name: TryShowAppRatingPopup\n");
    handler.DistractUser();
    EXPECT_EQ(calls, (std::vector<std::string>{"TryShowNotificationRequest", "TryShowAppRatingPopup"}));
    // The first action answered false and stays; the second answered true, so it ended the pass
    // and was removed.
    EXPECT_EQ(Log(), "Priority: 1 Name: TryShowNotificationRequest\n");
}

TEST_F(UserDistractionsHandlerTest, PriorityCollisions) {
    handler.EnqueueDistraction(Make("five", false), 5);
    handler.EnqueueDistraction(Make("six", false), 6);
    handler.EnqueueDistraction(Make("new", false), 5);
    // The search goes upward from the wanted number: 5 and 6 are taken, so the new entry gets 7.
    EXPECT_EQ(Log(), "Priority: 7 Name: new\nPriority: 6 Name: six\nPriority: 5 Name: five\n");

    // A negative request is stored as 2^32 + value; when that is taken the new entry is refused.
    handler.EnqueueDistraction(Make("minus one", false), -1);
    handler.EnqueueDistraction(Make("minus one again", false), -1);
    // Four entries remain: "five", "six", "new" and the first "minus one". Unlike a taken positive
    // priority, a taken negative one is not moved to the next number.
    EXPECT_EQ(handler.Count(), 4u);
    // Stored priorities compare as unsigned numbers, so a request for -1 ranks above 7 and leads
    // the list.
    EXPECT_EQ(Log().substr(0, 35), "Priority: 4294967295 Name: minus on");

    handler.EnqueueDistraction(Make("top", false), std::numeric_limits<std::int32_t>::max());
    handler.EnqueueDistraction(Make("top again", false), std::numeric_limits<std::int32_t>::max());
    // The search wraps to the smallest negative value, stored as 2^31.
    EXPECT_NE(Log().find("Priority: 2147483648 Name: top again"), std::string::npos);
}

TEST_F(UserDistractionsHandlerTest, PassWhereNobodyInterruptsCallsEachOnceAndKeepsAll) {
    handler.EnqueueDistraction(Make("a", false), 2);
    handler.EnqueueDistraction(Make("b", false), 1);
    handler.DistractUser();
    // The pass goes from priority 2 to priority 1 and ends after the last entry; it does not start
    // over to find someone willing.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(handler.Count(), 2u);
}

TEST_F(UserDistractionsHandlerTest, ActionThatDequeuesItselfEndsThePass) {
    Action self;
    // Captures by reference because the action has to name itself, and the variable gets its value
    // only once this lambda has been built.
    self = Action(this, "self", [&] {
        calls.push_back("self");
        handler.DequeueDistraction(self);
        return true;
    });
    handler.EnqueueDistraction(self, 9);
    handler.EnqueueDistraction(Make("after", true), 1);
    handler.DistractUser();
    EXPECT_EQ(calls, std::vector<std::string>{"self"});
    // The entry is already gone when the action answers true. The removal that follows such an
    // answer must then not take the next entry, so "after" stays queued and uncalled.
    EXPECT_EQ(Log(), "Priority: 1 Name: after\n");
}

TEST_F(UserDistractionsHandlerTest, EntriesAddedDuringAPassWaitForTheNextOne) {
    handler.EnqueueDistraction(Action(this, "adder",
                                      [&] {
                                          calls.push_back("adder");
                                          // Priority 100 outranks the running entry, and the
                                          // answer false lets the pass continue, yet the new entry
                                          // is not called: a pass covers only what was queued when
                                          // it began.
                                          handler.EnqueueDistraction(Make("added", true), 100);
                                          return false;
                                      }),
                               1);
    handler.DistractUser();
    EXPECT_EQ(calls, std::vector<std::string>{"adder"});
    handler.DistractUser();
    // In the second pass "added" goes first and answers true, so "adder" is not reached and adds
    // nothing more.
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "added"}));
}

TEST_F(UserDistractionsHandlerTest, DequeueRemovesEveryEntryOfThatAction) {
    handler.EnqueueDistraction(Make("update", false), 3);
    handler.EnqueueDistraction(Make("update", false), 40);
    handler.EnqueueDistraction(Make("other", false), 2);
    // A freshly built action with a different answer still matches, and both entries of that name
    // go, whatever their priorities.
    handler.DequeueDistraction(Make("update", true));
    EXPECT_EQ(Log(), "Priority: 2 Name: other\n");
}

TEST_F(UserDistractionsHandlerTest, ThrowingActionEndsThePassAndRemovesNothing) {
    handler.EnqueueDistraction(Action(this, "boom", []() -> bool { throw std::runtime_error("x"); }), 5);
    handler.EnqueueDistraction(Make("later", true), 1);
    // The exception reaches the caller. The entry that threw keeps its place, and "later" is
    // neither called nor removed.
    EXPECT_THROW(handler.DistractUser(), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(handler.Count(), 2u);
}

TEST_F(UserDistractionsHandlerTest, EmptyQueue) {
    EXPECT_NO_THROW(handler.DistractUser());
    EXPECT_EQ(Log(), "");
}

}  // namespace
