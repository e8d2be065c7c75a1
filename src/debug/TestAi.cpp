/*
 * Plays whole bot games inside a routine and keeps running totals for the panel. StartTest starts
 * the stopwatch and a Harness routine, which passes each finished game to AddStats and then waits
 * a frame. The labels derive their text from the same totals on every draw. Stopping pauses the
 * stopwatch without clearing anything, so counts and time both carry on at the next start.
 */
#include "debug/TestAi.h"

#include <exception>
#include <limits>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "debug/HarnessSkin.h"
#include "engine/Gui/ImmediateGui.h"
#include "engine/Wait.h"
#include "rules/bot/BotMatch.h"

namespace Hearts {

using HeartsLogic::GameLogic;
using HeartsLogic::PlayerSeatType;

namespace {
void Increment(int& counter) {
    // Stops at the largest int, since signed overflow is undefined.
    if (counter < std::numeric_limits<int>::max()) ++counter;
}
}  // namespace

void TestAi::Awake() {
    // Cleared first so that the list holds each seat once; SeatLabel's index is a position in it.
    stats.clear();
    for (int seat = 0; seat < HeartsLogic::NumSeats; ++seat)
        stats.emplace_back(HeartsLogic::SeatFromIndex(seat), PlayerStat{});
}

HeartsBot::BotDifficultyType TestAi::GetDifficulty(PlayerSeatType seat) {
    switch (seat) {
        case PlayerSeatType::South: return HeartsBot::BotDifficultyType::Hard;
        case PlayerSeatType::North: return HeartsBot::BotDifficultyType::Normal;
        default: return HeartsBot::BotDifficultyType::Easy;
    }
}

std::unique_ptr<GameLogic> TestAi::PlayGame() const {
    auto game = std::make_unique<GameLogic>();
    // The game and the bot options below get the same goal and rules. The flags are read for each
    // game, so a toggle takes effect from the next one.
    game->StartGame(GoalScore, shootTheMoon, jackOfDiamonds);
    HeartsBot::BotMatchOptions options;
    for (int seat = 0; seat < HeartsLogic::NumSeats; ++seat)
        options.Levels[static_cast<size_t>(seat)] = GetDifficulty(HeartsLogic::SeatFromIndex(seat));
    options.GoalScore = GoalScore;
    options.ShootTheMoon = shootTheMoon;
    options.JackOfDiamonds = jackOfDiamonds;
    HeartsBot::BotMatch(options).PlayOut(*game);
    return game;
}

void TestAi::AddStats(const GameLogic& game) {
    // One seat gains a win and every other seat a loss.
    for (auto& [seat, stat] : stats) Increment(seat == game.GameWinner() ? stat.Wins : stat.Loses);
    Increment(played);
}

void TestAi::StartTest() {
    // Pressing Start again keeps the running stopwatch but adds another routine, so two presses
    // play two games per frame into the same totals.
    if (!timerRunning_) {
        timerRunning_ = true;
        timerStart_ = Now();
    }
    testingRoutines.push_back(StartRoutine(Harness()));
}

void TestAi::StopTest() {
    if (timerRunning_) {
        // Banks the span just ended: runs of 3 s and 2 s add up to 5 s.
        timerElapsed_ += Now() - timerStart_;
        timerRunning_ = false;
    }
    // Every routine a Start began, not only the last.
    for (const auto& routine : testingRoutines) StopRoutine(routine);
    testingRoutines.clear();
}

Engine::Routine TestAi::Harness() {
    while (true) {
        try {
            AddStats(*PlayGame());
        } catch (const std::exception& e) {
            // The games so far stand; the time no longer runs, so the mean stays right.
            Tarrow::Debug::LogError("TestAi: the harness stopped: " + Tarrow::ExceptionText::Full(e));
            if (timerRunning_) {
                timerElapsed_ += Now() - timerStart_;
                timerRunning_ = false;
            }
            co_return;
        }
        // A game is played out within one frame; this wait lets the app draw and take input before
        // the next.
        co_await Engine::Wait::NextFrame();
    }
}

long long TestAi::ElapsedMilliseconds() const {
    // Adds the unfinished span to the banked time, so the figure keeps moving while the test runs.
    const auto elapsed = timerElapsed_ + (timerRunning_ ? Now() - timerStart_ : std::chrono::nanoseconds{});
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

std::string TestAi::PlayedLabel() const {
    // Whole milliseconds, rounded down: 1000 ms over 3 games shows 333. Before the first game it
    // shows 0 instead of dividing by zero. The time between games counts too.
    const long long average = played > 0 ? ElapsedMilliseconds() / played : 0;
    return "Played: " + std::to_string(played) + " (Time: " + std::to_string(average) + ")";
}

std::string TestAi::SeatLabel(size_t index) const {
    if (index >= stats.size()) return {};
    const auto& [seat, stat] = stats[index];
    return std::string(HeartsLogic::ToString(seat)) + " - Wins: " + std::to_string(stat.Wins) +
           "; Loses: " + std::to_string(stat.Loses);
}

void TestAi::OnGUI(Engine::Gui::ImmediateGui& gui) {
    gui.SetSkin(HarnessSkin::Large());
    gui.Window(1, Area, "TestAi", [&] { DrawControls(gui); });
}

void TestAi::DrawControls(Engine::Gui::ImmediateGui& gui) {
    if (gui.Button(std::string("Shoot the moon: ") + (shootTheMoon ? "ON" : "OFF"))) shootTheMoon = !shootTheMoon;
    if (gui.Button(std::string("Jack of diamonds: ") + (jackOfDiamonds ? "ON" : "OFF")))
        jackOfDiamonds = !jackOfDiamonds;
    gui.Space(20);
    if (gui.Button("Start")) StartTest();
    if (gui.Button("Stop")) StopTest();
    gui.Label(PlayedLabel());
    for (size_t i = 0; i < stats.size(); ++i) gui.Label(SeatLabel(i));
}

}  // namespace Hearts
