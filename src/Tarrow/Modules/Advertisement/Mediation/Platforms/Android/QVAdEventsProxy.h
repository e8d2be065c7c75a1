/*
 * Joins the Java callback side to a platform interface: the getters return references to the event
 * members that QVAdCallbackProxy raises, so a listener added through the interface hears the Java
 * callbacks directly.
 */
#pragma once
// A callback proxy serving one of the platform interfaces: the interface's events are the proxy's.

#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdCallbackProxy.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android {

// Interface has to declare these getters as virtual with the same types, since each is marked
// override; a mismatch fails to compile.
template <class Interface>
class QVAdEventsProxy : public QVAdCallbackProxy, public Interface {
public:
    Event<>& OnAdLoaded() override { return loaded_; }
    Event<std::string>& OnAdFailedToLoad() override { return failedToLoad_; }
    Event<std::int64_t, std::string>& OnPaidEvent() override { return paid_; }
    Event<>& OnAdClosed() override { return closed_; }
    Event<>& OnAdOpening() override { return opening_; }
    Event<>& OnAdClicked() override { return clicked_; }
    Event<>& OnAdImpressionRecorded() override { return impressionRecorded_; }

protected:
    using QVAdCallbackProxy::QVAdCallbackProxy;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android
