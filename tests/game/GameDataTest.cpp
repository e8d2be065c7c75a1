/*
 * Checks how a GameData component gets its State: from a stored record, from configured defaults
 * when there is none, or from defaults after a stored record proves unreadable. A test fills the
 * mock inventory and the preference store, builds the component through MakeGameData, which loads
 * the configuration, and then calls InitializeState. Results are read at three levels: the live
 * State, the text that DataCache returns, and the raw preference value under the same key. Most
 * damaged records are made by editing the text of a seeded game stopped in mid-trick, so that such
 * a case differs from a loadable record in one place.
 */
#include "Tarrow/Framework/ServiceLocator.h"
#include "MockInventory.h"
#include "game/record/GameData.h"

#include <gmock/gmock.h>

#include "BotTable.h"
#include "LogSearch.h"
#include "StoreFixture.h"
#include "Tarrow/Data/DataCache.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/record/StoredRecordBackup.h"
#include "localization/LocalizationController.h"
#include "platform/Base64.h"

using namespace Hearts;
using HeartsLogic::PlayerSeatType;
using Platform::LogLevel;
using Tarrow::DataCache;

namespace {

// The tests read this configuration file itself, so the item ids, their order and the goal scores
// expected below follow its content and have to change with it.
const std::string kAssetPath = std::string(HEARTS_ASSETS_DIR) + "/config/GameConfig.json";

namespace Loc = Quorvin::Localization::Core;

// Localization and the inventory service are process-wide, so the fixture installs both for each
// test and takes them down again in its destructor.
class GameDataTest : public StoreFixture {
protected:
    // Player names of a new state come from localization, so the dictionary must be registered
    // before a test calls InitializeState. The inventory mock is already in place here, because
    // member initializers run before this body.
    GameDataTest() {
        Loc::LocalizationController::SetPlatform(
            std::make_shared<Platform::PreferenceStore>(root_ / "localization.sqlite3"),
            Platform::DeviceLanguage::English, "Hearts");
        auto settings = std::make_shared<Loc::LocalizationSettings>();
        settings->englishLanguageDictionary = std::make_shared<Loc::LocalizationDictionary>();
        settings->englishLanguageDictionary->language = Platform::DeviceLanguage::English;
        // Maps for example "player_name_east" to "text of east", the name the first-start test
        // expects for that seat.
        for (const char* seat : {"south", "west", "north", "east"})
            settings->englishLanguageDictionary->data.Set(std::string("player_name_") + seat,
                                                          std::string("text of ") + seat);
        Loc::LocalizationController::RegisterSettings(settings);
    }
    // Without this, the next test in the same process would find this test's dictionary and mock
    // still registered.
    ~GameDataTest() override {
        Loc::LocalizationController::Reset();
        Tarrow::ServiceLocator<Tarrow::Modules::Inventory::IInventory>::SetInstance(nullptr);
    }

    // Clearing first makes the given ids the whole inventory, one piece of each. Config is set
    // before the component is returned, while InitializeState is left to the caller, who may still
    // prepare the store. The world owns the component; the reference ends with Destroy.
    GameData& MakeGameData(std::vector<std::string> owned = {}) {
        inventory->Items.clear();
        for (const auto& id : owned) inventory->Items[id] = 1;
        GameData& data = World().CreateObject("GameData").AddComponent<GameData>();
        data.Config = GameConfig::Load(kAssetPath);
        return data;
    }
    // Registers the mock as the inventory service and keeps a pointer to the same object, so that
    // items set through this member are what code asking the service locator sees.
    std::shared_ptr<Tarrow::Modules::Inventory::MockInventory> inventory = [] {
        auto mock = std::make_shared<Tarrow::Modules::Inventory::MockInventory>();
        Tarrow::ServiceLocator<Tarrow::Modules::Inventory::IInventory>::SetInstance(mock);
        return mock;
    }();
    // Drops the component as a scene change would, without saving into the next test's way.
    void Destroy(GameData& data) {
        World().Destroy(data.Owner());
        // The frame lets the world finish the destruction before the caller reads the store; the
        // reference must not be used after it.
        Frame();
    }
    // The id comes from a default-constructed GameConfig, not from the loaded file, so the tests
    // hold only while the component saves under that default id.
    std::string Key() const { return GameConfig().GameStateId; }
    // Bypasses DataCache, so the result is still in its encoded form.
    std::string RawStored() { return Prefs().GetString(Key()); }

