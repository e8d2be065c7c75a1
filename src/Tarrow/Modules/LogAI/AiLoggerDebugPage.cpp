/*
 * Shows one round's log at a time and mails the same choice of round. The mail button is built
 * once, while the toggle button and the log text are replaced at each showing and each toggle.
 */
#include "Tarrow/Modules/LogAI/AiLoggerDebugPage.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Modules/InAppConsole/LogConsoleItemCustom.h"
#include "Tarrow/Modules/LogAI/AiLogger.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::LogAI {

namespace {

const DebugMenu::DebugPageRegistrar<AiLoggerDebugPage> registrar;

}  // namespace

void AiLoggerDebugPage::OnEnable() {
    if (!_built) {
        _built = true;
        AddButton("Send email with the logs", Bind("SaveLogs", [this] { SaveLogs(); }));
    }
    UpdateLogView();
}

void AiLoggerDebugPage::UpdateLogView() {
    // The old pair must go first, or every update would add another button and another text.
    if (_logControl) RemoveItem(_logControl.Get());
    if (_toggleRoundButton) RemoveItem(_toggleRoundButton.Get());
    // The label names the round a press leads to, not the one on view.
    _toggleRoundButton = AddButton(_onCurrentRound ? LAST_ROUND_TEXT : CURRENT_ROUND_TEXT,
                                   Bind("ToggleRound", [this] { ToggleRound(); }));
    const auto* logger = AiLogger::Instance();
    const int rounds = logger ? logger->Rounds() : 0;
    const std::string logs = !logger ? std::string() : _onCurrentRound ? logger->CurrentRoundLogs() : logger->LastRoundLogs();
    // With the counter at 3, the current view is headed "Round 3" and the previous one "Round 2".
    _logControl = AddLongText("Round " + std::to_string(_onCurrentRound ? rounds : rounds - 1), logs);
}

void AiLoggerDebugPage::ToggleRound() {
    _onCurrentRound = !_onCurrentRound;
    UpdateLogView();
}

std::string AiLoggerDebugPage::StripTags(const std::string& text) const {
    // "<b>Left</b> | <color=#00FF00>pass</color>" first becomes "<b>Left</b> | pass", then "Left |
    // pass".
    return std::regex_replace(std::regex_replace(text, _colorTextRegex, "$1"), _boldTextRegex, "$1");
}

void AiLoggerDebugPage::SaveLogs() const {
    const auto* logger = AiLogger::Instance();
    // Fetched again at the press, so the mail can hold entries logged after the text on the page
    // was built.
    const std::string logs = !logger ? std::string() : _onCurrentRound ? logger->CurrentRoundLogs() : logger->LastRoundLogs();
    Native::OpenNativeEmailComposer(InAppConsole::LogConsoleItemCustom::TesterAddress, MailSubject, StripTags(logs));
}

}  // namespace Tarrow::Modules::LogAI
