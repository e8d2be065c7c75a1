/*
 * Checks that a press of the back button reaches one listener, the topmost on the controller's
 * list, and that a back key reported during a frame becomes such a press. The listeners append
 * their names to one shared vector, so a test can compare who answered and how often. Subscribers
 * of the static press event are a second audience, and a failure there must not keep the listener
 * from answering.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarrow/Utilities/BackButton/BackButtonController.h"
#include "WorldFixture.h"
#include "engine/Input/InputSystem.h"

using Tarrow::Utilities::BackButton::BackButtonController;
using Tarrow::Utilities::BackButton::IBackButtonListener;

namespace {

struct Listener : IBackButtonListener {
    Listener(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void OnBackButtonPressed() override { calls.push_back(name); }
    // A reference, so both listeners of the fixture write into the same vector and the order of
    // answers is kept.
    std::vector<std::string>& calls;
    std::string name;
};

class BackButtonControllerTest : public WorldFixture {
protected:
    ~BackButtonControllerTest() override {
        // The event is static and outlives the fixture. This also runs after tests that never
        // subscribed the delegate.
        BackButtonController::OnBackButtonPressedEvent().Unsubscribe(thrower);
    }
    BackButtonController& Controller() { return *BackButtonController::Instance(); }

    std::vector<std::string> calls;
    Listener a{calls, "a"}, b{calls, "b"};
    // Kept as a member so that Subscribe and Unsubscribe are given the same delegate.
    Tarrow::Delegate<void()> thrower{[] { throw std::runtime_error("subscriber failed"); }};
};

}  // namespace

TEST_F(BackButtonControllerTest, OnlyTheTopListenerAnswersAndStaysOnTheList) {
    Controller().OnBackButtonPressed();  // nobody there: nothing happens
    Controller().Register(&a);
    Controller().Register(&b);
    Controller().OnBackButtonPressed();
    // The second press shows that answering does not take b off the list.
    Controller().OnBackButtonPressed();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "b"}));
    Controller().Unregister(&b);
    Controller().OnBackButtonPressed();
    EXPECT_EQ(calls.back(), "a");
}

TEST_F(BackButtonControllerTest, RegisteringAgainMovesToTheTopOnce) {
    Controller().Register(&a);
    Controller().Register(&b);
    Controller().Register(&a);
    // The list goes from a, b to b, a: the old entry of a is moved, not doubled.
    EXPECT_EQ(Controller().ListenerCount(), 2u);
    Controller().OnBackButtonPressed();
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(BackButtonControllerTest, EmptyEntriesOnTopAreDroppedUntilAListenerAnswers) {
    Controller().Register(&a);
    Controller().Register(nullptr);
    // One press drops the null entry and still reaches a, which leaves a count of 1.
    Controller().OnBackButtonPressed();
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    EXPECT_EQ(Controller().ListenerCount(), 1u);
}

TEST_F(BackButtonControllerTest, AThrowingSubscriberIsLoggedAndThePressGoesOn) {
    BackButtonController::OnBackButtonPressedEvent().Subscribe(thrower);
    Controller().Register(&a);
    Controller().OnBackButtonPressed();
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    bool logged = false;
    for (const auto& entry : log_.Take())
        logged |= entry.Message.find("subscriber failed") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(BackButtonControllerTest, TheBackKeyOfAFramePressesOnce) {
    auto& input = World().CreateObject("Input").AddComponent<Engine::InputSystem>();
    Controller().Register(&a);
    // A frame without a key must not press.
    Frame();
    EXPECT_TRUE(calls.empty());
    // Back ends report keys in the frame's event step.
    bool pending = true;
    World().SetHook(Engine::FrameHook::Events, [&] {
        // The hook runs in every frame, but std::exchange lets only the first report the key. The
        // frame after it shows that the press is not repeated.
        if (std::exchange(pending, false)) input.BackKeyPressed();
    });
    Frame();
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}