    // The record of a seeded game stopped in the middle of a trick.
    static std::string MidTrickRecord() {
        // Static, so the generator outlives every logic that is handed it. It is seeded once per
        // process and not once per call, so callers should not count on particular hands.
        static HeartsLogic::RandomSource random(3);
        GameState state;
        state.GoalScore = 100;
        state.Logic = std::make_shared<HeartsLogic::GameLogic>();
        state.Logic->SetRandomSource(random);
        state.Logic->StartGame(100, true, true);
        // The stop has to leave a game that still has a seat to move and a card played: the
        // bad-record cases search the text for a CurrentPlayerSeat written as a name and a
        // PlayedCards object with an entry.
        BotTable::PlayOn(*state.Logic, HeartsBot::BotDifficultyType::Normal, {}, 23);
        return GameData::SerializeState(state);
    }
};

// With nothing owned, background, card back and card face each give one warning and fall back to
// the configured default.
TEST_F(GameDataTest, FirstStartWithEmptyInventoryCreatesAndSavesTheConfiguredDefaults) {
    GameData& data = MakeGameData();
    data.InitializeState();
    // Taking the lines empties the log, so they are taken once and searched for both facts.
    const auto lines = log_.Take();
    int warnings = 0;
    bool announced = false;
    for (const auto& line : lines) {
        // The comparison adds 0 or 1. Only the beginning is matched, because the item type follows
        // it in the message.
        warnings += line.Level == LogLevel::Warning &&
                    line.Message.starts_with("No theme item in inventory for type: ");
        announced |= line.Message == "No saved state found. Creating a new one...";
    }
    EXPECT_EQ(warnings, 3);
    EXPECT_TRUE(announced);
    const GameState& state = *data.State;
    EXPECT_EQ(state.BackgroundItem, "item_background_green");
    EXPECT_EQ(state.CardBackItem, "item_cardback_blue");
    EXPECT_EQ(state.CardFaceItem, "item_cardface_standard");
    EXPECT_EQ(state.GoalScore, 100);
    EXPECT_TRUE(state.ShootTheMoon);
    EXPECT_FALSE(state.JackOfDiamonds);
    EXPECT_EQ(state.Difficulty.Difficulty, HeartsBot::BotDifficultyType::Normal);
    EXPECT_EQ(state.GetPlayerName(PlayerSeatType::East), "text of east");
    EXPECT_FALSE(state.IsSavedGame());
    // Written at once, names in creation order, and listed in the store's key list.
    auto stored = DataCache::LoadString(Key());
    ASSERT_TRUE(stored);
    // West has the number 1 but stands after North, which shows that the names are written as
    // inserted and not sorted by seat number.
    EXPECT_THAT(*stored, ::testing::HasSubstr(
                             R"("players_names":{"South":"text of south","North":"text of north","West":)"));
    EXPECT_TRUE(DataCache::GetIdsList()->Contains(Key()));
    // After the start the merged card backs are there, regular first.
    ASSERT_EQ(data.Config.Items.CardBacks.size(), 3u + data.Config.Items.EventCardBacks.size());
    // Indices 0 to 2 hold the three regular backs, so 3 is the first event back. The size check
    // before it ends the test if the merge has not happened.
    EXPECT_EQ(data.Config.Items.CardBacks[3].ItemId, "item_cardback_winter");
    EXPECT_EQ(data.Config.Items.CardBacks.back().ItemId, "item_cardback_week52");
}

// The owned ids are given in another order than the configuration's: wood before blue, ornamental
// before white. Blue and white still win, so the order of ownership plays no part. The owned red
// card back does not replace the default blue one.
TEST_F(GameDataTest, OwnedItemsGiveTheFirstOwnedInConfigurationOrderButTheDefaultCardBack) {
    GameData& data = MakeGameData({"item_cardface_ornamental", "item_background_wood", "item_cardback_red",
                                   "item_background_blue", "item_cardface_white"});
    data.InitializeState();
    EXPECT_EQ(data.State->BackgroundItem, "item_background_blue");
    EXPECT_EQ(data.State->CardFaceItem, "item_cardface_white");
    EXPECT_EQ(data.State->CardBackItem, "item_cardback_blue");  // the card backs are merged only afterwards
    EXPECT_EQ(data.GetBackgroundConfig()->BackgroundName, "felt_blue");
    EXPECT_EQ(data.GetCardFaceConfig()->SetName, "Set1");
}

TEST_F(GameDataTest, SavedRecordLoadsOnTheNextStartWithoutBeingWritten) {
    const std::string record = MidTrickRecord();
    DataCache::SaveString(Key(), record);
    const std::string raw = RawStored();
    GameData& data = MakeGameData();
    data.InitializeState();
    EXPECT_TRUE(Logged(log_, LogLevel::Info, "Found Saved state. Loading..."));
    ASSERT_TRUE(data.State->IsSavedGame());
    EXPECT_EQ(GameData::SerializeState(*data.State), record);
    EXPECT_EQ(Platform::Base64::DecodeToString(raw), record);  // the stored form: Base64 of the compact JSON
    // A change to the live State must not reach the store by itself; it waits for a save point
    // such as a pause or destruction.
    data.State->GoalScore = 50;
    EXPECT_EQ(RawStored(), raw);  // the load path writes nothing back
}

// Each step uses its own goal score, so the stored number tells which event wrote it: 150 by the
// pause, still 150 after the resume although State holds 75, and 75 by the destruction.
TEST_F(GameDataTest, PauseQuitAndDestructionWriteTheRecordAsItStands) {
    GameData& data = MakeGameData();
    data.InitializeState();
    data.State->GoalScore = 150;
    World().PostAppEvent(Engine::AppEvent::Minimized);
    // The event is only posted; a frame has to run before its effect can be read from the store.
    Frame();
    EXPECT_EQ(GameData::DeserializeState(*DataCache::LoadString(Key())).GoalScore, 150);
    data.State->GoalScore = 75;
    World().PostAppEvent(Engine::AppEvent::Restored);  // resuming writes nothing
    Frame();
    EXPECT_EQ(GameData::DeserializeState(*DataCache::LoadString(Key())).GoalScore, 150);
    Destroy(data);
    EXPECT_EQ(GameData::DeserializeState(*DataCache::LoadString(Key())).GoalScore, 75);
}

// Collects all three events in one list, so a missing, repeated or misordered event shows up in a
// single comparison.
class SkinListener : public Engine::Component,
                     public ISkinBackgroundChange,
                     public ISkinCardBackChange,
                     public ISkinCardFaceChange {
    ENGINE_TYPE_NAME("Tests.SkinListener")

public:
    std::vector<std::string> heard;
    void OnSkinBackgroundChange() override { heard.push_back("background"); }
    void OnSkinCardBackChange() override { heard.push_back("back"); }
    void OnSkinCardFaceChange() override { heard.push_back("face"); }
};

TEST_F(GameDataTest, SkinSettersStoreTheIdAndRaiseTheirEvent) {
    auto& bus = World().CreateObject("Bus").AddComponent<GameEventsDispatcher>();
    auto& listener = World().CreateObject("Listener").AddComponent<SkinListener>();
    // Subscribed before InitializeState, so the exact list checked below also shows that the start
    // itself raises none of these events.
    bus.Subscribe(listener);
    GameData& data = MakeGameData();
    data.InitializeState();
    data.SetCardBackItem("item_cardback_winter");
    // The setter does not check the id: it is stored and the event raised, and only the later
    // configuration lookup answers with nullptr.
    data.SetBackgroundItem("no such item");
    data.SetCardFaceItem("item_cardface_white");
    EXPECT_THAT(listener.heard, ::testing::ElementsAre("back", "background", "face"));
    EXPECT_EQ(data.GetCardBackConfig()->CardBack, "CardBacks/winter");
    EXPECT_EQ(data.GetBackgroundConfig(), nullptr);
    EXPECT_TRUE(data.State->IsItemSelected("item_cardface_white"));
    EXPECT_FALSE(data.State->IsItemSelected("item_cardface_standard"));
}

// The cycle is 50, 75, 100, 150. From the default 100 four switches give 150, then wrap to 50, 75
// and 100; the unlisted 99 goes to the first entry, 50.
TEST_F(GameDataTest, SwitchGoalScoreCyclesAndWrapsAndStartsOverFromAnUnlistedValue) {
    GameData& data = MakeGameData();
    data.InitializeState();
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        data.SwitchGoalScore();
        seen.push_back(data.State->GoalScore);
    }
    EXPECT_THAT(seen, ::testing::ElementsAre(150, 50, 75, 100));
    data.State->GoalScore = 99;
    data.SwitchGoalScore();
    EXPECT_EQ(data.State->GoalScore, 50);
}

