// Direct sharing to one app over the maker's sharing plug-in: each app's object made once, Messenger's
// two image calls, and Facebook's answers handed to the main thread only for the actions given.
#include <gtest/gtest.h>

#include "AndroidFixture.h"
#include "Tarrow/Framework/ModuleNotInitializedException.h"
#include "Tarrow/Modules/NativeSharing/NativeSharing.h"
#include "Tarrow/Modules/NativeSharing/NativeSharingEditor.h"
#include "Tarrow/Modules/NativeSharing/NativeSharingFactory.h"
#include "Tarrow/Native/NotImplementedException.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "platform/android/AndroidBridge.h"

namespace {

using Tarrow::Modules::NativeSharing::NativeSharing;
using Platform::Android::AndroidBridge;
using Platform::Android::DesktopSharingPlugins;

// The thread manager is made before the implementation because Facebook's answers wait in it for
// the main thread. The destructor empties the static slot, so the next test starts from its own
// implementation.
class NativeSharingTest : public AndroidFixture {
protected:
    NativeSharingTest() {
        Tarrow::ThreadManager::Create();
        NativeSharing::SetInstance(Tarrow::Modules::NativeSharing::NativeSharingFactory::CreateImplementation());
    }
    ~NativeSharingTest() override { NativeSharing::SetInstance(nullptr); }

    // Turns the calls the bridge recorded for one Java class into text, so that one comparison
    // covers the method, the arguments, the number of calls and their order. Strings appear in
    // quotes, objects such as the activity as their type name.
    static std::vector<std::string> Calls(const char* className) {
        std::vector<std::string> lines;
        for (const auto& call : AndroidBridge::Instance().CallsTo(className)) lines.push_back(call.ToString());
        return lines;
    }
};

TEST_F(NativeSharingTest, EachAppsObjectIsMadeOnceAndMessengersImageCallDependsOnTheMessage) {
    // Two reads must give the same pointer: the app's object is kept and not made again.
    EXPECT_EQ(NativeSharing::Twitter(), NativeSharing::Twitter());
    auto* messenger = NativeSharing::Messenger();
    ASSERT_NE(messenger, nullptr);
    messenger->ShareImage("/tmp/a.png", "");
    // Only this call has a message, so only it uses the plug-in's three-argument form. An empty
    // message and one left out both lead to the two-argument form, as the expected list shows.
    messenger->ShareImage("/tmp/a.png", "Look");
    messenger->ShareImage("/tmp/b.png");
    // The three null arguments leave no trace in the recorded call, which carries just the
    // activity and the text.
    messenger->ShareMessage("Hi", nullptr, nullptr, nullptr);
    const std::string call = std::string(DesktopSharingPlugins::MessengerClass) + ".";
    EXPECT_EQ(Calls(DesktopSharingPlugins::MessengerClass),
              (std::vector<std::string>{call + "shareImage(android.app.Activity, \"/tmp/a.png\")",
                                        call + "shareImage(android.app.Activity, \"/tmp/a.png\", \"Look\")",
                                        call + "shareImage(android.app.Activity, \"/tmp/b.png\")",
                                        call + "shareMessage(android.app.Activity, \"Hi\")"}));
    // Instagram's call takes the image path alone, so the message given here does not reach the
    // plug-in.
    NativeSharing::Instagram()->ShareImage("/tmp/c.png", "dropped");
    EXPECT_EQ(Calls(DesktopSharingPlugins::InstagramClass),
              (std::vector<std::string>{std::string(DesktopSharingPlugins::InstagramClass) +
                                        ".shareImage(android.app.Activity, \"/tmp/c.png\")"}));
    // WhatsApp's object exists but has no image sharing. The call throws instead of doing nothing,
    // so a caller has to expect the exception.
    EXPECT_THROW(NativeSharing::WhatsApp()->ShareImage("/tmp/a.png"), Tarrow::NotImplementedException);
}

TEST_F(NativeSharingTest, FacebookAnswersReachOnlyTheActionsGivenOnTheMainThread) {
    std::vector<std::string> seen;
    // The cancel action is null while success and error are given. Both lambdas write to a local
    // vector, which has to outlive the frame that runs them.
    NativeSharing::Facebook()->ShareLink("https://quorvin.example", [&](const std::string& id) { seen.push_back("ok " + id); },
                                         nullptr, [&](const std::string& error) { seen.push_back("error " + error); });
    // The listener accepts a cancel even without an action for it, and the cancel must leave
    // nothing in the list.
    ASSERT_TRUE(android.Sharing().AnswerFacebook("onCancel"));
    ASSERT_TRUE(android.Sharing().AnswerFacebook("onError", {std::string("no network")}));
    ASSERT_TRUE(android.Sharing().AnswerFacebook("onSuccess", {std::string("post-7")}));
    // The callback thread has to be idle before the check, or an empty list could just mean that
    // the answers were still on their way.
    android.CallbackThread().WaitIdle();
    EXPECT_TRUE(seen.empty()) << "not on the callback thread";
    Frame();
    // One frame runs both waiting actions in the order of the answers, the error before the
    // success.
    EXPECT_EQ(seen, (std::vector<std::string>{"error no network", "ok post-7"}));
    // The link is passed together with a listener, which is recorded under the name of its Java
    // interface.
    EXPECT_EQ(Calls(DesktopSharingPlugins::FacebookClass).front(),
              std::string(DesktopSharingPlugins::FacebookClass) +
                  ".shareLink(android.app.Activity, \"https://quorvin.example\", "
                  "com.quorvin.android.nativesharing.IFacebookSharingListener)");
}

TEST_F(NativeSharingTest, OffAndroidEveryPropertyIsAbsentAndAnEmptySlotRaises) {
    Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::LinuxPlayer);
    // A new implementation has to be made after the platform changes, since the one in the slot
    // was created for Android.
    NativeSharing::SetInstance(Tarrow::Modules::NativeSharing::NativeSharingFactory::CreateImplementation());
    EXPECT_EQ(NativeSharing::Facebook(), nullptr);
    EXPECT_EQ(NativeSharing::Twitter(), nullptr);
    EXPECT_EQ(NativeSharing::Messenger(), nullptr);
    // The editor's implementation is asked directly, without going through the slot.
    Tarrow::Modules::NativeSharing::NativeSharingEditor editor;
    EXPECT_EQ(editor.WhatsApp(), nullptr);
    EXPECT_EQ(editor.Instagram(), nullptr);
    Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::IPhonePlayer);
    NativeSharing::SetInstance(Tarrow::Modules::NativeSharing::NativeSharingFactory::CreateImplementation());
    EXPECT_EQ(NativeSharing::Facebook(), nullptr);
    // On iOS Messenger's object is present but its image sharing is not implemented, while
    // Facebook's is absent. Callers therefore need both a null check and care with the single
    // calls.
    ASSERT_NE(NativeSharing::Messenger(), nullptr);
    EXPECT_THROW(NativeSharing::Messenger()->ShareImage("/tmp/a.png"), Tarrow::NotImplementedException);
    NativeSharing::SetInstance(nullptr);
    // An empty slot raises an error, whereas an app that the platform lacks gives null.
    EXPECT_THROW(NativeSharing::Twitter(), Tarrow::ModuleNotInitializedException);
}

}  // namespace
