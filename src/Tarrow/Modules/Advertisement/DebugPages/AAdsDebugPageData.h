#pragma once
// One tab of the ads page: it fills the page when its tab is chosen and keeps its own state across tab
// switches. Every text is built in the debug pages' shared text builder and returned at once.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Events/QVAdType.h"
#include "engine/Handle.h"

namespace Tarrow::DebugMenu {
class DebugMenuSystem;
}

namespace Tarrow::Modules::Advertisement::Wrappers {
class ABannerAd;
}

namespace Tarrow::Modules::Advertisement::DebugPages {

class AdsDebugPageCommons;

class AAdsDebugPageData {
public:
    // A counter of the event hub by the name it is shown under.
    using EventCounter = std::pair<const char*, std::int32_t EventManager::*>;

    AAdsDebugPageData(AdsDebugPageCommons& commons, DebugMenu::DebugMenuPage& page,
                      DebugMenu::DebugMenuSystem* menuSystem, std::string& stringBuilder);
    virtual ~AAdsDebugPageData() = default;
    AAdsDebugPageData(const AAdsDebugPageData&) = delete;
    AAdsDebugPageData& operator=(const AAdsDebugPageData&) = delete;

    virtual std::string Name() const = 0;
    virtual void PopulatePage() = 0;
    virtual void UpdateTab() {}
    virtual void DisableTab() {}
    virtual std::string CommonlyNeededInfo() { return {}; }

    // The first two checks of the common block, in gray: no module, no mediation; none when both exist.
    std::optional<std::string> MediationProblem() const;
    // "<name>: Adapter: <the info's last part>", or "N/A" when there is no info at all.
    static void AppendAdapterInfo(std::string& builder, std::string_view name,
                                  const std::optional<std::string>& info);

protected:
    DebugMenu::DebugMenuPage::Action Bind(std::string name, std::function<void()> function) const;
    // The hub's counters, one value line each; an empty name is an empty line.
    std::string EventsText(std::initializer_list<EventCounter> counters) const;
    // "<label> Impressions", "<label> Desired Impressions", "<label> Show Ratio" of the kind, in gray.
    std::string StatsText(QVAdType kind, std::string_view label) const;
    // "<b>ID of <label></b> " and the wrapper's unit id; "Ads Instance is null" without a module.
    std::string UnitIdText(std::string_view label, const std::function<std::optional<std::string>()>& unitId) const;
    std::string AdBansText(QVAdType kind) const;
    // The banner kinds' grouped hide, top and bottom buttons and the ungrouped removal of their bans;
    // each does nothing while `wrapper` gives none.
    struct BannerButtonNames {
        const char* Hide;
        const char* ShowOnTop;
        const char* ShowOnBottom;
        const char* RemoveAllBans;
    };
    void AddBannerButtons(std::function<Wrappers::ABannerAd*()> wrapper, const BannerButtonNames& names,
                          QVAdType kind) const;
    // The common block's rows of one kind after the mediation check: "STATUS: <unitName> not initialized"
    // without a unit, else "<label> Loaded", when loaded "<label> info", and "<label> Visible" when given.
    std::string UnitInfoText(std::string_view unitName, std::string_view label, bool hasUnit, bool loaded,
                             const std::function<std::optional<std::string>()>& info,
                             std::optional<bool> visible = std::nullopt) const;

    DebugMenu::DebugMenuPage& Page;
    Engine::Handle<DebugMenu::DebugMenuSystem> MenuSystem;
    std::string& StringBuilder;
    AdsDebugPageCommons& Commons;
};

}  // namespace Tarrow::Modules::Advertisement::DebugPages
