// The data cloud over the device-local provider and the real preference store, on a manual clock.
#include <gmock/gmock.h>

#include "StoreFixture.h"
#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/DataCloud/LocalCloud.h"
#include "MockDataCloud.h"
#include "platform/Base64.h"
#include "platform/android/DesktopAndroid.h"

namespace {

using namespace Tarrow::Modules::DataCloud;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Ids = std::vector<std::string>;

// A provider whose account and data events a test raises.
class ScriptedCloud : public LocalCloud {
public:
    // Listeners go into the events below instead of the base class, so a test can raise an account
    // or data change at a chosen moment. Storage still comes from LocalCloud.
    void SubscribeAccountChanged(AccountListener listener) override { account.Subscribe(std::move(listener)); }
    void SubscribeDataUpdated(IdsListener listener) override { data.Subscribe(std::move(listener)); }
    bool IsAvailable() const override { return available; }
    bool available = true;
    Tarrow::Event<AccountStatus> account;
    Tarrow::Event<const std::vector<std::string>&> data;
};

class DataCloudTest : public StoreFixture {
protected:
    // Advances the clock in small steps instead of one jump, so timers see a run of ordinary
    // frames: 10 frames at the default step make one second.
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    // The module comes without a provider until Initialize is called, and some tests rely on that
    // state or pass in a provider of their own.
    DataCloud& Cloud() {
        DataCloud* cloud = DataCloud::CreateInstance();
        return *cloud;
    }
    DataCloud& Started() {
        DataCloud& cloud = Cloud();
        cloud.Initialize();
        return cloud;
    }
    std::string Raw(const std::string& key) { return Prefs().GetString(key); }
    // Builds the expected record text by hand, in the member order of the stored form. Nothing is
    // escaped, so use it only with texts free of quotes and backslashes.
    static std::string Json(const DataCloud::DataInfo& info) {
        return R"({"Id":")" + info.Id + R"(","Data":")" + info.Data + R"(","Revision":)" +
               std::to_string(info.Revision) + "}";
    }
    static std::vector<int> Revisions(const std::vector<DataCloud::DataInfo>& list) {
        std::vector<int> revisions;
        for (const auto& entry : list) revisions.push_back(entry.Revision);
        return revisions;
    }
    // Puts a record into the provider as the data cloud would have pushed it.
    void PutRemote(ICloudProvider& provider, const DataCloud::DataInfo& info) {
        // The record is encoded here and the provider's store encodes it again, which gives the
        // same double Base64 as a real push.
        provider.SetData(info.Id, Tarrow::DataCacheLite::SerializeAndEncode(info));
    }

