/*
 * Checks how the consent manager picks a provider from the country, stores the answers to the
 * terms and to targeted ads, reports them to analytics and takes over entries of older formats.
 * The manager, its store and the analytics queue are global state, so the tests go through the
 * fixture: put entries in the store if needed, Start() with a country, answer, then compare stored
 * numbers, providers and queued events. Restart() and RestartAfterKill() show what outlives the
 * process; both empty the event queue, so later comparisons see new events alone.
 */
#include <gtest/gtest.h>

#include "ConsentFixture.h"
#include "LogCapture.h"

using Tarrow::Modules::Consent::ConsentManager;

namespace {

class ConsentManagerTest : public ConsentFixture {};

// Matches the whole message, not a part of it, so a changed word or an added suffix in the logged
// text makes the callers fail.
bool Logged(const std::vector<Platform::LogEntry>& logs, const std::string& message) {
    for (const auto& entry : logs) {
        if (entry.Message == message) return true;
    }
    return false;
}

}  // namespace

TEST_F(ConsentManagerTest, FirstStartChoosesTheProviderByCountry) {
    struct Case {
        const char* Country;
        const char* Provider;
        bool GivenAtOnce;
    };
    const Case cases[] = {
        {"DE", "OptInConsentProvider", false},  {"GB", "OptInConsentProvider", false},
        {"NO", "OptInConsentProvider", false},  {"US", "OptOutConsentProvider", true},
        {"JP", "DefaultConsentProvider", true}, {"", "DefaultConsentProvider", true},
        {"de", "DefaultConsentProvider", true},  // codes compare exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Country);
        // Stored answers and the manager's state both go before the next country starts. Otherwise
        // the 1 that US stores under targeted_ads would still be there for JP, and that case would
        // no longer be a first launch.
        prefs->DeleteAll();
        ConsentManager::ResetForTests();
        Start(c.Country);
        EXPECT_EQ(ProviderName(), c.Provider);
        EXPECT_EQ(ConsentManager::TargetedAds()->IsConsentGiven(), c.GivenAtOnce);
        // An opt-in country has no entry until the player answers, so DE has none here while US
        // already holds a 1.
        EXPECT_EQ(Has("targeted_ads"), c.GivenAtOnce);
        if (c.GivenAtOnce) {
            EXPECT_EQ(Int("targeted_ads"), 1);
        }
        EXPECT_FALSE(ConsentManager::AreTermsAccepted());
        EXPECT_EQ(ConsentManager::IsOptInUser(), std::string(c.Provider) == "OptInConsentProvider");
    }
    EXPECT_TRUE(SentConsent().empty());  // the automatic consent sends nothing
}

TEST_F(ConsentManagerTest, ProviderChoiceAndAutomaticConsentAreLogged) {
    LogCapture capture;
    Start("US");
    auto logs = capture.Take();
    EXPECT_TRUE(Logged(logs, "Created consent provider: OptOutConsentProvider"));
    EXPECT_TRUE(Logged(logs, "OptOutConsentProvider: Consent Given"));
    ConsentManager::ResetForTests();
    prefs->DeleteAll();
    Start("JP");
    EXPECT_TRUE(Logged(capture.Take(), "Using default consent provider"));
}

TEST_F(ConsentManagerTest, OptInTermsOnlyStoresTheRefusalAndAlaterStartAbroadKeepsIt) {
    Start("DE");
    int accepted = 0;
    ConsentManager::OnTermsAccepted().Subscribe([&] { ++accepted; });
    ConsentManager::AcceptTermsOnly();
    EXPECT_EQ(accepted, 1);
    // A first decision goes out as qv_targeted_ads; a later change, as at the end of this test,
    // carries the name qv_targeted_ads_settings.
    EXPECT_EQ(SentConsent(), std::vector<std::string>{"qv_targeted_ads no_consent"});
    EXPECT_EQ(Int("consent3_terms"), 1);
    // A refusal is a stored 0 and not a missing entry, which would mean undecided, so the presence
    // is checked before the number.
    ASSERT_TRUE(Has("targeted_ads"));
    EXPECT_EQ(Int("targeted_ads"), 0);

    // Travelling to a country with automatic consent does not overrule the stored refusal.
    for (const char* country : {"JP", "US", "DE"}) {
        SCOPED_TRACE(country);
        Restart(country);
        EXPECT_TRUE(ConsentManager::AreTermsAccepted());
        EXPECT_FALSE(ConsentManager::TargetedAds()->IsConsentGiven());
        EXPECT_EQ(Int("targeted_ads"), 0);
    }
    // Not a first launch any more, so start-up subscribed the settings analytics.
    ConsentManager::TargetedAds()->GiveConsent();
    EXPECT_EQ(SentConsent(), std::vector<std::string>{"qv_targeted_ads_settings consent"});
    EXPECT_EQ(Int("targeted_ads"), 1);
}

