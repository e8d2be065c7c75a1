#pragma once

#include <array>
#include <cstdint>

#include "rules/IRandomSource.h"

namespace HeartsLogic {

// xoshiro256** seeded through splitmix64.
class RandomSource final : public IRandomSource {
public:
    explicit RandomSource(uint64_t seed) { Seed(seed); }

    void Seed(uint64_t seed);
    uint64_t NextUInt64() override;

    // The process-wide source, seeded once from the system's entropy; the rules engine never seeds it.
    static RandomSource& Shared();

private:
    std::array<uint64_t, 4> state_{};
};

}  // namespace HeartsLogic
