#pragma once
// The computer players' reasoning as coloured rich text: one block per trick, newest first, and the
// previous round kept for comparison. Collects only on a debug device (Ready there); elsewhere an entry
// leaves a crash-reporter breadcrumb and nothing else. Held in memory only.

#include <string>
#include <string_view>

#include "Tarrow/Framework/Module.h"
#include "Tarrow/Modules/LogAI/AiLogType.h"
#include "engine/Routine.h"

namespace Tarrow::Modules::LogAI {

class AiLogger : public Module<AiLogger> {
    ENGINE_TYPE_NAME("Tarrow.Modules.LogAI.AiLogger")

public:
    static constexpr std::string_view TrickSeparator = "\n \n";

    void Initialize();
    // playerId -1: the seat of the previous seat-specific entry.
    void Log(const std::string& log, AiLogType aiLogType, int playerId, const std::string& context);
    void UpdateLogString(const std::string& text) { CurrentTrick += text; }
    void TrickHasFinished();
    void RoundHasStarted();

    std::string CurrentRoundLogs() const { return CurrentTrick + std::string(TrickSeparator) + PreviousTricks; }
    const std::string& LastRoundLogs() const { return lastRoundLogs; }
    int Rounds() const { return rounds; }

    static std::string SeatName(int playerId);
    static std::string Colored(AiLogType type, const std::string& text);

    bool UseInternalStatus() const override { return true; }

    std::string PreviousTricks;
    std::string CurrentTrick;

private:
    Engine::Routine WaitForGate();

    std::string lastRoundLogs;
    int rounds = 0;
    int _lastID = 0;
};

}  // namespace Tarrow::Modules::LogAI
