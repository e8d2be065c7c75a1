/*
 * Expands one 64-bit seed into four state words and steps them to produce random numbers. The same
 * seed repeats the same sequence, while the shared source starts from system entropy.
 */
#include "rules/RandomSource.h"

#include <random>

namespace HeartsLogic {

namespace {
// Advances x through the reference, so successive calls in Seed yield different words.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomSource::Seed(uint64_t seed) {
    for (auto& word : state_) word = SplitMix64(seed);
}

uint64_t RandomSource::NextUInt64() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    // Saved before state_[1] is overwritten below; the order of these updates determines the
    // sequence.
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

RandomSource& RandomSource::Shared() {
    static RandomSource shared([] {
        std::random_device device;
        return (static_cast<uint64_t>(device()) << 32) ^ device();
    }());
    return shared;
}

}  // namespace HeartsLogic