    // Stands in for the device's system log, from which the tests read what the module wrote.
    Platform::Android::DesktopAndroid android{
        std::make_shared<Platform::DeviceProfile>(Platform::DeviceProfile::Default())};
};

TEST_F(DataCloudTest, RevisionsCountLocalChangesAndTheLatestIsReadBeforeAnySync) {
    DataCloud& cloud = Cloud();
    EXPECT_EQ(cloud.LoadString("rec"), std::nullopt);
    EXPECT_FALSE(cloud.IsCloudAvailable()) << "no provider before Initialize";
    cloud.SaveString("rec", "A");
    // Saving the value that is already the latest adds no revision. The four saves A, A, B, A
    // therefore queue revisions 0, 1 and 2: going back to A after B is a change like any other.
    cloud.SaveString("rec", "A");
    EXPECT_EQ(cloud.LoadString("rec"), "A");
    cloud.SaveString("rec", "B");
    cloud.SaveString("rec", "A");
    EXPECT_THAT(Revisions(cloud.Cache().SendToCloudQueue), ElementsAre(0, 1, 2));
    // Reads come from the newest queued revision, so a local change is visible before it has been
    // pushed.
    EXPECT_EQ(cloud.LoadString("rec"), "A");
    cloud.Sync();
    EXPECT_EQ(cloud.Cache().SendToCloudQueue.size(), 3u) << "no provider: nothing is pushed";
}

TEST_F(DataCloudTest, ASyncPushesTheNewestRevisionInTheStoredForms) {
    DataCloud& cloud = Started();
    Frames(1);
    cloud.SaveString("rec", "old");
    cloud.SaveString("rec", "new");
    cloud.SaveString("other", "x");
    cloud.Sync();
    // Of the two revisions of "rec" only revision 1 is pushed, but the older one leaves the queue
    // too. The cloud content then holds one record for each id.
    EXPECT_TRUE(cloud.Cache().SendToCloudQueue.empty());
    ASSERT_EQ(cloud.Cache().CloudContent.size(), 2u);
    EXPECT_EQ(cloud.Cache().CloudContent[0].Data, "new");
    EXPECT_EQ(cloud.Cache().CloudContent[0].Revision, 1);

    const std::string record = Json({"rec", "new", 1});
    // The module encodes the record and the provider's store encodes the result again. The id list
    // and the module's cache below are encoded once.
    EXPECT_EQ(Raw("rec"), Platform::Base64::Encode(Platform::Base64::Encode(record))) << "Base64 of Base64";
    EXPECT_EQ(Raw("local-cloud"), Platform::Base64::Encode(R"({"Ids":["rec","other"]})"));
    EXPECT_EQ(Raw("data-cloud-cache"),
              Platform::Base64::Encode(R"({"CloudContent":[)" + record + "," + Json({"other", "x", 0}) +
                                       R"(],"SendToCloudQueue":[]})"));
    EXPECT_THAT(android.SystemLog(), ::testing::Contains("i/Sync"));

    // The next run reads what this one wrote.
    EndWorld();
    Restart();
    StartWorld();
    DataCloud& again = Started();
    EXPECT_EQ(again.LoadString("rec"), "new");
    EXPECT_THAT(again.GetAllIds(), ElementsAre("rec", "other"));
}

TEST_F(DataCloudTest, TheCleanUpKeepsEachIdsNewestQueuedRevisionEvery120Seconds) {
    // An unavailable provider: nothing is pushed, so the queue waits for the clean-up.
    auto provider = std::make_unique<ScriptedCloud>();
    // Set before the provider is moved into the module, since the local pointer is empty
    // afterwards.
    provider->available = false;
    DataCloud& cloud = Cloud();
    cloud.Initialize(std::move(provider));
    Frames(1);
    cloud.SaveString("a", "3");
    cloud.SaveString("a", "4");
    cloud.SaveString("b", "2");
    // With the frame above, these 1190 steps of 0.1 s bring the clock to about 119 s, just short
    // of the interval. The 20 frames after the check carry it past 120 s.
    Frames(1190, 0.1);
    EXPECT_EQ(cloud.Cache().SendToCloudQueue.size(), 3u) << "not yet at 119 s";
    Frames(20, 0.1);
    ASSERT_EQ(cloud.Cache().SendToCloudQueue.size(), 2u);
    // For "a" the later revision with "4" stays and the one with "3" goes. "b" had a single
    // revision and keeps it, and the order of the ids is unchanged.
    EXPECT_EQ(cloud.Cache().SendToCloudQueue[0].Data, "4");
    EXPECT_EQ(cloud.Cache().SendToCloudQueue[1].Data, "2");
}

TEST_F(DataCloudTest, PullsAdoptNewerRevisionsAddNewIdsAndIgnoreTheRest) {
    DataCloud& cloud = Started();
    Frames(1);
    cloud.SaveString("rec", "mine");
    cloud.Sync();
    std::vector<Ids> updates;
    cloud.SubscribeDataUpdated(ICloudProvider::IdsListener([&](const Ids& ids) { updates.push_back(ids); }));

    cloud.Sync();
    EXPECT_TRUE(updates.empty()) << "the same revision changes nothing";

    // Revision 5 beats the local 0 and is adopted, "fresh" is unknown locally and is added, and
    // the entry that can't be decoded is logged and passed over without stopping the pull.
    PutRemote(*cloud.Cloud(), {"rec", "theirs", 5});
    PutRemote(*cloud.Cloud(), {"fresh", "hello", 0});
    cloud.Cloud()->SetData("broken", "%%% not base64");
    cloud.SaveString("rec", "queued");  // revision 1, below the provider's 5: dropped
    cloud.Sync();
    // One pull raises one update that names all changed ids, and the unreadable id isn't among
    // them.
    EXPECT_THAT(updates, ElementsAre(Ids{"rec", "fresh"}));
    EXPECT_EQ(cloud.LoadString("rec"), "theirs");
    EXPECT_EQ(cloud.LoadString("fresh"), "hello");
    EXPECT_TRUE(cloud.Cache().SendToCloudQueue.empty());
    const auto lines = android.SystemLog();
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr("i/Can't parse data of the id broken - Error: ")));
    EXPECT_THAT(lines, ::testing::Contains("i/Update Current Item"));
    EXPECT_THAT(lines, ::testing::Contains("i/Set New Item"));
    EXPECT_THAT(lines, ::testing::Contains("i/Remote id fresh, revision 0")) << "without the record's text";
}

