#pragma once
// One reason to keep an ad kind hidden while it is registered. Bans are told apart by identity: two bans
// with the same reason are two bans. A ban that goes away while still registered takes itself out of the
// registry (with the removed events), so the registry never holds a ban that no longer exists.

#include <string>

namespace Tarrow::Modules::Advertisement::Common {

class AdVisibilityBan {
public:
    explicit AdVisibilityBan(std::string banReason) : _banReason(std::move(banReason)) {}
    ~AdVisibilityBan();
    AdVisibilityBan(const AdVisibilityBan&) = delete;
    AdVisibilityBan& operator=(const AdVisibilityBan&) = delete;

    const std::string& BanReason() const { return _banReason; }
    // "Ban: " and the reason.
    std::string ToString() const { return "Ban: " + _banReason; }

private:
    std::string _banReason;
};

}  // namespace Tarrow::Modules::Advertisement::Common
