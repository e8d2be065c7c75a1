// The ad mediation and its unit factory over the Java stand-in, on the manual clock: the SDK start with
// Amazon and consent, one unit creation a frame, the units remade when permissions change, the test
// device switch and the ad inspector's failure notice.

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "AdUnitsFixture.h"
#include "LogSearch.h"
#include "RecordingNativePopups.h"
#include "SwitchConsent.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Mediation/AdmobMediation.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobFooter.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobInterstitial.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobMrec.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobRewarded.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdsFactory.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyBanner.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyInterstitial.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyRewarded.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "platform/sdk/Crashlytics.h"

using namespace Tarrow::Modules::Advertisement;
using namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units;
using Tarrow::Modules::Advertisement::Mediation::AdmobMediation;
using Tarrow::Modules::Advertisement::Mediation::Api::AdsPermissions;

namespace {

// Gives the dynamic type behind an interface pointer: an AdmobFooter seen through its banner
// interface compares equal to typeid(AdmobFooter), not to the interface. That works because the
// units are polymorphic, and it needs a non-null pointer, since typeid of a dereferenced null
// pointer throws std::bad_typeid.
template <class Unit>
std::type_index TypeOf(const Unit* unit) {
    return std::type_index(typeid(*unit));
}

// Holds the state that the mediation reads back during a test: the consent switch, the permissions
// and the count of closes. A test changes these members and then calls the mediation, which sees
// the new values through the closures handed over in Make.
class AdMediationTest : public AdUnitsFixture {
protected:
    // The members are initialized before this body runs, so the switch exists when it is
    // installed, and a mediation made later in the test finds it.
    AdMediationTest() { Tarrow::Modules::Consent::ConsentManager::SetTargetedAds(consent); }
    // The consent manager is reached through static functions, so without this reset the switch of
    // one test would still be installed when the next one begins.
    ~AdMediationTest() override { Tarrow::Modules::Consent::ConsentManager::ResetForTests(); }

    // Every id is the name of its kind, so an id in a failed expectation tells the unit. The
    // Amazon fields are left at their defaults; the start test fills them itself.
    static AdsConfig Config() {
        AdsConfig config;
        config.BannerUnitId = "footer";
        config.MrecUnitId = "mrec";
        config.InterstitialId = "interstitial";
        config.RewardedId = "rewarded";
        return config;
    }

    // Both closures capture the fixture, so a mediation must not outlive it; in the tests it is a
    // local of the test body and dies first. The second closure returns the current value of
    // `permissions` at the time of the call, which is how a later change of the member reaches
    // RecreateAdUnitsAsync.
    std::unique_ptr<AdmobMediation> Make(AdsConfig config = Config()) {
        return std::make_unique<AdmobMediation>(std::move(config), sender, [this] { ++closed; },
                                                [this] { return permissions; });
    }

    // A mediation with its SDK started and its units made for `permissions`.
    std::unique_ptr<AdmobMediation> Started() {
        // Has to come before the start: with the answer given inside the call, the start is
        // complete without a single frame, as the next expectation demands.
        ads().SetInitialization(Ads::Initialization::DuringCall);
        auto mediation = Make();
        EXPECT_TRUE(mediation->InitializeAsync().IsCompletedSuccessfully());
        // The creation call makes the first unit itself and the other three take a frame apiece,
        // so three frames are enough for four units.
        auto creation = mediation->CreateAdUnitsAsync(permissions);
        for (int frame = 0; frame < 3; ++frame) Frame();
        EXPECT_TRUE(creation.IsCompletedSuccessfully());
        return mediation;
    }

    // The SDK-wide Java calls since the last look, without the package and the activity; clears the journal.
    static std::vector<std::string> MediationCalls() {
        std::vector<std::string> calls;
        for (const auto& call : Platform::Android::AndroidBridge::Instance().Calls()) {
            // Keeps the calls of the mediation class and the consent helper; calls to the unit
            // classes are dropped from the result, so expected lists need not name them.
            if (call.ClassName != Ads::kMediationClass && call.ClassName != Ads::kConsentUtilClass) continue;
            std::string text = call.ToString();
            for (const std::string& noise : {std::string("com.quorvin.android.admobmediation.lib."),
                                            std::string("android.app.Activity, ")}) {
                // Searches again from the start after every erase, so a text that names the
                // package twice loses both. The loop ends because each pass shortens the text.
                for (auto at = text.find(noise); at != std::string::npos; at = text.find(noise))
                    text.erase(at, noise.size());
            }
            calls.push_back(text);
        }
        // Clears the whole journal, including the unit calls that were filtered out above. A test
        // that also counts unit calls with JavaCalls must do so before it calls this function.
        Platform::Android::AndroidBridge::Instance().ClearJournal();
        return calls;
    }