TEST_F(DataCloudTest, AHandlerThatSavesAndSyncsFromInsideThePullSettles) {
    DataCloud& cloud = Started();
    Frames(1);
    PutRemote(*cloud.Cloud(), {"inv", "remote", 3});
    int calls = 0;
    // The handler runs while the outer sync is still under way. Its save makes revision 4 on top
    // of the adopted 3, and its own sync pushes it.
    cloud.SubscribeDataUpdated(ICloudProvider::IdsListener([&](const Ids&) {
        ++calls;
        cloud.SaveString("inv", cloud.LoadString("inv").value_or("") + "+merged");
        cloud.Sync();
    }));
    cloud.Sync();
    // The handler's own push must not come back as a remote update, or the handler would append
    // and sync again without end.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cloud.LoadString("inv"), "remote+merged");
    EXPECT_TRUE(cloud.Cache().SendToCloudQueue.empty());
    EXPECT_EQ(Raw("inv"), Platform::Base64::Encode(Platform::Base64::Encode(Json({"inv", "remote+merged", 4}))));
}

TEST_F(DataCloudTest, AccountChangesEmptyTheCacheAndSyncWhereTheyShould) {
    DataCloud& cloud = Cloud();
    cloud.Initialize(std::make_unique<ScriptedCloud>());
    // The module owns the provider after the move, so the test reaches it through Cloud(). The
    // cast holds because a ScriptedCloud was passed in just above.
    auto& provider = static_cast<ScriptedCloud&>(*cloud.Cloud());
    Frames(1);
    std::vector<AccountStatus> statuses;
    cloud.SubscribeAccountStatusChanged(
        ICloudProvider::AccountListener([&](AccountStatus s) { statuses.push_back(s); }));

    cloud.SaveString("rec", "A");
    // Logging out drops the unsent change along with the cached content and stores the emptied
    // cache, so the next account doesn't inherit it.
    provider.account.Raise(AccountStatus::LoggedOut);
    EXPECT_TRUE(cloud.Cache().CloudContent.empty());
    EXPECT_TRUE(cloud.Cache().SendToCloudQueue.empty());
    EXPECT_FALSE(Prefs().HasKey("rec")) << "no sync";
    EXPECT_EQ(Raw("data-cloud-cache"), Platform::Base64::Encode(R"({"CloudContent":[],"SendToCloudQueue":[]})"));

    // Placed in the provider before the event, so the value can only arrive through the sync that
    // the account change starts.
    PutRemote(provider, {"rec", "server", 2});
    provider.account.Raise(AccountStatus::LoggedInAnotherAccount);
    EXPECT_EQ(cloud.LoadString("rec"), "server") << "emptied, then synced";
    provider.account.Raise(AccountStatus::Unknown);
    EXPECT_THAT(statuses, ElementsAre(AccountStatus::LoggedOut, AccountStatus::LoggedInAnotherAccount,
                                      AccountStatus::Unknown));

    provider.data.Raise(Ids{"rec"});
    EXPECT_EQ(cloud.LoadString("rec"), "server");
}

TEST_F(DataCloudTest, DeleteForgetsTheIdEverywhere) {
    DataCloud& cloud = Started();
    Frames(1);
    cloud.SaveString("rec", "A");
    cloud.Sync();
    // Leaves revision 0 in the cloud content and revision 1 in the queue, so the deletion has to
    // clear both as well as the provider's entry and its id list.
    cloud.SaveString("rec", "B");
    cloud.DeleteData("rec");
    EXPECT_EQ(cloud.LoadString("rec"), std::nullopt);
    EXPECT_FALSE(Prefs().HasKey("rec"));
    EXPECT_EQ(Raw("local-cloud"), Platform::Base64::Encode(R"({"Ids":[]})"));
    EXPECT_TRUE(cloud.GetAllIds().empty());
}

