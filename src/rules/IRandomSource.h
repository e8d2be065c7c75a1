#pragma once
// Uniform random integers for the deal. The range reduction is ours (not the standard library's
// distributions), so one seed gives the same deal with every standard library.

#include <cstdint>

namespace HeartsLogic {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual uint64_t NextUInt64() = 0;

    // Uniform in [0, bound) for bound > 0, by multiply-and-reject (no modulo bias).
    int NextInt(int bound) {
        const uint64_t range = static_cast<uint64_t>(bound);
        const uint64_t threshold = (0 - range) % range;
        while (true) {
            const unsigned __int128 product = static_cast<unsigned __int128>(NextUInt64()) * range;
            if (static_cast<uint64_t>(product) >= threshold) return static_cast<int>(product >> 64);
        }
    }
};

}  // namespace HeartsLogic
