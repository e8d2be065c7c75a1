/*
 * Shows the finished rounds of the running game in the inherited table. Show and Hide each act
 * once per opening, pairing the pause and the back-key handler and announcing the change. The
 * buttons only move currentRoundIndex; Update reads it on the next frame, sets the buttons' state
 * and fills the rows.
 */
#include "screens/panels/UiScorePanel.h"

#include <algorithm>
#include <string>

#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "game/Events/IScorePanelShow.h"
#include "game/session/GameController.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/session/GameTasks.h"
#include "screens/panels/PanelText.h"
#include "screens/panels/UiScorePanelAnim.h"
#include "ui_toolkit/EscButton/EscButton.h"

namespace Hearts {

namespace {

void Announce(bool visible) {
    if (auto* bus = GameEventsDispatcher::Instance())
        bus->Emit<IScorePanelShow>([visible](IScorePanelShow& listener) { listener.OnScorePanelShow(visible); });
}

// Null when there is no controller or no game. Callers ask again each time instead of keeping the
// pointer, so a replaced game is picked up.
const HeartsLogic::GameLogic* RunningGame() {
    const auto* controller = GameController::Instance();
    return controller ? controller->Logic().get() : nullptr;
}

}  // namespace

void UiScorePanel::Awake() {
    if (auto* button = CloseButton.Get()) button->OnClick().AddListener([this] { Hide(); });
    // Stops at the first round: from index 0 the result is max(-1, 0) = 0.
    if (auto* button = BackButton.Get())
        button->OnClick().AddListener([this] { currentRoundIndex = std::max(currentRoundIndex - 1, 0); });
    if (auto* button = ForwardButton.Get())
        button->OnClick().AddListener([this] {
            const int n = FinishedRounds();
            currentRoundIndex = currentRoundIndex + 1 < n ? currentRoundIndex + 1 : n;
        });
}

void UiScorePanel::OnDestroy() {
    // A panel destroyed while shown still holds a pause; Hide has already released it otherwise.
    if (_isShown)
        if (auto* tasks = GameTasks::Instance()) tasks->Resume();
}

int UiScorePanel::FinishedRounds() const {
    const auto* game = RunningGame();
    // The cast to int matters to SetCurrentRoundToLast: there 0 - 1 must give -1, where an
    // unsigned size would wrap to a huge number.
    return game ? static_cast<int>(game->FinishedRoundScores().size()) : 0;
}

void UiScorePanel::SetCurrentRoundToLast() {
    // Three finished rounds give index 2; none gives 0, the value Update treats as an empty
    // history.
    currentRoundIndex = std::max(FinishedRounds() - 1, 0);
}

void UiScorePanel::Show() {
    // A second Show would take a second pause and push the handler twice, while Hide gives back
    // only one of each.
    if (_isShown) return;
    if (auto* animation = Animation.Get()) animation->ShowAnimation();
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PushHandler(*this);
    if (auto* tasks = GameTasks::Instance()) tasks->Pause();
    SetCurrentRoundToLast();
    Announce(true);
    _isShown = true;
}

void UiScorePanel::Hide() {
    // The close button and the back key both end up here; the guard keeps a repeated call from
    // resuming tasks that another holder has paused.
    if (!_isShown) return;
    if (auto* animation = Animation.Get()) animation->HideAnimation();
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
    if (auto* tasks = GameTasks::Instance()) tasks->Resume();
    Announce(false);
    _isShown = false;
}

// Rebuilt every frame, so a language change or a finished round shows at once.
void UiScorePanel::Update() {
    auto* animation = Animation.Get();
    const auto* game = RunningGame();
    // Tests the content rather than _isShown, so the table keeps refreshing during the exit
    // animation, until the content is switched off.
    if (!animation || !animation->Content.Get() || !animation->Content->ActiveSelf() || !game) return;
    const int n = static_cast<int>(game->FinishedRoundScores().size());
    if (auto* text = MatchScore.Get()) text->SetText(PanelText::Format(MatchScoreFormat, {std::to_string(game->GoalScore())}));
    // The index counts from 0 and the text from 1: index 1 of 3 rounds passes 2 and 3 to the
    // format. With no rounds both are 0.
    if (auto* text = RoundNum.Get())
        text->SetText(PanelText::Format(RoundNumFormat, {std::to_string(n == 0 ? 0 : currentRoundIndex + 1),
                                                          std::to_string(n)}));
    if (auto* button = BackButton.Get()) button->SetInteractable(currentRoundIndex != 0);
    if (auto* button = ForwardButton.Get())
        button->SetInteractable(n != currentRoundIndex + 1 && n != currentRoundIndex);
    if (n > 0) {
        // Keeps the element access below in range when the game has fewer finished rounds than the
        // index reaches.
        currentRoundIndex = std::min(currentRoundIndex, n - 1);
        UpdateRows(&game->FinishedRoundScores()[static_cast<size_t>(currentRoundIndex)]);
    } else {
        UpdateRows(nullptr);
    }
}

}  // namespace Hearts