    // Shared with the consent manager, so the tests can flip the consent here while the mediation
    // listens to the same object.
    std::shared_ptr<SwitchConsent> consent = std::make_shared<SwitchConsent>();
    // The second flag is the footer's: the remake test sets just that one to false and sees the
    // footer replaced while the other units stay.
    AdsPermissions permissions{true, true, true, true};
    // Raised by the mediation's close action, and in one test also by an action passed to Show, so
    // a zero there rules out both.
    int closed = 0;
};

}  // namespace

// Every kind × the unit it has (none, real, empty) × allowed or not: the wanted class is made unless the
// unit already has it.
TEST_F(AdMediationTest, TheFactoryMakesTheWantedClassUnlessTheUnitAlreadyHasIt) {
    // The numeric value ends up in the trace text: 0 is no unit, 1 a real one, 2 an empty one.
    enum class Has { None, Real, Empty };
    struct Kind {
        const char* Name;
        // The two classes the factory may choose between for this kind. Footer and mrec share
        // EmptyBanner, so the empty class alone does not tell those two apart.
        std::type_index Real, Empty;
        const char* JavaClass;
    };
    const std::vector<Kind> kinds{
        {"footer", typeid(AdmobFooter), typeid(Empty::EmptyBanner), Ads::kFooterClass},
        {"mrec", typeid(AdmobMrec), typeid(Empty::EmptyBanner), Ads::kMrecClass},
        {"interstitial", typeid(AdmobInterstitial), typeid(Empty::EmptyInterstitial), Ads::kInterstitialClass},
        {"rewarded", typeid(AdmobRewarded), typeid(Empty::EmptyRewarded), Ads::kRewardedClass},
    };
    struct Case {
        Has Existing;
        bool Allowed;
        // Also the expected return value of the factory function: it answers true exactly when it
        // has filled the out parameter.
        bool Makes;
        // Meaningful only together with Makes; a real unit is expected where the kind is allowed
        // and does not have one yet.
        bool MakesReal;
    };
    // Three states times two permissions give six rows. Makes is false in just two of them, real
    // while allowed and empty while not allowed, because there the unit already has the wanted
    // class.
    const std::vector<Case> cases{
        {Has::None, true, true, true},   {Has::Empty, true, true, true},    {Has::Real, true, false, false},
        {Has::None, false, true, false}, {Has::Real, false, true, false}, {Has::Empty, false, false, false},
    };
    // Four kinds times six rows make 24 runs, and the owners declared inside the loop destroy each
    // made unit before the next run.
    for (const auto& kind : kinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.Name) + " has " + std::to_string(static_cast<int>(c.Existing)) +
                         (c.Allowed ? ", allowed" : ", not allowed"));
            // Stays without a value for Has::None, which is how the factory is told that there is
            // no unit yet.
            AdsFactory::UnitType existing;
            if (c.Existing == Has::Real) existing = kind.Real;
            if (c.Existing == Has::Empty) existing = kind.Empty;
            // A view through the common interface, so one set of checks serves the four kinds; the
            // typed unique_ptr below remains the owner.
            Tarrow::Modules::Advertisement::Mediation::Api::AdUnits::IAdMediationUnit* made = nullptr;
            std::unique_ptr<Mediation::Api::AdUnits::IBannerUnit> footer;
            std::unique_ptr<Mediation::Api::AdUnits::IMrecUnit> mrec;
            std::unique_ptr<Mediation::Api::AdUnits::IInterstitialUnit> interstitial;
            std::unique_ptr<Mediation::Api::AdUnits::IRewardedUnit> rewarded;
            // The journal is not cleared between runs, so loads add up: each kind has two rows
            // that make a real unit, and the second one starts from a count of 1. The check
            // therefore compares the difference.
            const size_t loadsBefore = JavaCalls(kind.JavaClass, "Load");
            bool answer = false;
            const std::string name = kind.Name;
            if (name == "footer") {
                answer = AdsFactory::ShouldCreateFooter(existing, c.Allowed, "footer", sender, footer);
                made = footer.get();
            } else if (name == "mrec") {
                answer = AdsFactory::ShouldCreateMrec(existing, c.Allowed, "mrec", sender, mrec);
                made = mrec.get();
            } else if (name == "interstitial") {
                answer = AdsFactory::ShouldCreateInterstitial(existing, c.Allowed, "interstitial", sender, nullptr,
                                                              interstitial);
                made = interstitial.get();
            } else {
                answer = AdsFactory::ShouldCreateRewarded(existing, c.Allowed, "rewarded", "", sender, nullptr,
                                                          rewarded);
                made = rewarded.get();
            }
            EXPECT_EQ(answer, c.Makes);
            // An unexpected null or an unexpected unit ends the whole test here, since the type
            // check below would have nothing sensible to compare.
            ASSERT_EQ(made != nullptr, c.Makes);
            if (made) {
                EXPECT_EQ(TypeOf(made), c.MakesReal ? kind.Real : kind.Empty);
            }
            // Covers the rows that make nothing as well: there, and for an empty unit, no load may
            // reach the Java class.
            EXPECT_EQ(JavaCalls(kind.JavaClass, "Load") - loadsBefore, c.MakesReal ? 1u : 0u)
                << "a real unit starts loading as it is made";
        }
    }
}

