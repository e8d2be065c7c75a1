#pragma once
// The generator behind the library's random picks: a fixed algorithm (mt19937) and our own range
// reduction, so one seed gives the same draws on every platform; without a seed it is clock-seeded.

#include <cstdint>
#include <optional>
#include <random>

namespace Tarrow {

class SeededRandom {
public:
    explicit SeededRandom(std::optional<std::uint32_t> seed = std::nullopt);

    // Uniform in [0, maxExclusive); 0 when maxExclusive is 0.
    std::uint32_t Next(std::uint32_t maxExclusive);

private:
    std::mt19937 engine_;
};

}  // namespace Tarrow