TEST_F(ConsentManagerTest, AcceptingBothGivesTargetedAdsBeforeTermsAcceptedIsRaised) {
    Start("FR");
    std::vector<std::string> order;
    ConsentManager::TargetedAds()->OnConsentGiven().Subscribe([&] { order.push_back("targeted ads given"); });
    ConsentManager::OnTermsAccepted().Subscribe([&] {
        // The consent is read while the event is being raised, so the recorded text shows whether
        // targeted ads were settled by then and not just at the end.
        order.push_back(ConsentManager::TargetedAds()->IsConsentGiven() ? "terms, ads already given"
                                                                        : "terms");
    });
    ConsentManager::AcceptTermsAndTargetedAds();
    EXPECT_EQ(order, (std::vector<std::string>{"targeted ads given", "terms, ads already given"}));
    EXPECT_EQ(SentConsent(), std::vector<std::string>{"qv_targeted_ads consent"});
    EXPECT_EQ(Int("consent3_terms"), 1);
    EXPECT_EQ(Int("targeted_ads"), 1);

    // A second answer is not a first decision and raises nothing new.
    ClearSentConsent();
    ConsentManager::AcceptTermsAndTargetedAds();
    EXPECT_TRUE(SentConsent().empty());
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(ConsentManagerTest, UnitedStatesWithdrawalIsStoredReportedOnceAndHonouredLater) {
    Start("US");
    ConsentManager::AcceptTermsAndTargetedAds();
    EXPECT_EQ(SentConsent(), std::vector<std::string>{"qv_targeted_ads consent"});
    ConsentManager::TargetedAds()->WithdrawConsent();
    EXPECT_EQ(Int("targeted_ads"), 0);

    Restart("US");
    // A first start in the US gives consent by itself; the stored 0 keeps this one from doing so.
    EXPECT_FALSE(ConsentManager::TargetedAds()->IsConsentGiven());
    // Start-up and a repeated acceptance both subscribe: a change is still reported once.
    ConsentManager::AcceptTermsOnly();
    ConsentManager::TargetedAds()->GiveConsent();
    ConsentManager::TargetedAds()->WithdrawConsent();
    // One give and one withdrawal make two events. Reporting through two subscriptions would have
    // made four.
    EXPECT_EQ(SentConsent(), (std::vector<std::string>{"qv_targeted_ads_settings consent",
                                                         "qv_targeted_ads_settings no_consent"}));
}

TEST_F(ConsentManagerTest, EveryAnswerIsOnDiskAsSoonAsItIsGiven) {
    Start("FR");
    ConsentManager::AcceptTermsOnly();
    // The fixture does not save the store on this path, so whatever the new store reads was
    // written by the answer itself. With Restart() the test would pass even if answers stayed in
    // memory until a later save.
    RestartAfterKill("FR");
    EXPECT_TRUE(ConsentManager::Terms().IsDataInitialized());
    EXPECT_TRUE(ConsentManager::Terms().IsConsentGiven());
    EXPECT_TRUE(ConsentManager::TargetedAds()->IsDataInitialized()) << "the refusal is kept too";
    EXPECT_FALSE(ConsentManager::TargetedAds()->IsConsentGiven());

    ConsentManager::AcceptTermsAndTargetedAds();
    RestartAfterKill("FR");
    EXPECT_TRUE(ConsentManager::TargetedAds()->IsConsentGiven());

    Restart("US");
    ConsentManager::TargetedAds()->WithdrawConsent();
    RestartAfterKill("US");
    EXPECT_FALSE(ConsentManager::TargetedAds()->IsConsentGiven());
    EXPECT_TRUE(ConsentManager::Terms().IsConsentGiven());
}

TEST_F(ConsentManagerTest, GivingTwiceOrWithdrawingWhatIsNotGivenDoesNothing) {
    Start("DE");
    auto ads = ConsentManager::TargetedAds();
    int given = 0, withdrawn = 0;
    ads->OnConsentGiven().Subscribe([&] { ++given; });
    ads->OnConsentWithdrawn().Subscribe([&] { ++withdrawn; });
    ads->WithdrawConsent();
    // Withdrawing before any answer stores nothing, so the question stays open instead of turning
    // into a stored refusal.
    EXPECT_FALSE(Has("targeted_ads"));
    LogCapture capture;
    ads->GiveConsent();
    ads->GiveConsent();
    EXPECT_EQ(given, 1);
    EXPECT_EQ(capture.Take().size(), 1u);
    ads->WithdrawConsent();
    ads->WithdrawConsent();
    EXPECT_EQ(withdrawn, 1);
}

TEST_F(ConsentManagerTest, OlderTermsAreMigratedOnce) {
    // The older entry is in place before Start(), where the migration runs. Its presence is
    // enough: this text is no number and no record, yet the terms count as accepted.
    Save("terms", "anything");
    LogCapture capture;
    Start("DE");
    EXPECT_TRUE(ConsentManager::AreTermsAccepted());
    EXPECT_EQ(Int("consent3_terms"), 1);
    EXPECT_FALSE(Has("terms"));
    EXPECT_TRUE(Logged(capture.Take(), "TermsConsentProvider data migrated. Old value: True"));

    Save("terms", "again");  // a stray older entry is not read once the new one exists
    Restart("DE");
    EXPECT_TRUE(Has("terms"));
    EXPECT_TRUE(ConsentManager::AreTermsAccepted());
}

TEST_F(ConsentManagerTest, OlderTargetedAdsEntriesAreMigrated) {
    struct Case {
        const char* Name;
        std::vector<std::pair<const char*, const char*>> Stored;  // key, text
        bool Given;
        std::vector<const char*> Left;
    };
    // A ccpa record outranks gdpr, which then stays in the store: refused ccpa beside gdpr gives a
    // refusal and leaves gdpr. Of two records, one consent is enough. Alone, gdpr means consent
    // even with the text x, and an empty record means refusal.
    const Case cases[] = {
        {"ccpa refused beside gdpr", {{"ccpa", R"({"ConsentGiven":false})"}, {"gdpr", "1"}}, false, {"gdpr"}},
        {"gdpr alone", {{"gdpr", "x"}}, true, {}},
        {"default record given", {{"DefaultConsentProvider", R"({"ConsentGiven":true})"}}, true, {}},
        {"either record given",
         {{"ccpa", R"({"ConsentGiven":false})"}, {"DefaultConsentProvider", R"({"ConsentGiven":true})"}},
         true,
         {}},
        {"empty record", {{"ccpa", ""}}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        prefs->DeleteAll();
        ConsentManager::ResetForTests();
        for (auto [key, text] : c.Stored) Save(key, text);
        LogCapture capture;
        Start("US");  // the automatic consent does not overrule a migrated answer
        EXPECT_EQ(ConsentManager::TargetedAds()->IsConsentGiven(), c.Given);
        EXPECT_EQ(Int("targeted_ads"), c.Given ? 1 : 0);
        EXPECT_TRUE(Logged(capture.Take(), std::string("OptOutConsentProvider data migrated. Old value: ") +
                                               (c.Given ? "True" : "False")));
        for (const char* key : {"ccpa", "DefaultConsentProvider", "gdpr"}) {
            bool left = std::find_if(c.Left.begin(), c.Left.end(),
                                     [&](const char* k) { return std::string(k) == key; }) != c.Left.end();
            EXPECT_EQ(Has(key), left) << key;
        }
        // The migration ran once: the next start reads the new entry.
        Restart("US");
        EXPECT_EQ(ConsentManager::TargetedAds()->IsConsentGiven(), c.Given);
    }
}

TEST_F(ConsentManagerTest, AnUnreadableOlderRecordIsSkippedAndKept) {
    // Unlike the empty record above, which migrates as a refusal, text that cannot be parsed gives
    // no answer, so the automatic consent of the US applies.
    Save("ccpa", "{not json");
    Start("US");
    EXPECT_TRUE(Has("ccpa"));
    EXPECT_TRUE(ConsentManager::TargetedAds()->IsConsentGiven());  // nothing migrated: a plain first launch
}
