#include "SeededRandom.h"

#include <chrono>

namespace Tarrow {

SeededRandom::SeededRandom(std::optional<std::uint32_t> seed)
    : engine_(seed.value_or(
          static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()))) {
}

std::uint32_t SeededRandom::Next(std::uint32_t maxExclusive) {
    if (maxExclusive == 0) return 0;
    // Rejection keeps the draw uniform: only the whole multiples of maxExclusive below 2^32 count.
    std::uint32_t limit =
        static_cast<std::uint32_t>((std::uint64_t{1} << 32) / maxExclusive * maxExclusive - 1);
    for (;;) {
        std::uint32_t draw = static_cast<std::uint32_t>(engine_());
        if (draw <= limit) return draw % maxExclusive;
    }
}

}  // namespace Tarrow