// Runs the four factory functions, the rewarded one twice, and reads their traces from the crash
// log. The two rewarded units then differ in the fast id alone, which shows that this id decides
// whether ShowFastRewarded can make an ad on demand.
TEST_F(AdMediationTest, EachFactoryCallLeavesABreadcrumbAndTheFastIdDecidesTheOnDemandFallback) {
    // Forces breadcrumbs on for the factory calls below, so the result does not hang on whatever
    // the setting would be otherwise.
    Tarrow::Debug::SetDefinitiveBreadcrumbValue(true);
    std::unique_ptr<Mediation::Api::AdUnits::IBannerUnit> footer;
    std::unique_ptr<Mediation::Api::AdUnits::IMrecUnit> mrec;
    std::unique_ptr<Mediation::Api::AdUnits::IInterstitialUnit> interstitial;
    std::unique_ptr<Mediation::Api::AdUnits::IRewardedUnit> plain, withFast;
    // The first three kinds are not allowed, so they yield empty units; the breadcrumb is expected
    // all the same. The rewarded calls are allowed because the second half of the test needs real
    // units.
    AdsFactory::ShouldCreateFooter(std::nullopt, false, "footer", sender, footer);
    AdsFactory::ShouldCreateMrec(std::nullopt, false, "mrec", sender, mrec);
    AdsFactory::ShouldCreateInterstitial(std::nullopt, false, "interstitial", sender, nullptr, interstitial);
    AdsFactory::ShouldCreateRewarded(std::nullopt, true, "rewarded", "", sender, nullptr, plain);
    AdsFactory::ShouldCreateRewarded(std::nullopt, true, "rewarded2", "fast", sender, nullptr, withFast);
    // The switch is global state, so it is put back as soon as the calls that needed it are done.
    Tarrow::Debug::ResetBreadcrumbState();
    std::vector<std::string> crumbs;
    // Other code may write to the same log, so lines are picked by their prefix and the comparison
    // still checks order and repetition.
    for (const auto& line : Platform::Sdk::Crashlytics::Instance().LogLines())
        if (line.starts_with("AdsFactory")) crumbs.push_back(line);
    EXPECT_EQ(crumbs,
              (std::vector<std::string>{"AdsFactory ShouldCreateFooter", "AdsFactory ShouldCreateMrec",
                                        "AdsFactory ShouldCreateInterstitial", "AdsFactory ShouldCreateRewarded",
                                        "AdsFactory ShouldCreateRewarded"}));

    // Taken after both rewarded units exist, so a growth from here on can come only from an
    // on-demand ad.
    const int madeBefore = ads().ObjectsMade(Ads::kRewardedClass);
    // The cast to a reference throws std::bad_cast if the factory had made an empty unit, so a
    // wrong class cannot pass unnoticed.
    EXPECT_FALSE(dynamic_cast<AdmobRewarded&>(*plain).ShowFastRewarded({}));
    EXPECT_EQ(ads().ObjectsMade(Ads::kRewardedClass), madeBefore) << "no on-demand ad without its id";
    EXPECT_TRUE(dynamic_cast<AdmobRewarded&>(*withFast).ShowFastRewarded({}));
    EXPECT_EQ(ads().ObjectsMade(Ads::kRewardedClass), madeBefore + 1);
}

