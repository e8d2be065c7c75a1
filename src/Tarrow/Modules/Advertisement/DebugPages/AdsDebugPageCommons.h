#pragma once
// What the ads page's tabs share: the module's mediation, the ban registry, the ad inspector and two text
// helpers. The mediation is read through the module at every use, so a mediation the module has replaced
// is never read after its end.

#include <map>
#include <optional>
#include <string>

#include "Tarrow/Events/QVAdType.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/IAdsMediation.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

class AdsDebugPageCommons {
public:
    using BanMapType = std::map<QVAdType, Common::AdVisibilityBanManager::BanSet>;

    // None without a module or before its set-up made a mediation.
    Mediation::Api::IAdsMediation* Mediation() const;
    const BanMapType* BanMap();
    // Nothing without a mediation.
    void OpenAdInspector() const;

    // The part after the last "."; the whole text without one; no text stays no text.
    static std::optional<std::string> StripNamespace(const std::optional<std::string>& text);
    // The kind's bans as lines in `builder`, under the bold kind line; empty when there is no registry.
    std::string GetAdBans(QVAdType kind, std::string& builder);

private:
    const BanMapType* _banMap = nullptr;
};

}  // namespace Tarrow::Modules::Advertisement::DebugPages
