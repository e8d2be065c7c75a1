#pragma once
// For trying the update ladder quickly: starts at the current UTC time and moves one day ahead every 5
// seconds of the given clock (real time unless a test passes its own).

#include <chrono>
#include <functional>

#include "Tarrow/Modules/InAppUpdates/IDateTimeProvider.h"

class GraduallyIncreasingTimeProvider final : public Tarrow::Modules::InAppUpdates::IDateTimeProvider {
public:
    static constexpr double SecondsPerDay = 5;
    using Seconds = std::function<double()>;

    explicit GraduallyIncreasingTimeProvider(Seconds elapsed = {})
        : start_(Tarrow::DateTime::UtcNow()), elapsed_(std::move(elapsed)) {
        if (!elapsed_) {
            const auto origin = std::chrono::steady_clock::now();
            elapsed_ = [origin] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count(); };
        }
    }

    Tarrow::DateTime Now() const override {
        const auto days = static_cast<long long>(elapsed_() / SecondsPerDay);
        return start_.AddSeconds(static_cast<double>(days) * 86'400);
    }

private:
    Tarrow::DateTime start_;
    Seconds elapsed_;
};
