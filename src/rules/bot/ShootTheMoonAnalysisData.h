#pragma once

namespace HeartsBot {

struct ShootTheMoonAnalysisData {
    // A score, not a percentage.
    int Chance = 0;
    // Own hearts from the two to the eight.
    int NumSmallHearts = 0;
    bool HasHighHearts = false;
    bool IsShootSureToBeSuccessful = false;
};

}  // namespace HeartsBot
