/*
 * Fills the statistics labels from the game record whenever the screen is shown, and again after a
 * confirmed clear. The header control only opens the question; the record is emptied, saved and
 * redrawn from the question's OnOk signal. The formatting helpers keep odd floating-point results
 * off the screen.
 */
#include "screens/sheet/UiUtilityStatistics.h"

#include <cmath>
#include <cstdio>

#include "game/record/GameData.h"
#include "localization/LocalizationFormat.h"

namespace Hearts {

void UiUtilityStatistics::Awake() {
    OnControlPress.Subscribe([this] { OnClear(); });
    if (auto* question = PopupClearConfirmation.Get()) question->OnOk.AddListener([this] { OnClearConfirmed(); });
}

void UiUtilityStatistics::OnShown() {
    UiUtilityPanel::OnShown();
    UpdateUi();
}

void UiUtilityStatistics::OnClear() {
    if (auto* question = PopupClearConfirmation.Get()) question->Show();
}

void UiUtilityStatistics::OnClearConfirmed() {
    // Cleared before the save and the redraw, so both work with the emptied numbers.
    if (auto* data = GameData::Instance(); data && data->State) data->State->ClearStatistics();
    GameData::SaveNow();
    UpdateUi();
}

std::string UiUtilityStatistics::OneDecimal(float value) {
    // A floating-point division by a zero count gives NaN or infinity; either is shown as "0.0".
    if (!std::isfinite(value)) value = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    // A tiny negative rounds to "-0.0"; the screen never shows a signed zero.
    return std::string(text) == "-0.0" ? "0.0" : text;
}

// The ratio is a fraction, although the getters that supply it are named as percents: a count of 3
// with 0.25 gives "3 (25.0%)". If formatting fails, the raw pattern is shown.
std::string UiUtilityStatistics::CountAndPercent(int count, float ratio) {
    const std::string format = "{0} ({1}%)";
    return Quorvin::Localization::Core::LocalizationFormat::Format(
               format, {std::to_string(count), OneDecimal(ratio * 100)})
        .value_or(format);
}

void UiUtilityStatistics::UpdateUi() {
    const auto* data = GameData::Instance();
    // Without a record the labels keep their previous text.
    if (!data || !data->State) return;
    const auto& stats = data->State->Statistics;
    auto set = [](const Engine::Handle<Engine::Ui::Text>& text, const std::string& value) {
        if (auto* label = text.Get()) label->SetText(value);
    };
    set(GamesPlayed, std::to_string(stats.GamesPlayed));
    set(GamesWon, CountAndPercent(stats.GamesWon, stats.GetGamesWonPercent()));
    set(GamesLost, CountAndPercent(stats.GamesLost, stats.GetGamesLostPercent()));
    set(AverageGameScore, OneDecimal(stats.GetAverageGameScore()));
    set(BestGameScore, std::to_string(stats.BestGameScore));
    set(HandsPlayed, std::to_string(stats.HandsPlayed));
    set(ShootTheMoon, std::to_string(stats.ShootTheMoon));
    set(CollectedQueenOfSpades, std::to_string(stats.CollectedQueenOfSpades));
    set(GaveQueenOfSpades, std::to_string(stats.GaveQueenOfSpades));
    set(HeartsCollected, std::to_string(stats.HeartsCollected));
    set(AverageHandScore, OneDecimal(stats.GetAverageHandScore()));
}

}  // namespace Hearts
