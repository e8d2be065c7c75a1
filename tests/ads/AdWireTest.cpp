// The calls the ad clients make across the Android bridge, as the journal records them.

#include <functional>

#include "AdsFixture.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobFooter.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobInterstitial.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobMrec.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobRewarded.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaRunnable.h"
#include "platform/android/AndroidPlayer.h"

using namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients;
using Platform::Android::AndroidBridge;

namespace {

// Checks the exact calls that cross the Android bridge in both directions. The ad clients are
// driven through their C++ methods and the bridge's journal is compared, as text and in order,
// with the Java class, method and arguments expected. A second test advances the clock so that the
// simulated library calls back into the proxies, and a third checks that wrong names and types
// throw. The journal belongs to a singleton, so tests clear it before the calls they want to look
// at.
constexpr const char* kLib = "com.quorvin.android.admobmediation.lib.";

// Completes a name inside the library's package: L("QVAdmobFooter.Load()") gives the full class
// name followed by the method, as the journal prints it.
std::string L(const std::string& rest) {
    return kLib + rest;
}

// The journal without the activity look-up, which happens once per process.
std::vector<std::string> Journal() {
    std::vector<std::string> calls;
    // The look-up is recorded just for the first use in a process, so keeping it would make the
    // result depend on which test ran first.
    for (const auto& call : AndroidBridge::Instance().Calls())
        if (call.ClassName != Platform::Android::AndroidPlayer::ClassName) calls.push_back(call.ToString());
    return calls;
}

class AdWireTest : public AdsFixture {};

}  // namespace

// Expected strings follow the journal's form: strings are quoted, while the activity and the
// callbacks appear as class or interface names. A renamed Java method or a changed argument order
// therefore fails here.
TEST_F(AdWireTest, EveryClientCallCrossesTheBridgeAsTheJavaLibraryDeclaresIt) {
    const std::string activity = Platform::Android::DesktopAndroid::kActivityClass;
    const std::string adCallback = L("IQVAdCallback");
    struct Case {
        const char* What;
        std::function<void()> Act;
        std::vector<std::string> Expected;
    };
    auto& mediation = QVAdmobMediation::Instance();
    auto footer = std::make_unique<QVAdmobFooter>("footer-id");
    auto mrec = std::make_unique<QVAdmobMrec>("mrec-id");
    auto interstitial = std::make_unique<QVAdmobInterstitial>("inter-id");
    auto rewarded = QVAdmobRewarded::CreateNormal("rewarded-id");
    // Taken before the cases run, because each of them clears the journal.
    const std::vector<std::string> made = Journal();
    // Footer and medium rectangle are constructed empty and then initialised, with a last argument
    // of true for the footer and false for the medium rectangle. Interstitial and rewarded pass
    // everything to the constructor, and rewarded uses its own callback interface.
    EXPECT_EQ(
        made,
        (std::vector<std::string>{
            L("QVAdmobFooter.<init>()"),
            L("QVAdmobFooter.Initialize(") + activity + ", \"footer-id\", " + adCallback + ", true)",
            L("QVAdmobMrec.<init>()"),
            L("QVAdmobMrec.Initialize(") + activity + ", \"mrec-id\", " + adCallback + ", false)",
            L("QVAdmobInterstitial.<init>(") + activity + ", \"inter-id\", " + adCallback + ")",
            L("QVAdmobRewarded.<init>(") + activity + ", \"rewarded-id\", " + L("IQVRewardAdCallback") + ")",
        }));

    // Several C++ names differ from the Java ones: LoadAd becomes Load, PutOnTop becomes
    // SetPositionTop, and OpenAdInspector becomes openAdInspector with a small o. The inspector's
    // callback is not among the Java arguments; its outcome comes back through
    // IQVMediationCallbacks. DeviceDensity makes two calls and then reads a field, which is why
    // its last entry has no parentheses.
    const std::vector<Case> cases = {
        {"Initialize",
         [&] { mediation.Initialize(true, false, [] {}); },
         {L("QVAdmobMediation.Initialize(") + activity + ", true, false, " + L("IQVMediationCallbacks") +
          ")"}},
        {"InitializeAmazonAPS",
         [&] { mediation.InitializeAmazonAPS("app", "banner", "inter", true, "https://c.example", false); },
         {L("QVAdmobMediation.InitializeAmazonAPS(") + activity +
          ", \"app\", \"banner\", \"inter\", true, \"https://c.example\", false)"}},
        {"EnableTestMode",
         [&] { mediation.EnableTestMode(true); },
         {L("QVAdmobMediation.EnableTestMode(true)")}},
        {"UpdateConsentStatus",
         [&] { mediation.UpdateConsentStatus(false, true); },
         {L("AdmobMediationConsentUtil.updateConsent(") + activity + ", false, true)"}},
        {"OpenAdInspector",
         [&] { mediation.OpenAdInspector([](std::string) {}); },
         {L("QVAdmobMediation.openAdInspector(") + activity + ")"}},
        {"versions",
         [&] { (void)mediation.AdmobSDKVersion(), (void)mediation.ImplementationVersion(); },
         {L("QVAdmobMediation.AdmobSDKVersion()"), L("QVAdmobMediation.ImplementationVersion()")}},
        {"AdaptersStatus",
         [&] { (void)mediation.AdaptersStatus(); },
         {L("QVAdmobMediation.AdaptersStatus()")}},
        {"DeviceDensity",
         [&] { EXPECT_FLOAT_EQ(mediation.DeviceDensity(), profile->Density); },
         {activity + ".getResources()", "android.content.res.Resources.getDisplayMetrics()",
          "android.util.DisplayMetrics.density"}},
        {"footer",
         [&] {
             // The comma operator runs its operands from left to right, so the journal order is
             // fixed. The same holds for the other cases written this way.
             footer->LoadAd(), footer->Show(), footer->Hide(), footer->PutOnTop(), footer->PutOnBottom();
             footer->SetPosition(3, 4);
             (void)footer->GetHeightInPixels(), (void)footer->GetWidthInPixels();
             (void)footer->GetMediationAdapterClassName();
             // Destroy comes last because the client is shared by the whole case and cannot be
             // used for further calls afterwards.
             footer->Destroy();
         },
         {L("QVAdmobFooter.Load()"), L("QVAdmobFooter.Show()"), L("QVAdmobFooter.Hide()"),
          L("QVAdmobFooter.SetPositionTop()"), L("QVAdmobFooter.SetPositionBottom()"),
          L("QVAdmobFooter.SetPosition(3, 4)"), L("QVAdmobFooter.GetHeightInPixels()"),
          L("QVAdmobFooter.GetWidthInPixels()"), L("QVAdmobFooter.GetMediationAdapterClassName()"),
          L("QVAdmobFooter.Destroy()")}},
        {"mrec",
         [&] { mrec->Show(5, 6), mrec->SetPosition(7, 8), mrec->Show(); },
         {L("QVAdmobMrec.Show(5, 6)"), L("QVAdmobMrec.SetPosition(7, 8)"), L("QVAdmobMrec.Show()")}},
        {"interstitial",
         [&] {
             // Results are cast to void because this case looks at the call made and not at the
             // answer.
             interstitial->LoadAd(), (void)interstitial->IsLoaded(), interstitial->Show();
             (void)interstitial->GetMediationAdapterClassName(), interstitial->Destroy();
         },
         {L("QVAdmobInterstitial.Load()"), L("QVAdmobInterstitial.IsLoaded()"),
          L("QVAdmobInterstitial.Show()"), L("QVAdmobInterstitial.GetMediationAdapterClassName()"),
          L("QVAdmobInterstitial.Destroy()")}},
        {"rewarded",
         [&] {
             rewarded->LoadAd(), (void)rewarded->IsLoaded(), rewarded->Show();
             (void)rewarded->GetMediationAdapterClassName(), rewarded->Destroy();
         },
         {L("QVAdmobRewarded.Load()"), L("QVAdmobRewarded.IsLoaded()"), L("QVAdmobRewarded.Show()"),
          L("QVAdmobRewarded.GetMediationAdapterClassName()"), L("QVAdmobRewarded.Destroy()")}},
    };
    for (const auto& c : cases) {
        // Without this, the entries of the construction or of the previous case would precede the
        // expected ones.
        AndroidBridge::Instance().ClearJournal();
        c.Act();
        EXPECT_EQ(Journal(), c.Expected) << c.What;
    }
}

