#pragma once
// The bot-versus-bot harness: while started it plays one complete game per frame in memory (South Hard,
// North Normal, West and East Easy, goal 200) and counts wins and losses per seat, with the mean time a
// game took. Its controls are immediate-mode buttons and labels.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Gui/IGuiDrawer.h"
#include "engine/Render/RectF.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "rules/GameLogic.h"
#include "rules/PlayerSeatType.h"
#include "rules/bot/BotDifficultyType.h"

namespace Hearts {

class TestAi : public Engine::Component, public Engine::Gui::IGuiDrawer {
    ENGINE_TYPE_NAME("Hearts.TestAi")

public:
    static constexpr int GoalScore = 200;

    struct PlayerStat {
        int Wins = 0;
        int Loses = 0;
    };

    // The stopwatch's time source (steady time unless a test sets one).
    std::function<std::chrono::nanoseconds()> Now = [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };

    void StartTest();
    void StopTest();
    // Virtual so that a test can make a game fail.
    virtual std::unique_ptr<HeartsLogic::GameLogic> PlayGame() const;
    void AddStats(const HeartsLogic::GameLogic& game);
    static HeartsBot::BotDifficultyType GetDifficulty(HeartsLogic::PlayerSeatType seat);

    void OnGUI(Engine::Gui::ImmediateGui& gui) override;
    // The controls, top to bottom.
    void DrawControls(Engine::Gui::ImmediateGui& gui);

    // Where the controls' window sits on the screen (scene data).
    Engine::RectF Area{24, 110, 640, 640};

    bool shootTheMoon = true;
    bool jackOfDiamonds = true;

    const std::vector<std::pair<HeartsLogic::PlayerSeatType, PlayerStat>>& Stats() const { return stats; }
    int Played() const { return played; }
    bool TimerRunning() const { return timerRunning_; }
    long long ElapsedMilliseconds() const;
    // "Played: N (Time: M)" and one line per seat, as the panel shows them.
    std::string PlayedLabel() const;
    std::string SeatLabel(size_t index) const;

protected:
    void Awake() override;

private:
    Engine::Routine Harness();

    std::vector<std::pair<HeartsLogic::PlayerSeatType, PlayerStat>> stats;
    int played = 0;
    std::vector<Engine::RoutineHandle> testingRoutines;
    bool timerRunning_ = false;
    std::chrono::nanoseconds timerStart_{};
    std::chrono::nanoseconds timerElapsed_{};
};

}  // namespace Hearts
