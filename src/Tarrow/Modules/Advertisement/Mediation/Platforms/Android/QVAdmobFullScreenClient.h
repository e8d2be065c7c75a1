#pragma once
// The interstitial and rewarded proxies' shared part: one Java object per proxy, made with the
// activity, the unit id and this proxy as its callback. Without an ad unit id there is no Java object:
// calls answer their defaults and Show reports a close at once, so the ad flow above ends normally. A
// Show the Java side refuses (false) ends the same way, as no close would ever come for it.

#include <memory>
#include <optional>
#include <string>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdEventsProxy.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobAndroidHelperClass.h"
#include "platform/android/AndroidJavaObject.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android {

template <class Interface>
class QVAdmobFullScreenClient : public QVAdEventsProxy<Interface>,
                                public std::enable_shared_from_this<QVAdmobFullScreenClient<Interface>> {
public:
    void Create(const std::string& adUnitId) override {
        if (adUnitId.empty()) {
            Debug::LogWarning("Could not create " + kind_ + ": null adUnitId");
            return;
        }
        native_ = Platform::Android::AndroidJavaObject::Construct(
            javaClass_, QVAdmobAndroidHelperClass::CurrentActivity(), adUnitId, this->shared_from_this());
    }
    void Load() override {
        if (native_) native_.Call("Load");
    }
    bool IsLoaded() override { return native_ && native_.template Call<bool>("IsLoaded"); }
    void Show() override {
        if (!native_ || !native_.template Call<bool>("Show")) this->AdClosed();
    }
    // Drops every subscriber first, so later Java callbacks only log.
    void Destroy() override {
        ClearEvents();
        if (native_) native_.Call("Destroy");
    }
    std::string GetMediationAdapterClassName() override {
        if (!native_) return {};
        return native_.template Call<std::optional<std::string>>("GetMediationAdapterClassName").value_or("");
    }

protected:
    QVAdmobFullScreenClient(std::string callbackInterface, std::string logTag, std::string javaClass,
                            std::string kind)
        : QVAdEventsProxy<Interface>(std::move(callbackInterface), std::move(logTag)),
          javaClass_(std::move(javaClass)),
          kind_(std::move(kind)) {}

    virtual void ClearEvents() { this->ClearAdEvents(); }

private:
    std::string javaClass_;
    std::string kind_;
    Platform::Android::AndroidJavaObject native_;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android
