#pragma once
// "Paid Events Aggregator": the revenue aggregator's threshold and running sums, a forced summary, and
// the latest paid ad events (newest first, at most MaxPaidEventsLength), with two buttons that show ads
// so the page can produce paid events itself. The list starts when the page first shows and lives in
// memory only.

#include <cstdint>
#include <deque>
#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "Tarrow/Events/QVAdType.h"
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsAggregator.h"
#include "engine/Handle.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

class PaidEventsAggregatorDebugMenu : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.Modules.Advertisement.DebugPages.PaidEventsAggregatorDebugMenu")

public:
    static constexpr int MaxPaidEventsLength = 25;

    struct PaidEvent {
        std::string AdType;
        std::string Network;
        std::int64_t ValueMicros = 0;
        bool operator==(const PaidEvent&) const = default;
    };

    std::string GetPageTitle() const override { return "Paid Events Aggregator"; }

    // None without a module, its sender or the aggregator component.
    Revenue::PaidEventsAggregator* Aggregator();
    std::string ThresholdText();
    std::string DataText();
    std::string DumpLatestPaidEvents() const;
    void HandleAdPaidEvent(QVAdType kind, std::int64_t value, const std::string& currency,
                           const std::string& adapterName);
    const std::deque<PaidEvent>& PaidEventData() const { return _paidEventData; }
    DebugMenu::Controls::ButtonControl* ForceSendButton() const { return _forceSendButton.Get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Handle<Revenue::PaidEventsAggregator> _eventsAggregator;
    std::deque<PaidEvent> _paidEventData;
    Engine::Handle<DebugMenu::Controls::ButtonControl> _forceSendButton;
    bool _subscribed = false;
};

}  // namespace Tarrow::Modules::Advertisement::DebugPages