TEST_F(DataCloudTest, UnreadableCachesAreKeptAsideAndStartEmpty) {
    // The two caches are damaged in different ways: one isn't Base64 at all, the other decodes to
    // broken JSON. Each raw text is copied to a key ending in "_corrupt" before an empty cache
    // takes over.
    Prefs().SetString("data-cloud-cache", "not base64 !!");
    Prefs().SetString("local-cloud", Platform::Base64::Encode("{broken json"));
    Prefs().Save();
    DataCloud& cloud = Started();
    Frames(1);
    EXPECT_EQ(Raw("data-cloud-cache_corrupt"), "not base64 !!");
    EXPECT_EQ(Raw("local-cloud_corrupt"), Platform::Base64::Encode("{broken json"));
    EXPECT_TRUE(cloud.GetAllIds().empty());
    cloud.SaveString("rec", "A");
    cloud.Sync();
    EXPECT_EQ(cloud.LoadString("rec"), "A") << "the module goes on";
}

// Uses no fixture, since the provider keeps its data in memory and needs neither the preference
// store nor a world.
TEST(MockDataCloudTest, PassesStraightToItsInMemoryProvider) {
    MockDataCloud cloud;
    EXPECT_TRUE(cloud.IsCloudAvailable());
    EXPECT_EQ(cloud.LoadString("x"), std::nullopt);
    cloud.SaveString("x", "1");
    cloud.SaveString("x", "1");
    EXPECT_EQ(cloud.LoadString("x"), "1");
    EXPECT_THAT(cloud.GetAllIds(), ElementsAre("x"));
    cloud.DeleteData("x");
    EXPECT_TRUE(cloud.GetAllIds().empty());
}


// The log once took every record whole at every sync.
TEST_F(DataCloudTest, ASyncLogsRecordSizesNotTheirText) {
    DataCloud& cloud = Started();
    // A long run of one letter makes any excerpt easy to spot: even a shortened record in the log
    // would contain "qqqq".
    const std::string secret = std::string(5000, 'q');
    PutRemote(*cloud.Cloud(), {"rec", secret, 1});
    cloud.Sync();
    EXPECT_EQ(cloud.LoadString("rec"), secret);
    const auto lines = android.SystemLog();
    // Without this check the loop below would also pass on an empty log and prove nothing.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "i/Sync"), lines.end()) << "the native log is read";
    for (const auto& line : lines) EXPECT_EQ(line.find("qqqq"), std::string::npos) << line;
}

TEST_F(DataCloudTest, RemoteRecordsWithAForeignIdOrAnImplausibleRevisionAreNotTaken) {
    DataCloud& cloud = Started();
    // Three records stored under the key "rec": one names another id, one has the largest int as
    // its revision, and one has a negative revision. A local change on top of the largest int
    // could not be counted further without overflow.
    for (const DataCloud::DataInfo& bad : {DataCloud::DataInfo{"other", "x", 3},
                                           DataCloud::DataInfo{"rec", "y", INT32_MAX},
                                           DataCloud::DataInfo{"rec", "z", -1}}) {
        SCOPED_TRACE(bad.Id + " " + std::to_string(bad.Revision));
        cloud.Cloud()->SetData("rec", Tarrow::DataCacheLite::SerializeAndEncode(bad));
        Ids raised;
        cloud.DataUpdated.Subscribe([&](const std::vector<std::string>& ids) { raised = ids; });
        cloud.Sync();
        EXPECT_TRUE(raised.empty());
        EXPECT_EQ(cloud.LoadString("rec"), std::nullopt);
        // The refused text is kept under a key ending in "_refused", so it isn't lost when a later
        // save replaces the record.
        EXPECT_FALSE(Tarrow::DataCacheLite::LoadString("rec_refused").empty());
    }
    cloud.SaveString("rec", "mine");
    cloud.Sync();
    EXPECT_EQ(Tarrow::DataCacheLite::DecodeAndDeserialize<DataCloud::DataInfo>(*cloud.Cloud()->GetData("rec"))->Data,
              "mine")
        << "the local save replaces the refused record";
}

}  // namespace
