#pragma once
// One reason to keep an ad kind hidden; two bans are told apart by identity, not by their reason.

#include <string>

namespace Tarrow {

class AdVisibilityBan {
public:
    explicit AdVisibilityBan(std::string reason) : reason_(std::move(reason)) {}
    AdVisibilityBan(const AdVisibilityBan&) = delete;
    AdVisibilityBan& operator=(const AdVisibilityBan&) = delete;
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

}  // namespace Tarrow
