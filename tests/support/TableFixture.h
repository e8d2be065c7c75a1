#pragma once
// The game scene on a manual clock in a fresh data folder: record, queue, bus, registries, statistics
// and the controller, with a scripted South that takes the first legal card (or the first three to pass)
// and a fake inventory. Restart() drops the scene and opens the same data folder again, as a new app.

#include <algorithm>
#include <map>
#include <string>

#include "StartupFixture.h"
#include "game/session/ActorControllerRegistry.h"
#include "game/View/CardViewRegistry.h"
#include "game/session/GameController.h"
#include "game/record/GameData.h"
#include "game/record/GameDifficulty.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/record/GameStatistics.h"
#include "game/session/GameTasks.h"
#include "MockInventory.h"
#include "game/record/Settings.h"
#include "rules/RandomSource.h"

using FakeInventory = Tarrow::Modules::Inventory::MockInventory;

// Deals the same hands for the same round of any game, whichever app deals it: the seed is the round.
class RoundSeededRandom final : public HeartsLogic::IRandomSource {
public:
    uint64_t NextUInt64() override { return source.NextUInt64(); }
    void Reseed(uint64_t seed) { source = HeartsLogic::RandomSource(seed); }
    HeartsLogic::RandomSource source{1};
};

class TableFixture : public StartupFixture {
protected:
    TableFixture() {
        inventory = std::make_shared<FakeInventory>();
        Tarrow::ServiceLocator<Tarrow::Modules::Inventory::IInventory>::SetInstance(inventory);
    }
    ~TableFixture() override {
        Tarrow::ServiceLocator<Tarrow::Modules::Inventory::IInventory>::SetInstance(nullptr);
    }

    // Builds the scene; the controller starts (resumes or deals) at the first frame.
    void OpenScene(bool confirm = false) {
        auto& data = MakeGameData(World());
        data.InitializeState();
        data.State->ConfirmCardSelection = confirm;
        if (goalScore > 0) data.State->GoalScore = goalScore;
        BuildTable(World());
        Frame();
    }

    // The record's holder, kept across scene loads as the first scene makes it.
    static Hearts::GameData& MakeGameData(Engine::World& world) {
        auto& object = world.CreateObject("GameData", nullptr, false);
        auto& data = object.AddComponent<Hearts::GameData>();
        data.DontDestroyOnSceneLoad = true;
        data.Config = Hearts::GameConfig::Load(std::string(HEARTS_ASSETS_DIR) + "/config/GameConfig.json");
        object.SetActive(true);
        return data;
    }

    // The game scene's objects; the controller starts (resumes or deals) when the scene's objects start.
    void BuildTable(Engine::World& world) {
        world.CreateObject("Settings").AddComponent<Hearts::Settings>();
        world.CreateObject("GameEventsDispatcher").AddComponent<Hearts::GameEventsDispatcher>();
        world.CreateObject("GameTasks").AddComponent<Hearts::GameTasks>();
        world.CreateObject("CardViewRegistry").AddComponent<Hearts::CardViewRegistry>();
        world.CreateObject("ActorControllerRegistry").AddComponent<Hearts::ActorControllerRegistry>();
        world.CreateObject("GameStatistics").AddComponent<Hearts::GameStatistics>();
        world.CreateObject("GameDifficulty").AddComponent<Hearts::GameDifficulty>();
        auto& controller = world.CreateObject("GameController").AddComponent<Hearts::GameController>();
        controller.RandomSource = &random;
        controller.PlayerTypeSource = [this] { return playerType; };
    }

    Hearts::GameController& Controller() { return *Hearts::GameController::Instance(); }
    HeartsLogic::GameLogic& Game() { return *Controller().Logic(); }
    Hearts::GameState& Record() { return *Hearts::GameData::Instance()->State; }
    Hearts::GameTasks& Tasks() { return *Hearts::GameTasks::Instance(); }
    Hearts::PlayerController& South() { return *Hearts::ActorControllerRegistry::Instance()->MyPlayer(); }
    HeartsLogic::Player& SouthPlayer() { return Game().Players().front(); }

    // One move of the scripted South where one is due, as the pass panel, the round panel and taps would.
    void SouthMoves() {
        auto& game = Game();
        if (game.GameFinished() || Tasks().IsFurtherTask()) return;
        if (game.RoundFinished()) {
            random.Reseed(1000 + game.GetRoundIndex());
            Controller().StartRound();
            return;
        }
        HeartsLogic::Player& me = SouthPlayer();
        if (game.PassStep()) {
            for (int i = 0; me.PassCards().Count() < 3; ++i) South().ToggleCardSelected(me.Hand()[i]);
            game.PassCards();
            return;
        }
        if (game.CurrentPlayerSeat() != HeartsLogic::PlayerSeatType::South || game.IsPlayedTurn(me)) return;
        const HeartsLogic::Card card = game.GetPlayableCards(me)[0];
        South().ToggleCardSelected(card);
        if (Record().ConfirmCardSelection) South().PlayCard();
    }

    // Frames until `done` holds (or a bound that a healthy game never reaches).
    template <class Done>
    bool PlayUntil(Done done, int maxFrames = 200000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            SouthMoves();
            Frame(0.1);
        }
        return done();
    }
    bool PlayToEnd() {
        return PlayUntil([this] { return Game().GameFinished() && !Tasks().IsFurtherTask(); });
    }

    // The app goes to the background.
    void Pause() {
        World().PostAppEvent(Engine::AppEvent::Minimized);
        Frame(0);
    }

    // The process is killed and a new app opens the same data folder: whatever the dying scene writes
    // goes to a store that is never read again.
    void Kill() {
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(
            std::make_shared<Platform::PreferenceStore>(root_ / "discarded.sqlite3"));
        EndWorld();
        StoreFixture::Restart();
        StartWorld();
    }

    std::shared_ptr<FakeInventory> inventory;
    RoundSeededRandom random;
    Hearts::PlayerType playerType = Hearts::PlayerType::Free;
    int goalScore = 0;
};