// A broken stored record must not stop the start: it is logged, kept aside and replaced.
struct BadRecord {
    // Becomes part of the test's name, so it must be unique among the cases and consist of letters
    // and digits.
    const char* Name;
    std::function<std::string(const std::string& record)> StoredValue;  // the raw preference text
};

// Encodes the damaged JSON as a real save would, so that the fault is met when the record is read
// and not already at the Base64 step.
std::string Encoded(const std::string& json) {
    return DataCache::EncodeBase64(json);
}
// Changes the first occurrence only. If the text is not found the test is marked as failed, since
// an unedited record would load and the case would test nothing; the text is then returned
// unchanged because replacing at npos would throw.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) ADD_FAILURE() << "no " << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class GameDataBadRecordTest : public GameDataTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(GameDataBadRecordTest, IsLoggedKeptAsideAndReplacedByADefaultRecord) {
    const std::string stored = GetParam().StoredValue(MidTrickRecord());
    DataCache::SaveString(Key(), "placeholder");  // listed in the key list like a real record
    // Written straight to the preferences, because SaveString would encode the text a second time
    // and could not store broken Base64 at all.
    Prefs().SetString(Key(), stored);
    GameData& data = MakeGameData();
    ASSERT_NO_THROW(data.InitializeState());
    EXPECT_TRUE(Logged(log_, LogLevel::Error, "kept as \"" + StoredRecordBackup::BackupKey(Key()) + "\""));
    // The backup holds the raw value character for character, not a decoded or repaired form.
    EXPECT_EQ(Prefs().GetString(StoredRecordBackup::BackupKey(Key())), stored);
    ASSERT_TRUE(data.State);
    EXPECT_FALSE(data.State->IsSavedGame());
    EXPECT_EQ(data.State->GoalScore, 100);
    // The replacement is stored and reads back on the next start.
    GameState reread = GameData::DeserializeState(*DataCache::LoadString(Key()));
    EXPECT_EQ(GameData::SerializeState(reread), GameData::SerializeState(*data.State));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameDataBadRecordTest,
    ::testing::Values(
        BadRecord{"BrokenBase64", [](const std::string&) { return std::string("not*base64!"); }},
        BadRecord{"InvalidJson", [](const std::string& r) { return Encoded(r.substr(0, r.size() / 2)); }},
        BadRecord{"NotAnObject", [](const std::string&) { return Encoded("[1,2,3]"); }},
        BadRecord{"UnknownEnumerator",
                  [](const std::string& r) {
                      return Encoded(Replace(r, R"("Suit":"Clubs")", R"("Suit":"Stars")"));
                  }},
        BadRecord{"WrongType",
                  [](const std::string& r) {
                      return Encoded(Replace(r, R"("goal_score":100)", R"("goal_score":"100")"));
                  }},
        BadRecord{
            "WrongContainerType",
            [](const std::string& r) { return Encoded(Replace(r, R"("Tricks":[)", R"("Tricks":{"a":[)")); }},
        BadRecord{"SeatOutOfRange",
                  [](const std::string& r) {
                      // Turns "CurrentPlayerSeat":"South" into "CurrentPlayerSeat":7,"x":"South".
                      // The old value moves to a member the reader ignores, so the JSON stays well
                      // formed and only the seat number, outside 0 to 3, is wrong.
                      return Encoded(
                          Replace(r, R"("CurrentPlayerSeat":")", R"("CurrentPlayerSeat":7,"x":")"));
                  }},
        BadRecord{"SeatKeyOutOfRange",
                  [](const std::string& r) {
                      return Encoded(Replace(r, R"("PlayedCards":{")", R"("PlayedCards":{"9":{},")"));
                  }},
        BadRecord{"DifficultyOutOfRange",
                  [](const std::string& r) {
                      // The reader accepts numbers for enumerators, 2 being Hard, so a number
                      // without an enumerator has to be refused by a range check.
                      return Encoded(Replace(r, R"("difficulty":{"difficulty":")",
                                             R"("difficulty":{"difficulty":9,"x":")"));
                  }},
        BadRecord{"CardTwice",
                  [](const std::string& r) {
                      // The ace is already somewhere in the game, so adding it to the first hand
                      // makes it appear twice wherever it was.
                      return Encoded(Replace(r, R"("Hand":[)", R"("Hand":[{"Suit":"Hearts","Rank":"Ace"},)"));
                  }},
        BadRecord{
            "CardMissing",
            [](const std::string& r) { return Encoded(Replace(r, R"("Hand":[)", R"("Hand":[],"x":[)")); }},
        BadRecord{"PlayersMissing",
                  [](const std::string& r) {
                      return Encoded(Replace(r, R"("Players":[)", R"("Players":[],"x":[)"));
                  }},
        BadRecord{"LogicRefersToItself",
                  [](const std::string&) { return Encoded(R"({"logic":{"$ref":"1","$id":"1"}})"); }},
        BadRecord{"ReferencesInALoop",
                  [](const std::string& r) {
                      // Logic refers to object 1, which refers to 2, which refers back to 1. A
                      // reader that simply followed references would never finish. The real logic
                      // is moved to the ignored member y.
                      return Encoded(Replace(r, R"("logic":{)",
                                             R"("x":[{"$id":"1","$ref":"2"},{"$id":"2","$ref":"1"}],)"
                                             R"("logic":{"$ref":"1"},"y":{)"));
                  }},
        BadRecord{"ScoreRefersToNothing",
                  [](const std::string& r) {
                      // No object in the record carries the id 4, so the reference cannot be
                      // resolved.
                      return Encoded(Replace(r, R"("Score":{)", R"("Score":{"$ref":"4"},"x":{)"));
                  }}),
    [](const ::testing::TestParamInfo<BadRecord>& info) { return std::string(info.param.Name); });

// An empty value holds nothing worth keeping, so unlike the bad records it gets no backup. The key
// is removed, and the new default state stays in memory only for now.
TEST_F(GameDataTest, EmptyStoredTextIsRemovedAndReplacedWithoutABackup) {
    DataCache::SaveString(Key(), "x");
    Prefs().SetString(Key(), "");
    GameData& data = MakeGameData();
    data.InitializeState();
    EXPECT_FALSE(DataCache::HasData(Key()));  // written at the next save
    EXPECT_FALSE(Prefs().HasKey(StoredRecordBackup::BackupKey(Key())));
    EXPECT_EQ(data.State->GoalScore, 100);
}

}  // namespace
