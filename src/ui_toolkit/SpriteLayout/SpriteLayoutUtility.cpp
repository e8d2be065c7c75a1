/*
 * Turns a list of weights and a SpriteWorldContainer into one world position per weight.
 * GetPositions fixes the cross coordinate once, compares the length the row needs with the span it
 * has, then takes one of three paths: a row with room to spare, a lone child without it, or a
 * squeezed row. The main coordinates are child centres, hence the half-element terms.
 */
#include "ui_toolkit/SpriteLayout/SpriteLayoutUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui_toolkit/SpriteLayout/SpriteTransformHelper.h"

namespace UiToolkit {

namespace {

// Shared so that a steady child count never allocates.
std::vector<Engine::Vector2>& SharedResult() {
    static std::vector<Engine::Vector2> result;
    return result;
}

}  // namespace

bool SpriteLayoutUtility::Approximately(float x, float y) {
    // Equal inputs must pass the strict comparison below. For 0 and 0 the relative part is 0, so
    // the tiny floor keeps the tolerance above zero.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(x), std::fabs(y)),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(x - y) < tolerance;
}

std::vector<Engine::Vector2>& SpriteLayoutUtility::GetPositions(std::vector<float>& weights,
                                                                const SpriteWorldContainer& c) {
    auto& result = SharedResult();
    const size_t n = weights.size();
    if (result.size() != n) result.assign(n, {});
    if (n == 0) return result;

    const float cross =
        SpriteTransformHelper::WorldPos(c.Anchor, c.ContentPivot, c.WorldMin, c.WorldMax, c.ElementSize);
    const float ens = c.ElementNormalSize;

    // The last child always takes a whole element, whatever its weight.
    float total = ens;
    for (size_t i = 0; i + 1 < n; ++i) total += ens * weights[i];
    const float avail = std::fabs(c.NormalEndPos - c.NormalStartPos);

    if (avail > total) {
        float used = total;
        if (c.UseMaximumFreeSpace && n >= 2) {
            int below = 0;
            float totalMax = ens;
            for (size_t i = 0; i + 1 < n; ++i) {
                if (weights[i] < 1) ++below;
                totalMax += ens * std::max(weights[i], 1.0f);
            }
            // With no weight below 1 there is nothing to grow, and below would be a zero divisor.
            if (below >= 1 && !Approximately(totalMax, total)) {
                if (totalMax < avail) {
                    for (size_t i = 0; i + 1 < n; ++i) weights[i] = std::max(weights[i], 1.0f);
                    used = totalMax;
                } else {
                    // Shares the spare length among the weights below 1. Size 2, weights 0.5, 0.5,
                    // 1 and a span of 5 need 4, so each of the two grows by 1 / 2 / 2 = 0.25 and
                    // the row fills 5.
                    const float increase = (avail - total) / static_cast<float>(below) / ens;
                    for (size_t i = 0; i + 1 < n; ++i)
                        if (weights[i] < 1) weights[i] = std::min(weights[i] + increase, 1.0f);
                    used = avail;
                }
            }
        }
        float pos = 0;
        switch (c.ContentNormalAlignment) {
            case SpriteLayoutAlignment::Left:
                pos = c.NormalStartPos + ens / 2;
                break;
            case SpriteLayoutAlignment::Center:
                pos = c.NormalStartPos + ens / 2 + (avail - used) / 2;
                break;
            case SpriteLayoutAlignment::Right:
                // Puts the last child's far edge on the span's end: end 5, size 2 and used 4 start
                // the centres at 2.
                pos = c.NormalEndPos + ens / 2 - used;
                break;
        }
        for (size_t i = 0; i < n; ++i) {
            result[i] = c.ConvertToWorldPosition(cross, pos);
            // A weight sets the distance to the next child, so the last one moves nothing.
            pos += ens * weights[i];
        }
        return result;
    }

    if (n == 1) {
        float pos = 0;
        switch (c.ContentNormalAlignment) {
            case SpriteLayoutAlignment::Left:
                pos = c.NormalStartPos + ens / 2;
                break;
            case SpriteLayoutAlignment::Center:
                pos = c.NormalStartPos + avail / 2;
                break;
            case SpriteLayoutAlignment::Right:
                pos = c.NormalEndPos - ens / 2;
                break;
        }
        result[0] = c.ConvertToWorldPosition(cross, pos);
        return result;
    }

    // Squeezed: the first child sits at the start of the span and the last at its end.
    const float m = Approximately(total, ens) ? 1 : (avail - ens) / (total - ens);
    float pos = c.NormalStartPos + ens / 2;
    for (size_t i = 0; i < n; ++i) {
        result[i] = c.ConvertToWorldPosition(cross, pos);
        pos += m * ens * weights[i];
    }
    return result;
}

}  // namespace UiToolkit
