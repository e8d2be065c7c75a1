/*
 * Records paid ad events as they arrive and shows them beside the revenue aggregator's state.
 * Start subscribes to the event hub and lays out the page; from then on HandleAdPaidEvent fills
 * the list that DumpLatestPaidEvents prints, until OnDestroy ends the subscription. The aggregator
 * is reached through a cached handle that is filled again when empty. The list is the page's own,
 * so clearing it leaves the aggregator's sums alone, and the other way round.
 */
#include "Tarrow/Modules/Advertisement/DebugPages/PaidEventsAggregatorDebugMenu.h"

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsSender.h"
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/RewardedAd.h"
#include "Tarrow/Utilities/EnumNames.h"
#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

namespace {
// A namespace-scope object, so its constructor runs during static initialization and nothing has
// to call it by name.
const DebugMenu::DebugPageRegistrar<PaidEventsAggregatorDebugMenu> registrar;

using PaidEventListener = Event<QVAdType, std::int64_t, const std::string&, const std::string&>::Listener;
}  // namespace

// The listener built here stands for the one made in Start, so its owner and the name
// "HandleAdPaidEvent" must stay the same in both places; its empty body does no work. A page
// destroyed before Start has no subscription and skips this.
void PaidEventsAggregatorDebugMenu::OnDestroy() {
    // The hub outlives every page; a page that goes must not be called back.
    if (_subscribed)
        EventManager::Instance().OnAdPaidEvent.Unsubscribe(PaidEventListener(
            this, "HandleAdPaidEvent", [](QVAdType, std::int64_t, const std::string&, const std::string&) {}));
}

void PaidEventsAggregatorDebugMenu::Start() {
    // The lambda captures this page by pointer, so the subscription must not outlast it.
    EventManager::Instance().OnAdPaidEvent.Subscribe(PaidEventListener(
        this, "HandleAdPaidEvent",
        [this](QVAdType kind, std::int64_t value, const std::string& currency, const std::string& adapter) {
            HandleAdPaidEvent(kind, value, currency, adapter);
        }));
    _subscribed = true;
    AddText("Threshold", [this] { return ThresholdText(); });
    AddLongText("Data", [this] { return DataText(); });
    AddButton("Clear Data", Bind("ClearData", [this] {
                  if (auto* aggregator = Aggregator()) aggregator->MutableData().Clear();
              }));
    // The control is kept so that Update can disable it while there is nothing to send.
    _forceSendButton = AddButton("Force Send Event", Bind("EvaluateAndSendEvent", [this] {
                                     if (auto* aggregator = Aggregator()) aggregator->EvaluateAndSendEvent(true);
                                 }));
    AddButton("Show Interstitial", Bind("ShowInterstitial", [] {
                  if (auto* interstitial = Ads::Interstitial()) interstitial->Show(1.0f, {});
              }));
    AddButton("Show Rewarded", Bind("ShowRewarded", [] {
                  if (auto* rewarded = Ads::Rewarded()) rewarded->Show({});
              }));
    AddLongText(TextFormat::Format("Latest {0} Paid Events", MaxPaidEventsLength), [this] { return DumpLatestPaidEvents(); });
    AddButton("Clear List", Bind("ClearList", [this] { _paidEventData.clear(); }));
}

void PaidEventsAggregatorDebugMenu::Update() {
    auto* button = _forceSendButton.Get();
    // The control and the engine button inside it are separate handles, and either may be empty.
    if (!button || !button->Button.Get()) return;
    const auto* aggregator = Aggregator();
    // Without an aggregator, or with a total of zero, the button is disabled; a total of a single
    // micro is enough to enable it.
    button->Button->SetInteractable(aggregator && aggregator->Data().TotalMicros > 0);
}

Revenue::PaidEventsAggregator* PaidEventsAggregatorDebugMenu::Aggregator() {
    if (auto* found = _eventsAggregator.Get()) return found;
    const Ads* ads = Ads::Instance();
    const auto* sender = ads ? ads->PaidEventsSender() : nullptr;
    // An aggregator of another type makes the cast yield null, which the page treats like having
    // none. A null is not remembered as an answer, so the next call searches again.
    _eventsAggregator = sender ? dynamic_cast<Revenue::PaidEventsAggregator*>(sender->Aggregator()) : nullptr;
    return _eventsAggregator.Get();
}

std::string PaidEventsAggregatorDebugMenu::ThresholdText() {
    const auto* aggregator = Aggregator();
    if (!aggregator) return {};
    // Held as a double so that the division below keeps the cents: 500000 microdollars come out as
    // $0.50.
    const double threshold = aggregator->ThresholdInMicrodollars();
    return TextFormat::Format("{0:#} (${1:0.00})", threshold, threshold / Revenue::PaidEventsAggregator::DollarsToMicroDollars);
}

std::string PaidEventsAggregatorDebugMenu::DataText() {
    const auto* aggregator = Aggregator();
    return aggregator ? DataCache::Serialize(aggregator->Data(), true) : std::string();
}

std::string PaidEventsAggregatorDebugMenu::DumpLatestPaidEvents() const {
    if (_paidEventData.empty()) return "No events have been registered";
    StringBuilder.clear();
    // Runs from the front of the list, where new events are added, and writes kind, network and
    // micros separated by tabs.
    for (const auto& event : _paidEventData)
        StringBuilder += TextFormat::Format("{0}\t{1}\t{2}", event.AdType, event.Network, event.ValueMicros) + "\n";
    return StringBuilder;
}

void PaidEventsAggregatorDebugMenu::HandleAdPaidEvent(QVAdType kind, std::int64_t value, const std::string& /*currency*/,
                                                      const std::string& adapterName) {
    // Makes room before adding: with 25 entries the oldest, at the back, is dropped first, so the
    // list stays within the limit. The cast avoids comparing a signed with an unsigned number.
    if (_paidEventData.size() >= static_cast<size_t>(MaxPaidEventsLength)) _paidEventData.pop_back();
    // The network is shortened to its class name as it is stored, so the dump can print it
    // unchanged. The currency is not kept, and the value stays in micros.
    _paidEventData.push_front({EnumNames::ToString(kind), Revenue::PaidEventsAggregator::EnsureClassNameOnly(adapterName), value});
}

}  // namespace Tarrow::Modules::Advertisement::DebugPages