// Amazon first (or its log line), then the consent, then the SDK with the country rule and the consent.
TEST_F(AdMediationTest, TheStartCallsAmazonThenTheConsentThenTheSdk) {
    // One configuration and device with the complete list of Java calls it should cause. The list
    // is compared as a whole, so an extra call or a changed order fails too.
    struct Case {
        const char* What;
        std::string AmazonId;
        bool TestMode;
        std::string Country;
        bool Tablet;
        std::vector<std::string> Calls;
        bool LogsNoAmazon;
    };
    const std::string init = "QVAdmobMediation.Initialize(";
    // The first argument of updateConsent and of Initialize follows the country: false for US,
    // true for DE and GB. The second is the consent, false in all three cases because nothing has
    // given it.
    const std::vector<Case> cases{
        {"the configured id on a phone in the US", "amzn-app", false, "US", false,
         {"QVAdmobMediation.InitializeAmazonAPS(\"amzn-app\", \"amzn-footer\", \"amzn-inter\", true, "
          "\"https://content\", false)",
          "AdmobMediationConsentUtil.updateConsent(false, false)", init + "false, false, IQVMediationCallbacks)"},
         false},
        {"test mode replaces an empty id; a tablet in Germany", "", true, "DE", true,
         {"QVAdmobMediation.InitializeAmazonAPS(\"" + std::string(AdmobMediation::AmazonTestAppId) +
              "\", \"amzn-footer\", \"amzn-inter\", false, \"https://content\", true)",
          "AdmobMediationConsentUtil.updateConsent(true, false)", init + "true, false, IQVMediationCallbacks)"},
         false},
        {"no id: Amazon is skipped", "", false, "GB", false,
         {"AdmobMediationConsentUtil.updateConsent(true, false)", init + "true, false, IQVMediationCallbacks)"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // The device profile has to be set before the start, which reads the country while it
        // builds its calls.
        profile->CountryCode = c.Country;
        // Divided by the density, the tablet is 1600 units wide (1600 / 1) and the phone 540 (1080
        // / 2), so the phone is the narrower one in density-independent terms too.
        profile->ScreenWidth = c.Tablet ? 1600 : 1080;
        profile->Density = c.Tablet ? 1 : 2;
        AdsConfig config = Config();
        config.AmazonId = c.AmazonId;
        config.IsAmazonTestModeEnabled = c.TestMode;
        config.AmazonFooterId = "amzn-footer";
        config.AmazonInterstitialId = "amzn-inter";
        config.AmazonContentUrl = "https://content";
        // Both results are thrown away: the calls and log lines of the previous case must not
        // count for this one.
        MediationCalls();
        InfoLines();
        auto mediation = Make(config);
        auto start = mediation->InitializeAsync();
        // No frame has run since InitializeAsync, so this also shows that the Amazon, consent and
        // SDK calls are all issued within that call, without waiting for an answer.
        EXPECT_EQ(MediationCalls(), c.Calls);
        const auto lines = InfoLines();
        // Compares whole lines, and expects zero in the cases with an id, so the skip notice
        // cannot appear beside a real Amazon start.
        EXPECT_EQ(std::count(lines.begin(), lines.end(),
                             "[AMAZON]: Not initializing amazon because no ID was passed to the declination"),
                  c.LogsNoAmazon ? 1 : 0);
    }
    // The table above expects whatever this constant holds, so a mistyped id would pass there; its
    // form, 32 lower-case hexadecimal digits, is checked separately.
    EXPECT_EQ(std::string(AdmobMediation::AmazonTestAppId).find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(std::string(AdmobMediation::AmazonTestAppId).size(), 32u);
}

// Done at the first check after the SDK's answer: in the frame that delivers it, at once when it came
// during the call, never without it.
TEST_F(AdMediationTest, TheStartIsDoneAtTheFirstCheckAfterTheSdkAnswers) {
    struct Case {
        const char* What;
        Ads::Initialization Mode;
        double After;
        int DoneAfterFrames;  // -1: never
    };
    // With frames of 0.1 s, an answer due at 0.45 s is first seen when the clock reaches 0.5 s,
    // which is the fifth frame. An answer during the call needs none.
    const std::vector<Case> cases{
        {"answered during the call", Ads::Initialization::DuringCall, 0, 0},
        {"answered 0.45 s later", Ads::Initialization::Delayed, 0.45, 5},
        {"never answered", Ads::Initialization::Never, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ads().SetInitialization(c.Mode, c.After);
        auto mediation = Make();
        auto start = mediation->InitializeAsync();
        int frames = 0;
        // The bound of 100 frames, 10 s on the manual clock, ends the loop for the SDK that never
        // answers.
        while (!start.IsDone() && frames < 100) {
            EXPECT_FALSE(mediation->IsInitialized());
            Frame(0.1);
            ++frames;
        }
        // A start that is still pending after the loop is mapped to -1, so the frame count of 100
        // is not mistaken for a result.
        EXPECT_EQ(start.IsCompletedSuccessfully() ? frames : -1, c.DoneAfterFrames);
        EXPECT_EQ(mediation->IsInitialized(), c.DoneAfterFrames >= 0);
        Frame();
    }
}

TEST_F(AdMediationTest, TheConsentReachesTheSdkAtStartAndAtEachChangeUntilCleanup) {
    profile->CountryCode = "FR";
    ads().SetInitialization(Ads::Initialization::DuringCall);
    auto mediation = Make();
    EXPECT_TRUE(MediationCalls().empty()) << "nothing before the start";
    // Given before InitializeAsync and still forwarded, so the mediation listens to the consent
    // from its construction on, not from the start.
    consent->GiveConsent();
    EXPECT_EQ(MediationCalls(), std::vector<std::string>{"AdmobMediationConsentUtil.updateConsent(true, true)"});
    // The start sends the consent again although it has not changed, and does so ahead of
    // Initialize, so the SDK begins with the current value.
    mediation->InitializeAsync();
    EXPECT_EQ(MediationCalls(), (std::vector<std::string>{"AdmobMediationConsentUtil.updateConsent(true, true)",
                                                    "QVAdmobMediation.Initialize(true, true, IQVMediationCallbacks)"}));
    consent->WithdrawConsent();
    // The country changes between the two events: the withdrawal is sent with the rule for FR, the
    // following consent with the one for US. The mediation therefore works the rule out at each
    // change instead of keeping the value from the start.
    profile->CountryCode = "US";
    consent->GiveConsent();
    EXPECT_EQ(MediationCalls(), (std::vector<std::string>{"AdmobMediationConsentUtil.updateConsent(true, false)",
                                                    "AdmobMediationConsentUtil.updateConsent(false, true)"}));
    // Cleanup has to end the forwarding on its own; the mediation object still exists during the
    // two changes that follow.
    mediation->Cleanup();
    consent->WithdrawConsent();
    consent->GiveConsent();
    EXPECT_TRUE(MediationCalls().empty()) << "a cleaned-up mediation forwards nothing";
    mediation.reset();
    // The consent object outlives the mediation, so a listener left behind would be called for an
    // object that is gone.
    EXPECT_FALSE(consent->OnConsentGiven().HasListeners());
    EXPECT_FALSE(consent->OnConsentWithdrawn().HasListeners());
}

TEST_F(AdMediationTest, TheFourUnitsAreMadeOneFrameApart) {
    auto mediation = Make();
    // Before CreateAdUnitsAsync there are no units at all, not even empty ones, so a caller must
    // expect null here.
    EXPECT_EQ(mediation->FooterBanner(), nullptr);
    auto creation = mediation->CreateAdUnitsAsync(permissions);
    // Listed in the order of creation, which lets the index of a class double as the frame in
    // which it appears.
    const std::vector<const char*> classes{Ads::kFooterClass, Ads::kMrecClass, Ads::kInterstitialClass,
                                           Ads::kRewardedClass};
    for (size_t frame = 0; frame < classes.size(); ++frame) {
        SCOPED_TRACE(frame);
        // A class has its object from its own frame on: with frame 1, footer and mrec are at 1
        // while interstitial and rewarded are still at 0.
        for (size_t kind = 0; kind < classes.size(); ++kind)
            EXPECT_EQ(ads().ObjectsMade(classes[kind]), kind <= frame ? 1 : 0) << classes[kind];
        // The task completes in the same frame as the last unit, so there is no extra frame
        // between the rewarded unit and the result.
        EXPECT_EQ(creation.IsDone(), frame == 3);
        // No frame after the last round, so the completion checked below was reached after exactly
        // three frames.
        if (frame < 3) Frame();
    }
    EXPECT_TRUE(creation.IsCompletedSuccessfully());
    EXPECT_EQ(TypeOf(mediation->FooterBanner()), std::type_index(typeid(AdmobFooter)));
    EXPECT_EQ(TypeOf(mediation->MediumRect()), std::type_index(typeid(AdmobMrec)));
    EXPECT_EQ(TypeOf(mediation->Interstitial()), std::type_index(typeid(AdmobInterstitial)));
    EXPECT_EQ(TypeOf(mediation->RewardedVideo()), std::type_index(typeid(AdmobRewarded)));
    EXPECT_EQ(mediation->FooterBanner()->AdUnitId(), "footer");
    EXPECT_EQ(mediation->RewardedVideo()->AdUnitId(), "rewarded");

    // A full-screen ad's close runs the mediation's close action.
    Run(2);
    ASSERT_TRUE(mediation->Interstitial()->IsLoaded());
    // Shown without an action of its own, so the single close counted below can come only from the
    // mediation's close action.
    EXPECT_TRUE(mediation->Interstitial()->Show(nullptr));
    Run(6);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdMediationTest, WithNothingAllowedEveryUnitIsEmptyAndRefusesToShow) {
    // Must be set before Started, which hands these permissions to the creation.
    permissions = AdsPermissions(false, false, false, false);
    auto mediation = Started();
    EXPECT_EQ(TypeOf(mediation->FooterBanner()), std::type_index(typeid(Empty::EmptyBanner)));
    EXPECT_EQ(TypeOf(mediation->MediumRect()), std::type_index(typeid(Empty::EmptyBanner)));
    EXPECT_EQ(TypeOf(mediation->Interstitial()), std::type_index(typeid(Empty::EmptyInterstitial)));
    EXPECT_EQ(TypeOf(mediation->RewardedVideo()), std::type_index(typeid(Empty::EmptyRewarded)));
    EXPECT_FALSE(mediation->FooterBanner()->IsLoaded());
    EXPECT_FALSE(mediation->FooterBanner()->SetVisibility(true));
    EXPECT_FALSE(mediation->MediumRect()->SetVisibility(true));
    // Unlike the interstitial shown above with nullptr, this one gets an action. A refused Show
    // returns false and does not run it, so the caller must handle the refusal by the return
    // value.
    EXPECT_FALSE(mediation->Interstitial()->Show([this] { ++closed; }));
    EXPECT_FALSE(mediation->RewardedVideo()->Show({}));
    EXPECT_EQ(closed, 0);
    // Empty units live on the C++ side alone: no Java object is made for a kind that is not
    // allowed.
    for (const char* javaClass :
         {Ads::kFooterClass, Ads::kMrecClass, Ads::kInterstitialClass, Ads::kRewardedClass})
        EXPECT_EQ(ads().ObjectsMade(javaClass), 0) << javaClass;
}

// The same permissions again touch nothing; a footer taken away is hidden, destroyed and replaced by an
// empty unit; allowed again it gets a new real unit that loads.
TEST_F(AdMediationTest, RecreatingRemakesOnlyTheKindsWhosePermissionChanged) {
    auto mediation = Started();
    Run(2);
    ASSERT_TRUE(mediation->FooterBanner()->IsLoaded());
    // Made visible so that taking the footer away later has something to hide; the count of
    // visible banners goes from 1 to 0.
    mediation->FooterBanner()->SetVisibility(true);
    ASSERT_EQ(ads().VisibleBanners().size(), 1u);
    // Kept as plain addresses, to compare identity: an unchanged pointer shows that the unit was
    // left in place.
    const auto* footer = mediation->FooterBanner();
    const auto* mrec = mediation->MediumRect();
    const auto* interstitial = mediation->Interstitial();
    const auto* rewarded = mediation->RewardedVideo();
    Platform::Android::AndroidBridge::Instance().ClearJournal();

    // Takes no permissions: the mediation asks the closure from Make, so the member's value at
    // this point is what counts.
    auto same = mediation->RecreateAdUnitsAsync();
    Run(0.3);
    ASSERT_TRUE(same.IsCompletedSuccessfully());
    // The result is the set of permissions the units now match, not a mere success flag.
    EXPECT_EQ(same.Result(), permissions);
    EXPECT_EQ(mediation->FooterBanner(), footer);
    EXPECT_EQ(mediation->MediumRect(), mrec);
    EXPECT_EQ(mediation->Interstitial(), interstitial);
    EXPECT_EQ(mediation->RewardedVideo(), rewarded);
    EXPECT_TRUE(Platform::Android::AndroidBridge::Instance().Calls().empty()) << "no unit made or destroyed";
    EXPECT_TRUE(mediation->FooterBanner()->IsLoaded());

    permissions = AdsPermissions(true, false, true, true);
    auto withoutFooter = mediation->RecreateAdUnitsAsync();
    // Checked before any time passes: hiding and destroying happen inside the call, so a footer
    // that is no longer allowed does not stay on screen until the empty unit is made.
    EXPECT_EQ(JavaCalls(Ads::kFooterClass, "Hide"), 1u);
    EXPECT_EQ(JavaCalls(Ads::kFooterClass, "Destroy"), 1u);
    EXPECT_TRUE(ads().VisibleBanners().empty());
    Run(0.3);
    ASSERT_TRUE(withoutFooter.IsCompletedSuccessfully());
    EXPECT_EQ(withoutFooter.Result(), permissions);
    EXPECT_EQ(TypeOf(mediation->FooterBanner()), std::type_index(typeid(Empty::EmptyBanner)));
    EXPECT_EQ(mediation->MediumRect(), mrec);
    EXPECT_EQ(mediation->Interstitial(), interstitial);
    EXPECT_EQ(ads().LiveObjects(Ads::kFooterClass), 0);
    EXPECT_EQ(JavaCalls(Ads::kMrecClass, ""), 0u) << "the allowed kinds are left alone";

    permissions = AdsPermissions(true, true, true, true);
    auto footerAgain = mediation->RecreateAdUnitsAsync();
    Run(0.3);
    ASSERT_TRUE(footerAgain.IsCompletedSuccessfully());
    // Guards the cast to a reference in the next line, which would throw on an empty unit.
    ASSERT_EQ(TypeOf(mediation->FooterBanner()), std::type_index(typeid(AdmobFooter)));
    // After 0.3 s the new footer has asked for its ad but has none yet; the further 1.5 s give the
    // load time to finish.
    EXPECT_EQ(dynamic_cast<AdmobFooter&>(*mediation->FooterBanner()).LoadingState(), LoadingState::Requested);
    // One object from the first creation and one from this remake; the destroyed footer is not
    // brought back.
    EXPECT_EQ(ads().ObjectsMade(Ads::kFooterClass), 2);
    Run(1.5);
    EXPECT_TRUE(mediation->FooterBanner()->IsLoaded());
}

// Cleanup ends the Java objects but keeps the C++ units and the initialized flag, so code that
// still asks the mediation for a unit gets a pointer and not null.
TEST_F(AdMediationTest, CleanupDestroysEveryUnitAndKeepsThem) {
    auto mediation = Started();
    mediation->Cleanup();
    for (const char* javaClass : {Ads::kFooterClass, Ads::kMrecClass, Ads::kInterstitialClass, Ads::kRewardedClass})
        EXPECT_EQ(ads().DestroyedObjects(javaClass), 1) << javaClass;
    EXPECT_NE(mediation->FooterBanner(), nullptr);
    EXPECT_TRUE(mediation->IsInitialized());
}

TEST_F(AdMediationTest, AMediationDroppedWhileMakingItsUnitsStopsTheRoutine) {
    auto mediation = Make();
    // The call makes the footer and then waits for a frame. Dropping the mediation at this point
    // must cancel the routine, or it would go on to make the mrec for a mediation that no longer
    // exists.
    auto creation = mediation->CreateAdUnitsAsync(permissions);
    mediation.reset();
    Run(0.5);
    EXPECT_EQ(creation.Status(), Engine::TaskStatus::Cancelled);
    EXPECT_EQ(ads().ObjectsMade(Ads::kMrecClass), 0);
}

TEST_F(AdMediationTest, TheTestModeSwitchSurvivesARestartAndTheUpdateReloadsTheWrappersUnits) {
    auto mediation = Make();
    EXPECT_FALSE(mediation->IsTestModeEnabled());
    mediation->SetIsTestModeEnabled(true);
    // The switch is stored under its own name as key and value, and the key is also entered in the
    // id list. Switching it off below has to undo both.
    EXPECT_EQ(Tarrow::DataCache::LoadString("AdsTestMode"), "AdsTestMode");
    EXPECT_TRUE(Tarrow::DataCache::GetIdsList()->Contains("AdsTestMode"));
    // Writes the store to its file; the second run reads from there, so without it the restart
    // would find no switch.
    ASSERT_TRUE(Tarrow::ServiceLocator<Platform::PreferenceStore>::Instance()->Save());
    mediation.reset();

    // The next run reads the same store from its file.
    Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(
        std::make_shared<Platform::PreferenceStore>(folders_.PreferencesPath()));
    Tarrow::DataCache::SetStorage(nullptr);
    mediation = Started();
    EXPECT_TRUE(mediation->IsTestModeEnabled());

    // The update reloads what the wrappers hold, first the mediation's units.
    Run(2);
    // Plain pointers to units that the mediation owns, so they are valid only as long as those
    // units are not remade.
    AdmobMediation::WrapperUnits held{mediation->FooterBanner(), mediation->MediumRect(),
                                      mediation->Interstitial(), mediation->RewardedVideo()};
    // Captures `held` by reference and returns a copy at each call, so the change to held.Footer
    // further down takes effect at the next update without setting the source again.
    mediation->SetWrapperUnitsSource([&] { return held; });
    InfoLines();
    Platform::Android::AndroidBridge::Instance().ClearJournal();
    mediation->UpdateTestDeviceStatus();
    EXPECT_EQ(InfoLines(), std::vector<std::string>{"Update test mode status: True"});
    // Counted before MediationCalls, which clears the journal. One load per class shows that no
    // unit is reloaded twice, although mediation and wrappers refer to the same ones.
    for (const char* javaClass :
         {Ads::kFooterClass, Ads::kMrecClass, Ads::kInterstitialClass, Ads::kRewardedClass})
        EXPECT_EQ(JavaCalls(javaClass, "Load"), 1u) << javaClass;
    EXPECT_EQ(MediationCalls(), std::vector<std::string>{"QVAdmobMediation.EnableTestMode(true)"});

    Empty::EmptyBanner emptyFooter;
    // Now the wrapper's footer and the mediation's differ. The update must follow the wrapper,
    // whose empty unit causes no Java load.
    held.Footer = &emptyFooter;
    mediation->SetIsTestModeEnabled(false);
    EXPECT_FALSE(Tarrow::DataCache::HasData("AdsTestMode"));
    EXPECT_FALSE(Tarrow::DataCache::GetIdsList()->Contains("AdsTestMode"));
    Platform::Android::AndroidBridge::Instance().ClearJournal();
    // Switching off needs the update as well: the remaining units are reloaded and the SDK is told
    // false.
    mediation->UpdateTestDeviceStatus();
    EXPECT_EQ(InfoLines(), std::vector<std::string>{"Update test mode status: False"});
    EXPECT_EQ(JavaCalls(Ads::kFooterClass, "Load"), 0u) << "the wrapper's empty unit, not the mediation's";
    EXPECT_EQ(JavaCalls(Ads::kMrecClass, "Load"), 1u);
    EXPECT_EQ(MediationCalls(), std::vector<std::string>{"QVAdmobMediation.EnableTestMode(false)"});
}

TEST_F(AdMediationTest, TheInspectorsFailureIsShownAsANativeNoticeOrLoggedWithoutDialogs) {
    ads().SetVersions("23.1.0", "4.2.0");
    // The failure arrives 0.1 s after the inspector is opened, so the notice list is still empty
    // right after the call and filled after 0.3 s.
    ads().SetInspectorFailure("Inspector needs a test device", 0.1);
    auto mediation = Started();
    // The name carries the version of the mediation library, the second value passed to
    // SetVersions, while the SDK version is the first.
    EXPECT_EQ(mediation->MediationName(), "ImplementationVersion 4.2.0");
    EXPECT_EQ(mediation->AdmobSDKVersion(), "SDKVersion 23.1.0");

    auto popups = std::make_shared<RecordingNativePopups>();
    Tarrow::ServiceLocator<Tarrow::Modules::NativePopups::INativePopups>::SetInstance(popups);
    mediation->OpenAdInspector();
    EXPECT_TRUE(popups->Lines.empty());
    Run(0.3);
    EXPECT_EQ(popups->Lines,
              std::vector<std::string>{" | Ad Inspector failed to show.\n\nInspector needs a test device | OK"});

    // Without a popup service the same failure goes to the error log, so it is not lost on a build
    // that has no dialogs.
    Tarrow::ServiceLocator<Tarrow::Modules::NativePopups::INativePopups>::SetInstance(nullptr);
    // Empties the captured log first, so the line found below belongs to this second attempt.
    log.Take();
    mediation->OpenAdInspector();
    Run(0.3);
    EXPECT_TRUE(Logged(log, Platform::LogLevel::Error, "Ad Inspector failed to show: Inspector needs a test device"));
}
