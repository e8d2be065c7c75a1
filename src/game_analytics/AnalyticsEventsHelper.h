#pragma once
// The exact analytics calls of each game moment. Every game and round event is of the default mode.

namespace Hearts {

class AnalyticsEventsHelper {
public:
    static void GameStart();
    static void GameWin(int score);
    static void GameLose(int score);
    static void MatchStart();
    static void MatchWin(int score);
    static void MatchLose(int score);
    // The game record's current theme item of that slot.
    static void BackgroundChange();
    static void CardBackChange();
    static void CardFaceChange();
    static void UseUndo();
};

}  // namespace Hearts