// The delays run against the order of the requests: initialization is asked for first but answers
// after 0.5 s, the inspector after 0.2 s and the footer load after 0.3 s. The journal must follow
// the delays.
TEST_F(AdWireTest, TheLibraryCallsTheProxiesByTheirJavaNames) {
    ads().SetInitialization(Ads::Initialization::Delayed, 0.5);
    ads().SetInspectorFailure("Inspector unavailable", 0.2);
    // A failure without a message has to reach the proxy as a Java null, shown as null without
    // quotes below.
    ads().QueueLoad("footer-id", Ads::LoadOutcome::Fail(std::nullopt, 0.3));
    auto& mediation = QVAdmobMediation::Instance();
    mediation.Initialize(false, false, [] {});
    mediation.OpenAdInspector([](std::string) {});
    QVAdmobFooter footer("footer-id");
    footer.LoadAd();
    // Drops the outgoing calls, so what remains are the calls coming back from the library.
    AndroidBridge::Instance().ClearJournal();
    // Six steps of 0.1 s reach 0.6 s, one step beyond the longest delay.
    for (int i = 0; i < 6; ++i) Frame(0.1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             L("IQVMediationCallbacks.onAdInspectorFailedToOpen(\"Inspector unavailable\")"),
                             L("IQVAdCallback.onAdFailedToLoad(null)"),
                             L("IQVMediationCallbacks.OnMediationInitialized()"),
                         }));
}

TEST_F(AdWireTest, AnUnknownClassMethodOrArgumentTypeReachesTheCaller) {
    using Platform::Android::AndroidJavaClass;
    using Platform::Android::AndroidJavaException;
    // The class name has an s too many.
    EXPECT_THROW(AndroidJavaClass(L("QVAdmobMediations")), AndroidJavaException);
    AndroidJavaClass mediation(Ads::kMediationClass);
    EXPECT_THROW(mediation.CallStatic("OpenAdInspector", nullptr),
                 AndroidJavaException);  // spelled openAdInspector
    // The method takes a boolean; an int is not converted to one.
    EXPECT_THROW(mediation.CallStatic("EnableTestMode", 1), AndroidJavaException);
    // Name and arguments are right here, but the requested return type is not the method's.
    EXPECT_THROW(mediation.CallStatic<bool>("AdmobSDKVersion"), AndroidJavaException);
    // A callback object of the wrong interface is refused as Java would refuse the cast.
    auto interstitialCallback = std::make_shared<Platform::Android::AndroidJavaRunnable>([] {});
    EXPECT_THROW(Platform::Android::AndroidJavaObject::Construct(Ads::kInterstitialClass, nullptr, "id",
                                                                 interstitialCallback),
                 AndroidJavaException);
}
