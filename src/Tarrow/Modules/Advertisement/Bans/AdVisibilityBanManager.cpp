/*
 * Keeps, for each ad type, a list of pointers to the bans now in force, and an ad type may be
 * shown while its list is empty or missing. AddBan and RemoveBan change the list first and raise
 * the event afterwards, so a listener that asks CanBeShown already gets the new answer. The
 * registry doesn't own the bans; a ban's destructor calls Forget, which takes its pointer out of
 * every list. All state sits in one function-local static, and its order of destruction against
 * the built-in bans matters at exit.
 */
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"

#include <algorithm>
#include <exception>

#include "Tarrow/Logging/Debug.h"

namespace Tarrow::Modules::Advertisement::Common {

namespace {

struct Registry {
    std::map<QVAdType, AdVisibilityBanManager::BanSet> bans;
    Event<QVAdType, const AdVisibilityBan&> added;
    Event<QVAdType, const AdVisibilityBan&> removed;
    // Cleared when the registry goes at exit, so bans outliving it leave it alone.
    static inline Registry* live = nullptr;

    // Set on construction so that Forget can reach the registry without calling State(), which
    // would create one or touch one already destroyed.
    Registry() { live = this; }
    ~Registry() { live = nullptr; }
};

Registry& State() {
    static Registry registry;
    return registry;
}

// Made after the registry, so they go before it at exit.
struct BuiltInBans {
    AdVisibilityBan mrec{"MRec is shown."};
    AdVisibilityBan settings{"App in settings."};
    AdVisibilityBan terms{"Terms not accepted."};
    AdVisibilityBan fullscreen{"Another fullscreen ad playing"};
    AdVisibilityBan lostFocus{"Application has lost focus."};
};

const BuiltInBans& BuiltIn() {
    // Forces the registry to be constructed first. Statics are destroyed in reverse order, so
    // these bans can still deregister themselves at exit.
    State();
    static const BuiltInBans bans;
    return bans;
}

}  // namespace

AdVisibilityBan::~AdVisibilityBan() {
    AdVisibilityBanManager::Forget(*this);
}

const std::map<QVAdType, AdVisibilityBanManager::BanSet>& AdVisibilityBanManager::BanMap() {
    return State().bans;
}

Event<QVAdType, const AdVisibilityBan&>& AdVisibilityBanManager::OnVisibilityBanAdded() {
    return State().added;
}

Event<QVAdType, const AdVisibilityBan&>& AdVisibilityBanManager::OnVisibilityBanRemoved() {
    return State().removed;
}

const AdVisibilityBan& AdVisibilityBanManager::MRecAdVisibilityBan() {
    return BuiltIn().mrec;
}
const AdVisibilityBan& AdVisibilityBanManager::SettingsAdVisibilityBan() {
    return BuiltIn().settings;
}
const AdVisibilityBan& AdVisibilityBanManager::TermsAdVisibilityBan() {
    return BuiltIn().terms;
}
const AdVisibilityBan& AdVisibilityBanManager::FullscreenAdVisibilityBan() {
    return BuiltIn().fullscreen;
}
const AdVisibilityBan& AdVisibilityBanManager::AppLostFocusBan() {
    return BuiltIn().lostFocus;
}

bool AdVisibilityBanManager::AddBan(QVAdType adType, const AdVisibilityBan& ban) {
    // Keeps each pointer at most once per type, so a single RemoveBan is enough however often the
    // ban was added.
    if (HasBan(adType, ban)) return false;
    State().bans[adType].push_back(&ban);
    State().added.Raise(adType, ban);
    return true;
}

bool AdVisibilityBanManager::RemoveBan(QVAdType adType, const AdVisibilityBan& ban) {
    auto& bans = State().bans;
    const auto kind = bans.find(adType);
    if (kind == bans.end()) return false;
    const auto found = std::find(kind->second.begin(), kind->second.end(), &ban);
    if (found == kind->second.end()) return false;
    // Erasing leaves an empty list behind rather than dropping the map entry, which is why
    // CanBeShown tests for both cases.
    kind->second.erase(found);
    State().removed.Raise(adType, ban);
    return true;
}

bool AdVisibilityBanManager::CanBeShown(QVAdType adType) {
    const auto kind = State().bans.find(adType);
    return kind == State().bans.end() || kind->second.empty();
}

bool AdVisibilityBanManager::HasBan(QVAdType adType, const AdVisibilityBan& ban) {
    const auto kind = State().bans.find(adType);
    return kind != State().bans.end() &&
           std::find(kind->second.begin(), kind->second.end(), &ban) != kind->second.end();
}

void AdVisibilityBanManager::RemoveAllBans(QVAdType adType) {
    const auto kind = State().bans.find(adType);
    if (kind == State().bans.end()) return;
    // RemoveBan erases from the stored list, which would invalidate a loop running over it. A ban
    // that a listener adds during the pass isn't in the copy and stays.
    const BanSet copy = kind->second;
    for (const AdVisibilityBan* ban : copy) RemoveBan(adType, *ban);
}

void AdVisibilityBanManager::LogBanReasonsForType(QVAdType adType) {
    const auto kind = State().bans.find(adType);
    if (kind == State().bans.end()) return;
    for (const AdVisibilityBan* ban : kind->second)
        Debug::Log("[QvAds] Not showing ad because : " + ban->BanReason());
}

void AdVisibilityBanManager::Reset() {
    // Bans still alive elsewhere are unaffected: their later RemoveBan returns false, and their
    // destructors find nothing to raise.
    State().bans.clear();
}

void AdVisibilityBanManager::Forget(const AdVisibilityBan& ban) {
    if (!Registry::live) return;
    // One ban may be registered for several types, so the search goes on after a match and raises
    // one event per type.
    for (auto& [adType, bans] : Registry::live->bans) {
        const auto found = std::find(bans.begin(), bans.end(), &ban);
        if (found == bans.end()) continue;
        bans.erase(found);
        // Called from a destructor: a listener's failure is logged, never thrown on.
        try {
            Registry::live->removed.Raise(adType, ban);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

}  // namespace Tarrow::Modules::Advertisement::Common
