/*
 * Keeps, for each ad kind, a list of the addresses of its registered bans. AddBan asks HasBan
 * first, so an address appears at most once per kind and a single erase in RemoveBan is enough.
 * The bans are not owned: a ban must be removed before it is destroyed.
 */
#include "Tarrow/Adapters/AdVisibilityBanManager.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Tarrow {

namespace {

// The map is built on first use, so a ban may be added even during static initialization.
std::map<QVAdType, std::vector<const AdVisibilityBan*>>& Bans() {
    static std::map<QVAdType, std::vector<const AdVisibilityBan*>> bans;
    return bans;
}

}  // namespace

bool AdVisibilityBanManager::AddBan(QVAdType type, const AdVisibilityBan& ban) {
    if (HasBan(type, ban)) return false;
    Bans()[type].push_back(&ban);
    return true;
}

bool AdVisibilityBanManager::RemoveBan(QVAdType type, const AdVisibilityBan& ban) {
    // Indexing creates an empty list for an unseen kind; BanCount still gives 0 for it.
    auto& list = Bans()[type];
    const auto found = std::find(list.begin(), list.end(), &ban);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

size_t AdVisibilityBanManager::BanCount(QVAdType type) {
    const auto found = Bans().find(type);
    return found == Bans().end() ? 0 : found->second.size();
}

bool AdVisibilityBanManager::HasBan(QVAdType type, const AdVisibilityBan& ban) {
    const auto found = Bans().find(type);
    return found != Bans().end() &&
           std::find(found->second.begin(), found->second.end(), &ban) != found->second.end();
}

void AdVisibilityBanManager::Reset() {
    Bans().clear();
}

}  // namespace Tarrow
