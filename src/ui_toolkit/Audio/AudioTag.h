/*
 * Pairs each sound effect's number with its name: the enum values run from 0 without gaps, so a
 * tag cast to an index finds its own entry in the name array.
 */
#pragma once
// The game's sound effects.

#include <array>
#include <string_view>

namespace UiToolkit {

enum class AudioTag {
    ButtonClick = 0,
    CardMove = 1,
    RoundEnd = 2,
    GameLose = 3,
    GameWin = 4,
    HeartsBroken = 5,
    ShootTheMoon = 6,
    PlayerCollect = 7,
    PlayJackOfDiamonds = 8,
    PlayQueenOfSpades = 9,
    ShowPassPanel = 10,
    MiniGameReward = 11,
    VipBonusCoins = 12,
};

// Kept in enum order: entry 7 is "PlayerCollect", as PlayerCollect = 7. An entry moved in one list
// alone gives tags the wrong names.
inline constexpr std::array<std::string_view, 13> kAudioTagNames{
    "ButtonClick",   "CardMove",       "RoundEnd",      "GameLose",           "GameWin",
    "HeartsBroken",  "ShootTheMoon",   "PlayerCollect", "PlayJackOfDiamonds", "PlayQueenOfSpades",
    "ShowPassPanel", "MiniGameReward", "VipBonusCoins"};

}  // namespace UiToolkit
