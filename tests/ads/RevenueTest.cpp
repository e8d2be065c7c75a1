// Paid ad events as revenue: the per-event reports and the on-device aggregate with its summary.

#include <limits>
#include <stdexcept>

#include "AdUnitsFixture.h"
#include "LogSearch.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/UnitSteps.h"
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsAggregator.h"

using Tarrow::DataCache;
using Tarrow::Modules::Advertisement::Revenue::IPaidEventsAggregator;
using Tarrow::Modules::Advertisement::Revenue::PaidEventsAggregator;

namespace {

// A paid event is followed through two stages. The sender turns it into Firebase and AppsFlyer
// calls and hands dollar amounts to an aggregator; the aggregator adds them up in the data cache
// and, once the threshold is reached, sends one summary and removes its record. Sender tests put a
// recording aggregator behind it, while the aggregate tests run the real component over a fake
// remote config. SDK calls are read back as text, with "#" before whole numbers and "~" before
// fractional ones.
const std::string kAdapter = "com.google.ads.mediation.admob.AdMobAdapter";

// Remembers what reached it; throws when asked to.
class RecordingAggregator : public IPaidEventsAggregator {
public:
    // The event is noted before the exception, so a test can tell an aggregator that failed from
    // one that was never reached.
    void AggregateEvent(std::int64_t valueMicros, const std::string& adType, const std::string& adapter) override {
        events.push_back(std::to_string(valueMicros) + " " + adType + " " + adapter);
        if (fail) throw std::runtime_error("aggregate failed");
    }
    std::vector<std::string> events;
    bool fail = false;
};

class RevenueTest : public AdUnitsFixture {
protected:
    // The sender receives a function that returns the aggregator. Nothing here owns the pointer,
    // so the aggregator has to live as long as the sender is used.
    std::shared_ptr<Sender> SenderOver(IPaidEventsAggregator* aggregator) {
        return std::make_shared<Sender>([aggregator] { return aggregator; });
    }
    // The remote config is made ready before Initialize, so the threshold already applies when the
    // first event arrives. With no params only the fetch is marked as done and the built-in
    // defaults hold. The component belongs to a world object, so the returned reference ends when
    // that object is destroyed.
    PaidEventsAggregator& MakeAggregator(const std::string& params = "") {
        if (!params.empty()) remote.Initialize(Fake::Data{{"ad_revenue_params", params}});
        else remote.SetInitialFetchDone(true);
        auto& aggregator = world->CreateObject("PaidEventsAggregator").AddComponent<PaidEventsAggregator>();
        aggregator.Initialize(&remote);
        return aggregator;
    }
    // Reads the record from the cache and not from the component, so it shows what a restart would
    // find. It is empty when no record is stored.
    static std::optional<PaidEventsAggregator::PaidData> Stored() {
        return DataCache::LoadData<PaidEventsAggregator::PaidData>("ad_revenue_agg");
    }

    using Fake = Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake;
};

}  // namespace

TEST_F(RevenueTest, OnePaidEventReachesFirebaseTwiceAppsFlyerAndTheAggregatorInOrder) {
    RecordingAggregator aggregator;
    profile->AppVersion = "2.3.4";
    const int all = Hub().SumOfAdsImpressions();
    SenderOver(&aggregator)->SendLtvEvent(250, "USD", "interstitial", "inter-id", kAdapter, 7);
    // Both Firebase events share these parameters. The value is in currency units: 250 micros
    // divided by 1,000,000 gives 0.00025, while "valuemicros" keeps the whole number.
    const std::string common = " ad_platform AdMob ad_unit_name inter-id ad_format interstitial ad_source " +
                               kAdapter + " value ~0.00025";
    // "count" is the sum of impressions over the ad kinds, and "count_type" is the 7 passed in by
    // the caller.
    EXPECT_EQ(FirebaseEvents("ad_revenue"),
              std::vector<std::string>{"ad_revenue valuemicros #250 currency USD adunitid inter-id network " + kAdapter +
                                       " type interstitial count #" + std::to_string(all) +
                                       " count_type #7 version 2.3.4" + common});
    EXPECT_EQ(FirebaseEvents("ad_impression_revenue"),
              std::vector<std::string>{"ad_impression_revenue" + common + " currency USD"});
    EXPECT_EQ(SdkCalls("appsflyer_adrevenue", "logAdRevenue"),
              std::vector<std::string>{kAdapter + " #1 ~0.00025 USD ad_type interstitial ad_unit inter-id country US "
                                                  "ecpm_payload encrypt placement "});
    EXPECT_EQ(aggregator.events, std::vector<std::string>{"250 interstitial " + kAdapter});
    // The two Firebase events enclose the AppsFlyer call, so the second one is sent last.
    EXPECT_TRUE(Platform::Sdk::SdkRecorder::Instance().ContainsInOrder(
        {{"firebase_analytics", "LogEvent"}, {"appsflyer_adrevenue", "logAdRevenue"}, {"firebase_analytics", "LogEvent"}}));
}

