#pragma once
// The human player's statistics, refreshed each time the screen shows; the header's clear button asks
// first and clears on the positive answer.
#include <string>

#include "engine/Handle.h"
#include "engine/Ui/Text.h"
#include "screens/dialogs/QVLibWrapperPopupQuestion.h"
#include "screens/sheet/UiUtilityPanel.h"

namespace Hearts {

class UiUtilityStatistics : public UiUtilityPanel {
    ENGINE_TYPE_NAME("Hearts.UiUtilityStatistics")
public:
    Engine::Handle<Engine::Ui::Text> GamesPlayed, GamesWon, GamesLost, AverageGameScore, BestGameScore, HandsPlayed,
        ShootTheMoon, CollectedQueenOfSpades, GaveQueenOfSpades, HeartsCollected, AverageHandScore;
    Engine::Handle<QVLibWrapperPopupQuestion> PopupClearConfirmation;

    UiUtilityPanelType GetPanelType() const override { return UiUtilityPanelType::Statistics; }
    void OnShown() override;
    void OnClear();
    void OnClearConfirmed();
    void UpdateUi();

    // One decimal digit, as the screen shows ratios and averages.
    static std::string OneDecimal(float value);
    // "{0} ({1}%)" with the percent of a ratio to one decimal digit.
    static std::string CountAndPercent(int count, float ratio);

protected:
    void Awake() override;
};

}  // namespace Hearts
