#pragma once
// The kind of a computer player's reasoning entry; each kind has its colour in the log.

#include <cstdint>

namespace Tarrow::Modules::LogAI {

enum class AiLogType : std::int32_t {
    General = 0,
    BidStrategy = 1,
    BidCalculation = 2,
    AnalysisGood = 3,
    AnalysisBad = 4,
    AnalysisNeutral = 5,
    MajorStrategy = 6,
    PlayStrategy = 7,
    PlayCalculation = 8,
};

}  // namespace Tarrow::Modules::LogAI