// The sinks are called one after another, each with its own guard. AppsFlyer fails first and the
// aggregator next, yet the closing Firebase event still goes out. The two errors are those two
// failures.
TEST_F(RevenueTest, AFailingSinkIsLoggedAndTheOthersStillGetTheEvent) {
    RecordingAggregator aggregator;
    aggregator.fail = true;
    Platform::Sdk::AppsFlyerAdRevenue::Instance().Script("logAdRevenue", {.Throw = true});
    SenderOver(&aggregator)->SendLtvEvent(250, "USD", "banner", "footer-id", kAdapter, 1);
    EXPECT_EQ(aggregator.events.size(), 1u) << "reached after AppsFlyer failed";
    EXPECT_EQ(FirebaseEvents("ad_impression_revenue").size(), 1u) << "sent after the aggregator failed";
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(RevenueTest, AFailingFirebaseStillLetsTheUnitRaiseTheHubsPaidEvent) {
    RecordingAggregator aggregator;
    auto sender = SenderOver(&aggregator);
    // Scripted for the method and not for one event, so both Firebase events of this payment fail.
    Platform::Sdk::FirebaseAnalytics::Instance().Script("LogEvent", {.Throw = true});
    int hubEvents = 0;
    Tarrow::Event<Tarrow::QVAdType, std::int64_t, const std::string&, const std::string&>::Listener listener(
        [&](Tarrow::QVAdType, std::int64_t, const std::string&, const std::string&) { ++hubEvents; });
    Hub().OnAdPaidEvent.Subscribe(listener);
    // Goes through the unit's reporting step, since that is what continues to the hub after the
    // sender is done. An exception that escaped the sender would stop it before the hub's event.
    Tarrow::Modules::Advertisement::Mediation::Implementation::Units::UnitSteps::ReportPaid(
        sender.get(), 250, "USD", "interstitial", "inter-id", kAdapter, 1, Tarrow::QVAdType::Interstitial);
    Hub().OnAdPaidEvent.Unsubscribe(listener);
    EXPECT_EQ(hubEvents, 1);
    EXPECT_EQ(aggregator.events.size(), 1u);
    EXPECT_EQ(SdkCalls("appsflyer_adrevenue", "logAdRevenue").size(), 1u);
    EXPECT_EQ(log.Errors().size(), 2u) << "both Firebase events logged as failed";
}

TEST_F(RevenueTest, OnlyUsDollarsJoinTheAggregateAndOtherCurrenciesAreStillSentPerEvent) {
    RecordingAggregator aggregator;
    auto sender = SenderOver(&aggregator);
    // The aggregate adds micros without converting them, so 900 micros of euros would be counted
    // as dollars. The event is left out with a warning, but the per-event reports carry it with
    // its own currency.
    sender->SendLtvEvent(900, "EUR", "rewarded_video", "rewarded-id", kAdapter, 2);
    EXPECT_TRUE(aggregator.events.empty());
    EXPECT_TRUE(Logged(log, Platform::LogLevel::Warning, "\"EUR\" left out of the aggregate"));
    ASSERT_EQ(FirebaseEvents("ad_revenue").size(), 1u);
    EXPECT_NE(FirebaseEvents("ad_revenue")[0].find("currency EUR"), std::string::npos);
    EXPECT_NE(FirebaseEvents("ad_impression_revenue")[0].find("currency EUR"), std::string::npos);
    // Without an aggregator the event is still reported.
    Sender(nullptr).SendLtvEvent(1, "USD", "banner", "footer-id", kAdapter, 1);
    // One from the euro event and one from the sender that has no aggregator.
    EXPECT_EQ(FirebaseEvents("ad_revenue").size(), 2u);
}

TEST_F(RevenueTest, TheAggregateSendsItsSummaryWhenTheTotalReachesTheThreshold) {
    struct Case {
        const char* What;
        std::string Params;  // "ad_revenue_params"; empty: none
        // An adapter class is shortened to the part after its last dot. A name without dots stays
        // whole, and an empty one is counted as "unknown".
        std::vector<std::pair<std::int64_t, std::string>> Events;  // micros, adapter class
        std::vector<std::string> Summaries;
        std::int64_t StoredTotal;  // 0: the key is gone
    };
    // The default threshold is the float 0.1 widened to double, slightly more than 0.1, which
    // gives about 100000.0015 micros. A total of 100000 is therefore still below it and 100001
    // reaches it. With threshold 0 the sums start again after each summary, so the second one
    // reports 7 and not 12.
    const std::vector<Case> cases{
        {"100000 stays below the default 100000.0015",
         "",
         {{60000, kAdapter}, {40000, kAdapter}},
         {},
         100000},
        {"one more micro sends 100001",
         "",
         {{60000, kAdapter}, {40000, kAdapter}, {1, kAdapter}},
         {"ad_revenue_agg valuemicros #100001 banner #100001 AdMobAdapter #100001"},
         0},
        {"threshold 0 sends each event",
         R"({"Threshold":0})",
         {{5, "Unity"}, {7, ""}},
         {"ad_revenue_agg valuemicros #5 banner #5 Unity #5", "ad_revenue_agg valuemicros #7 banner #7 unknown #7"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // The record outlives the component, so without this a case would start from the previous
        // case's sums.
        DataCache::RemoveData("ad_revenue_agg");
        Platform::Sdk::SdkRecorder::Instance().Clear();
        auto& aggregator = MakeAggregator(c.Params);
        for (const auto& [micros, adapter] : c.Events) aggregator.AggregateEvent(micros, "banner", adapter);
        EXPECT_EQ(FirebaseEvents("ad_revenue_agg"), c.Summaries);
        EXPECT_EQ(DataCache::HasData("ad_revenue_agg"), c.StoredTotal != 0);
        if (c.StoredTotal) {
            EXPECT_EQ(Stored()->TotalMicros, c.StoredTotal);
        }
        // Ends this case's component before the next case makes its own over the same record.
        world->Destroy(aggregator.Owner());
    }
}

TEST_F(RevenueTest, TheSumsSurviveARestartAndAreSplitByTypeAndNetwork) {
    auto& first = MakeAggregator();
    first.AggregateEvent(30000, "banner", kAdapter);
    first.AggregateEvent(20000, "interstitial", "com.applovin.mediation.ApplovinAdapter");
    world->Destroy(first.Owner());
    Frame();
    auto& second = MakeAggregator();
    // The second component starts from the stored 30000 + 20000. The next 50001 brings the total
    // to 100001, and the banner share becomes 30000 + 50001 = 80001.
    EXPECT_EQ(second.Data().TotalMicros, 50000);
    second.AggregateEvent(50001, "banner", kAdapter);
    EXPECT_EQ(FirebaseEvents("ad_revenue_agg"),
              std::vector<std::string>{"ad_revenue_agg valuemicros #100001 banner #80001 interstitial #20000 "
                                       "AdMobAdapter #80001 ApplovinAdapter #20000"});
    // After the summary the next event's record is stored and listed again.
    EXPECT_FALSE(DataCache::GetIdsList()->Contains("ad_revenue_agg"));
    second.AggregateEvent(3, "banner", kAdapter);
    EXPECT_EQ(Stored()->TotalMicros, 3);
    EXPECT_TRUE(DataCache::GetIdsList()->Contains("ad_revenue_agg"));
}

TEST_F(RevenueTest, QuittingSendsWhatThereIsAndAPurchaseFollowsWithTheSwitch) {
    // Threshold 1 means one dollar, or 1,000,000 micros, so the 5 micros below cannot trigger a
    // summary by themselves.
    auto& aggregator = MakeAggregator(R"({"Threshold":1,"ShouldSendToFacebookAsIap":true})");
    EXPECT_FALSE(aggregator.EvaluateAndSendEvent(true)) << "a forced send with nothing summed sends nothing";
    aggregator.AggregateEvent(5, "medium_rect", kAdapter);
    // A phone may end an app in the background without a quit event, but here the background event
    // alone must leave the sum stored.
    world->PostAppEvent(Engine::AppEvent::Minimized);
    Frame();
    EXPECT_TRUE(FirebaseEvents("ad_revenue_agg").empty()) << "going to the background sends only on iOS";
    world->Quit();
    Frame();
    EXPECT_EQ(FirebaseEvents("ad_revenue_agg"),
              std::vector<std::string>{"ad_revenue_agg valuemicros #5 medium_rect #5 AdMobAdapter #5"});
    // The purchase is given in dollars: 5 micros are 0.000005.
    EXPECT_EQ(SdkCalls("facebook", "LogPurchase"), std::vector<std::string>{"~5e-06 USD source aggregated_ad_revenue"});
    // The record goes with the summary, or the same 5 micros would be sent again after the next
    // start.
    EXPECT_FALSE(DataCache::HasData("ad_revenue_agg"));
}

TEST_F(RevenueTest, TheThresholdIsReadWhenTheFirstFetchEndsAndLogged) {
    auto& aggregator = world->CreateObject("PaidEventsAggregator").AddComponent<PaidEventsAggregator>();
    // Initialized before any config has arrived, so the threshold must come from the event raised
    // at the end of the fetch and not from this call.
    aggregator.Initialize(&remote);
    log.Take();
    remote.Initialize(Fake::Data{{"ad_revenue_params", R"({"Threshold":0.25})"}});
    // 0.25 is exact as a float, so the product is exactly 250000 and the logged number needs no
    // rounding.
    EXPECT_DOUBLE_EQ(aggregator.ThresholdInMicrodollars(), static_cast<double>(0.25f) * 1000000.0);
    std::vector<std::string> lines;
    for (const auto& entry : log.Take())
        if (entry.Message.find("updated threshold") != std::string::npos) lines.push_back(entry.Message);
    EXPECT_EQ(lines, std::vector<std::string>{"PaidEventsAggregator updated threshold to $.25 or micro$250000"});
    remote.Initialize(Fake::Data{{"ad_revenue_params", R"({"Threshold":0})"}});
    EXPECT_EQ(aggregator.ThresholdInMicrodollars(), 0) << "every config-ready event applies it";
}

TEST_F(RevenueTest, BadStoredOrRemoteValuesAreLoggedAndTheDefaultsStay) {
    auto& storage = DataCache::Storage();
    // Planted before the component exists, because the record is read when it is set up.
    storage.SetString("ad_revenue_agg", "not base64 {");
    auto& aggregator = MakeAggregator(R"({"Threshold":"lots"})");
    EXPECT_EQ(aggregator.Data().TotalMicros, 0);
    // The unreadable text is moved aside under its own key, so it stays available while the
    // original key can be used again.
    EXPECT_EQ(storage.GetString("ad_revenue_agg_corrupt"), "not base64 {");
    EXPECT_DOUBLE_EQ(aggregator.ThresholdInMicrodollars(), static_cast<double>(0.1f) * 1000000.0);
    const auto errors = log.Errors();
    // The stored record is read before the remote value, which fixes the order of the two errors.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("ad_revenue_agg_corrupt"), std::string::npos);
    EXPECT_NE(errors[1].find("ad_revenue_params"), std::string::npos);
    aggregator.AggregateEvent(10, "banner", kAdapter);
    EXPECT_EQ(Stored()->TotalMicros, 10) << "a new record replaces the unreadable one";

    // Sums at the limit stay there instead of wrapping.
    aggregator.AggregateEvent(std::numeric_limits<std::int64_t>::max(), "banner", kAdapter);
    const auto summaries = FirebaseEvents("ad_revenue_agg");
    ASSERT_EQ(summaries.size(), 1u);
    // Only the beginning is compared: total and banner share both have to stand at the limit.
    EXPECT_EQ(summaries[0].rfind("ad_revenue_agg valuemicros #9223372036854775807 banner #9223372036854775807", 0), 0u)
        << summaries[0];
}
