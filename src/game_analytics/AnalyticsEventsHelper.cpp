/*
 * Sends the fixed group of analytics calls that belongs to each game moment. Starts report a score
 * of 0, while wins and losses go through two shared helpers that send a general finish event
 * before the outcome. Theme changes take no argument: the item id is read from the game record
 * during the call, so the record must already hold the new item.
 */
#include "game_analytics/AnalyticsEventsHelper.h"

#include "Tarrow/Modules/Analytics/Analytics.h"
#include "game/record/GameData.h"

namespace Hearts {

using Tarrow::Analytics;
using Tarrow::AnalyticsSystem::GameEvent;
using Tarrow::AnalyticsSystem::GameItem;
using Tarrow::AnalyticsSystem::GameMode;
using Tarrow::AnalyticsSystem::ThemeItem;

namespace {

// One ending makes three calls: GameLose(87) sends Finish with 87, then Lose with 87, then Lose
// with 87 for the default mode.
void GameEnd(GameEvent result, int score) {
    Analytics::Game(GameEvent::Finish, score);
    Analytics::Game(result, score);
    Analytics::GameMode(GameMode::Default, result, score);
}

void RoundEnd(GameEvent result, int score) {
    Analytics::Round(GameEvent::Finish, score);
    Analytics::Round(result, score);
    Analytics::RoundMode(GameMode::Default, result, score);
}

// The record's stored item id of the slot; a record without one reports the empty id.
void UseTheme(ThemeItem slot, std::optional<std::string> GameState::*item) {
    // Either the record or its State may be absent; the pointer then stays null and is never
    // followed, so the change is still reported, with an empty id.
    const GameData* data = GameData::Instance();
    const std::optional<std::string>* id = data && data->State ? &(data->State.get()->*item) : nullptr;
    Analytics::UseTheme(slot, id && *id ? **id : std::string());
}

}  // namespace

void AnalyticsEventsHelper::GameStart() {
    Analytics::Game(GameEvent::Start, 0);
    Analytics::GameMode(GameMode::Default, GameEvent::Start, 0);
}
void AnalyticsEventsHelper::GameWin(int score) {
    GameEnd(GameEvent::Win, score);
}
void AnalyticsEventsHelper::GameLose(int score) {
    GameEnd(GameEvent::Lose, score);
}
void AnalyticsEventsHelper::MatchStart() {
    Analytics::Round(GameEvent::Start, 0);
    Analytics::RoundMode(GameMode::Default, GameEvent::Start, 0);
}
void AnalyticsEventsHelper::MatchWin(int score) {
    RoundEnd(GameEvent::Win, score);
}
void AnalyticsEventsHelper::MatchLose(int score) {
    RoundEnd(GameEvent::Lose, score);
}
void AnalyticsEventsHelper::BackgroundChange() {
    UseTheme(ThemeItem::Background, &GameState::BackgroundItem);
}
void AnalyticsEventsHelper::CardBackChange() {
    UseTheme(ThemeItem::CardBack, &GameState::CardBackItem);
}
void AnalyticsEventsHelper::CardFaceChange() {
    UseTheme(ThemeItem::CardFace, &GameState::CardFaceItem);
}
void AnalyticsEventsHelper::UseUndo() {
    Analytics::ItemUsed(GameItem::ItemUndo);
}

}  // namespace Hearts
