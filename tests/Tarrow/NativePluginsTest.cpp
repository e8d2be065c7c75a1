// The bridges to the maker's Android plug-ins against the desktop registry's journal: each call's wire,
// each handle made once, and the callback objects raising their events on the Java side's thread.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "AndroidFixture.h"
#include "Tarrow/Modules/DeviceApps/AndroidApps.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "Tarrow/Modules/DeviceApps/DeviceAppsHelper.h"
#include "Tarrow/Modules/DeviceApps/EditorDeviceApps.h"
#include "Tarrow/Modules/DeviceApps/IosApps.h"
#include "Tarrow/Modules/NativeLogger/NativeLoggerAndroid.h"
#include "Tarrow/Modules/NativePlugins/Android/Alert/AlertDialog.h"
#include "Tarrow/Modules/NativePlugins/Android/NativeLogger.h"
#include "Tarrow/Modules/NativePlugins/Android/PackageManager.h"
#include "Tarrow/Modules/NativePlugins/Android/Rating/AndroidAppRating.h"
#include "Tarrow/Modules/NativePlugins/Android/ShareDialog.h"
#include "Tarrow/Modules/NativePlugins/Android/Utils.h"
#include "platform/android/AndroidBridge.h"

namespace {

using namespace Tarrow::Modules::NativePlugins::Android;
using Platform::Android::AndroidBridge;
using Platform::Android::JavaCallKind;

// Every call that crossed the bridge into the plug-ins, reading the activity left out.
std::vector<std::string> Wire() {
    std::vector<std::string> lines;
    for (const auto& call : AndroidBridge::Instance().Calls())
        if (call.Kind != JavaCallKind::Field) lines.push_back(call.ToString());
    return lines;
}

// Runs the bridges on the desktop registry from AndroidFixture: profile decides which packages
// count as installed, and android exposes what the plug-in side received.
class NativePluginsTest : public AndroidFixture {};

// The table's order matters. A handle's constructor call shows up only in the first case that uses
// its plug-in, so moving a case means moving the expected ".<init>()" entry too. The package
// manager entries expect no constructor call, even on first use.
TEST_F(NativePluginsTest, EachBridgeCallsItsPluginInTheFixedOrderAndMakesItsHandleOnce) {
    profile->InstalledPackages = {"com.whatsapp"};
    // The journal prints object arguments by type name: the activity appears as its class and a
    // listener as the Java interface it implements.
    const std::string activity = "android.app.Activity";
    const std::string alert = Utils::NativeAlertClassName;
    const std::string rating = Utils::NativeRatingClassName;
    const std::string manager = Utils::NativePackageManagerClassName;
    const std::string share = Utils::NativeShareClassName;
    const std::string logger = Utils::NativeLoggerClassName;
    struct Case {
        std::function<void()> Call;
        std::vector<std::string> Wire;
    };
    // Created before the table because its lambdas capture them by reference; they must live until
    // the loop has run. Both alert cases share one listener.
    const auto alertListener = std::make_shared<Alert::AlertResponseListener>();
    const auto ratingListener = std::make_shared<Rating::RatingDialogListener>();
    // Alert texts cross in a fixed order: title, message, positive, negative, neutral. A text that
    // was never set goes over as null, so the second case sends three nulls and then "No" and
    // "Later", which also shows that nothing is left over from the first dialog.
    const std::vector<Case> cases = {
        {[&] { Alert::AlertDialog().SetTitle("T").SetMessage("M").SetPositiveText("OK").Show(alertListener); },
         {alert + ".<init>()", alert + ".showAlert(" + activity + ", " + Utils::AlertResponseListenerInterfaceName +
                                   ", \"T\", \"M\", \"OK\", null, null)"}},
        {[&] { Alert::AlertDialog().SetNegativeText("No").SetNeutralText("Later").Show(alertListener); },
         {alert + ".showAlert(" + activity + ", " + Utils::AlertResponseListenerInterfaceName +
          ", null, null, null, \"No\", \"Later\")"}},
        {[] { Alert::AlertDialog::Close(); }, {alert + ".closeAlert()"}},
        {[] { NativeLogger::Info("synced"); }, {logger + ".<init>()", logger + ".i(\"synced\")"}},
        {[] { NativeLogger::Wtf("Cloud", "lost"); }, {logger + ".wtf(\"Cloud\", \"lost\")"}},
        {[] { NativeLogger::Verbose("v"); }, {logger + ".v(\"v\")"}},
        {[] { EXPECT_TRUE(PackageManager::IsAppInstalled("com.whatsapp")); },
         {manager + ".isPackageInstalled(" + activity + ", \"com.whatsapp\")"}},
        {[] { EXPECT_FALSE(PackageManager::LaunchApp("com.facebook.orca")); },
         {manager + ".launchApp(" + activity + ", \"com.facebook.orca\")"}},
        {[] { PackageManager::LaunchStoreForApp("com.whatsapp"); },
         {manager + ".launchStoreForApp(" + activity + ", \"com.whatsapp\")"}},
        {[] { ShareDialog::ShareApp("Play with me"); },
         {share + ".<init>()", share + ".startPlayStoreIntent(" + activity + ", \"Play with me\")"}},
        {[] { ShareDialog::ShareMessage("Hi"); }, {share + ".startCustomIntent(" + activity + ", \"Hi\")"}},
        {[&] { Rating::AndroidAppRating::ShowRatingDialog("Enjoying?", "Rate", "Rate", "Never", "Later", ratingListener); },
         {rating + ".<init>()", rating + ".showRatingDialog(" + activity +
                                    ", \"Enjoying?\", \"Rate\", \"Rate\", \"Never\", \"Later\", " +
                                    Utils::RatingDialogListenerInterfaceName + ")"}},
        {[] { Rating::AndroidAppRating::ShowReviewFlow(std::make_shared<Rating::ReviewFlowListener>()); },
         {rating + ".launchReviewFlow(" + activity + ", " + Utils::ReviewFlowListenerInterfaceName + ")"}},
        {[] { Rating::AndroidAppRating::CloseRatingDialog(); }, {rating + ".closeRatingDialog()"}},
    };
    for (const auto& c : cases) {
        // Clearing the journal limits the comparison to this case's calls. It does not drop the
        // handles already made, which is why later cases on the same plug-in expect no
        // constructor.
        AndroidBridge::Instance().ClearJournal();
        c.Call();
        EXPECT_EQ(Wire(), c.Wire);
    }
    // The system log is not emptied with the journal, so it holds the three logger lines of the
    // whole table in order. A tag is put before the message, as in "wtf/Cloud: lost"; without one
    // the message stands alone.
    EXPECT_EQ(android.SystemLog(), (std::vector<std::string>{"i/synced", "wtf/Cloud: lost", "v/v"}));
}

TEST_F(NativePluginsTest, TheLogServiceWritesUntaggedLinesAtItsLevels) {
    // Each method maps to one level letter, and nothing but the message follows the slash.
    Tarrow::Modules::NativeLogger::NativeLoggerAndroid logger;
    logger.LogVerbose("a");
    logger.LogDebug("b");
    logger.LogInfo("c");
    logger.LogWarning("d");
    logger.LogError("e");
    EXPECT_EQ(android.SystemLog(), (std::vector<std::string>{"v/a", "d/b", "i/c", "w/d", "e/e"}));
}

TEST_F(NativePluginsTest, RatingCallbacksRaiseTheirEventsWithFreshArgumentsOnTheJavaThread) {
    auto listener = std::make_shared<Rating::RatingDialogListener>();
    // A raw pointer is enough to compare the sender's identity. Capturing the shared pointer in a
    // handler that the listener itself stores would create a cycle and keep the listener alive
    // forever.
    const Rating::IRatingDialogListener* made = listener.get();
    std::vector<std::string> seen;
    std::thread::id raisedOn;
    // This handler runs on the callback thread and writes seen and raisedOn without a lock. The
    // test may read them only after WaitIdle has returned.
    listener->OnPositiveClicked().Subscribe(
        [&, made](const Rating::IRatingDialogListener& sender, const Rating::OnPositiveClickedEventArgs& args) {
            EXPECT_EQ(&sender, made);
            raisedOn = std::this_thread::get_id();
            seen.push_back("positive " + std::to_string(args.Rating));
        });
    // Subscribed to show that it stays silent: the cancel answer arrives after the dialog is
    // closed and must add nothing to seen.
    listener->OnCancelClicked().Subscribe([&](const Rating::IRatingDialogListener&) { seen.push_back("cancel"); });
    Rating::AndroidAppRating::ShowRatingDialog("t", "m", "p", "n", "l", listener);
    listener.reset();  // the plug-in holds it
    const auto dialogs = android.Rating().Pending();
    ASSERT_EQ(dialogs.size(), 1u);
    // A rating change is accepted without closing the dialog, so the positive click can still be
    // delivered to the same id.
    ASSERT_TRUE(android.Rating().Answer(dialogs[0].Id, "onRatingChanged", {std::int32_t{2}}));  // no subscriber
    ASSERT_TRUE(android.Rating().Answer(dialogs[0].Id, "onPositiveClicked", {std::int32_t{3}}));
    // Answer can return before the handler has run; without this wait the checks below would race
    // with the callback thread.
    android.CallbackThread().WaitIdle();
    // The click carries its own 3, and the 2 from the earlier rating change does not show up in
    // its arguments.
    EXPECT_EQ(seen, (std::vector<std::string>{"positive 3"}));
    EXPECT_NE(raisedOn, std::this_thread::get_id());
    EXPECT_FALSE(android.Rating().Answer(dialogs[0].Id, "onCancelClicked")) << "answered: closed";
}

TEST_F(NativePluginsTest, InstalledAppsOverThePackageManagerNeverSendAnEmptyId) {
    profile->InstalledPackages = {"com.whatsapp", "com.quorvin.spades"};
    Tarrow::Modules::DeviceApps::AndroidApps apps;
    EXPECT_TRUE(apps.IsWhatsappInstalled());
    EXPECT_FALSE(apps.IsFacebookMessengerInstalled());
    EXPECT_FALSE(apps.IsInstalled(""));
    // Drops the calls made by the lookups above, so the journal shows only what Run and
    // OpenInNativeStore send.
    AndroidBridge::Instance().ClearJournal();
    EXPECT_FALSE(apps.Run(""));
    apps.OpenInNativeStore("");
    EXPECT_TRUE(Wire().empty()) << "an empty id reaches neither launchApp nor launchStoreForApp";

    // The helper asks whether the package is installed and then picks one action.
    // "com.quorvin.spades" is in the profile and gets launched; "com.quorvin.bridge" is not and
    // goes to the store. The four expected calls are these two pairs in order.
    Tarrow::Modules::DeviceApps::DeviceAppsHelper::OpenInStoreOrRun(apps, "com.quorvin.spades");
    Tarrow::Modules::DeviceApps::DeviceAppsHelper::OpenInStoreOrRun(apps, "com.quorvin.bridge");
    const std::string manager = Utils::NativePackageManagerClassName;
    EXPECT_EQ(Wire(), (std::vector<std::string>{
                          manager + ".isPackageInstalled(android.app.Activity, \"com.quorvin.spades\")",
                          manager + ".launchApp(android.app.Activity, \"com.quorvin.spades\")",
                          manager + ".isPackageInstalled(android.app.Activity, \"com.quorvin.bridge\")",
                          manager + ".launchStoreForApp(android.app.Activity, \"com.quorvin.bridge\")"}));
}

TEST_F(NativePluginsTest, OffAndroidNothingIsInstalledAndTheFacadePicksByPlatform) {
    // The package stays installed in the profile for each platform below, so a false answer comes
    // from the implementation picked and not from missing data.
    profile->InstalledPackages = {"com.whatsapp"};
    using Tarrow::Modules::DeviceApps::DeviceApps;
    struct Case {
        Tarrow::RuntimePlatform Platform;
        bool WhatsApp;
    };
    for (const Case c : {Case{Tarrow::RuntimePlatform::Android, true}, Case{Tarrow::RuntimePlatform::IPhonePlayer, false},
                         Case{Tarrow::RuntimePlatform::LinuxPlayer, false}}) {
        Tarrow::Native::SetRunningPlatform(c.Platform);
        // Resetting after the platform switch makes the answer depend on the platform just set,
        // not on a choice made in an earlier round.
        DeviceApps::ResetForTests();
        EXPECT_EQ(DeviceApps::IsWhatsappInstalled(), c.WhatsApp) << ToString(c.Platform);
        EXPECT_FALSE(DeviceApps::Run("")) << ToString(c.Platform);
    }
    // Leaves no choice from the last round behind for tests that use the facade later.
    DeviceApps::ResetForTests();
    Tarrow::Modules::DeviceApps::IosApps ios;
    EXPECT_FALSE(ios.IsExternalAppInstalled("whatsapp"));
    Tarrow::Modules::DeviceApps::EditorDeviceApps editor;
    // The editor version accepts its first listed id in Run and rejects an unlisted one. The
    // external-app query is separate: it answers no even for the id that Run has just accepted.
    EXPECT_TRUE(editor.Run(std::string(editor.InstalledIds[0])));
    EXPECT_FALSE(editor.Run("com.example.other"));
    EXPECT_FALSE(editor.IsExternalAppInstalled(std::string(editor.InstalledIds[0])));
}

}  // namespace
