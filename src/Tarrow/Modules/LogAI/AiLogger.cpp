/*
 * Collects log entries into the text of the current trick, moves that text to the front of the
 * round's finished tricks when the trick ends, and sets the round aside when the next one starts.
 * Collection begins only once the debug-menu configuration exists and names this a debug device.
 */
#include "Tarrow/Modules/LogAI/AiLogger.h"

#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "engine/Wait.h"

namespace Tarrow::Modules::LogAI {

void AiLogger::Initialize() {
    SetStatus(ModuleStatus::Initializing);
    StartRoutine(WaitForGate());
}

// Waits across frames, since the configuration may appear after this module; until then the status
// stays Initializing and Log collects nothing.
Engine::Routine AiLogger::WaitForGate() {
    co_await Engine::Wait::Until([] { return DebugMenu::DebugMenuRemoteConfig::Instance() != nullptr; });
    // On an ordinary device the logger never becomes ready and collects nothing.
    if (DebugMenu::DebugMenuRemoteConfig::Instance()->IsLocalDebugDevice()) SetStatus(ModuleStatus::Ready);
}

void AiLogger::Log(const std::string& log, AiLogType aiLogType, int playerId, const std::string& context) {
    Debug::LogBreadcrumb("AI: " + log);
    if (Instance() != this || Status() != ModuleStatus::Ready) return;
    std::string line;
    // General entries carry no seat or context, leave the remembered seat alone and are not sent
    // to the debug log.
    if (aiLogType == AiLogType::General) {
        line = DebugColorHelper::Gray(log) + "\n";
    } else {
        // After an entry for seat 2, one with -1 is also headed "Top". Before any seat has been
        // given, -1 means seat 0, "Bottom".
        if (playerId != -1) _lastID = playerId;
        const std::string prefix = SeatName(_lastID) + " | ";
        const std::string text = Colored(aiLogType, context.empty() ? log : "[" + context + "] " + log);
        Debug::Log(prefix + text);
        line = prefix + text + "\n";
    }
    CurrentTrick += line;
}

void AiLogger::TrickHasFinished() {
    // With "B" as the current trick and "A\n \n" before it, the result is "B\n \nA\n \n".
    PreviousTricks = CurrentTrick + std::string(TrickSeparator) + PreviousTricks;
    CurrentTrick.clear();
}

void AiLogger::RoundHasStarted() {
    // Only finished tricks are carried over, so TrickHasFinished has to run for the last trick
    // first; text still in CurrentTrick is discarded.
    lastRoundLogs = PreviousTricks;
    ++rounds;
    PreviousTricks.clear();
    CurrentTrick.clear();
}

std::string AiLogger::SeatName(int playerId) {
    switch (playerId) {
        case 0: return "<b>Bottom</b>";
        case 1: return "<b>Left</b>";
        case 2: return "<b>Top</b>";
        case 3: return "<b>Right</b>";
        default: return {};
    }
}

std::string AiLogger::Colored(AiLogType type, const std::string& text) {
    switch (type) {
        case AiLogType::General: return DebugColorHelper::Gray(text);
        case AiLogType::BidStrategy: return DebugColorHelper::Blue(text);
        case AiLogType::BidCalculation: return DebugColorHelper::Cyan(text);
        case AiLogType::AnalysisGood: return DebugColorHelper::Green(text);
        case AiLogType::AnalysisBad: return DebugColorHelper::Red(text);
        case AiLogType::AnalysisNeutral: return DebugColorHelper::GreenDark(text);
        case AiLogType::MajorStrategy: return DebugColorHelper::Magenta(text);
        case AiLogType::PlayStrategy: return DebugColorHelper::Yellow(text);
        case AiLogType::PlayCalculation: return DebugColorHelper::White(text);
    }
    return text;
}

}  // namespace Tarrow::Modules::LogAI
