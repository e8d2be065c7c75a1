#pragma once
// The banner proxies' shared part: the Java banner object of the class the subclass names, made by its
// no-argument constructor and initialised with the activity, the unit id, this proxy as its callback
// and the subclass's lifecycle flag. Without an ad unit id there is no Java object, and every call is a
// harmless no-op with its default answer. Java failures reach the caller; nothing is caught here.

#include <memory>
#include <string>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdEventsProxy.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobAndroidHelperClass.h"
#include "platform/android/AndroidJavaObject.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android {

template <class Interface>
class AQVAdmobBannerClient : public QVAdEventsProxy<Interface>,
                             public std::enable_shared_from_this<AQVAdmobBannerClient<Interface>> {
public:
    static constexpr const char* NativeBannerCallbackJavaInterface =
        "com.quorvin.android.admobmediation.lib.IQVAdCallback";
    static constexpr const char* LogTag = "AQVAdmobBannerClient";

    virtual std::string ClassName() const = 0;
    virtual bool RegisterAsActivityLifecycleCallbacks() const = 0;

    // Not marked override: which of these the interface declares depends on the banner kind.
    virtual void PutOnBottom() { Call("SetPositionBottom"); }
    virtual void PutOnTop() { Call("SetPositionTop"); }
    virtual void SetPosition(int x, int y) { Call("SetPosition", x, y); }
    virtual void Load() { Call("Load"); }
    virtual void Show() { Call("Show"); }
    virtual void Show(int x, int y) { Call("Show", x, y); }
    virtual void Hide() { Call("Hide"); }
    // Drops every subscriber first, so later Java callbacks only log.
    virtual void Destroy() {
        this->ClearAdEvents();
        Call("Destroy");
    }
    virtual float GetHeightInPixels() {
        return _nativeBanner ? _nativeBanner.template Call<float>("GetHeightInPixels") : 0;
    }
    virtual float GetWidthInPixels() {
        return _nativeBanner ? _nativeBanner.template Call<float>("GetWidthInPixels") : 0;
    }
    virtual std::string GetMediationAdapterClassName() {
        if (!_nativeBanner) return {};
        return _nativeBanner.template Call<std::optional<std::string>>("GetMediationAdapterClassName")
            .value_or("");
    }

    void CreateBanner(const std::string& adUnitId) {
        if (adUnitId.empty()) {
            Debug::LogWarning("Could not create Banner: null adUnitId");
            return;
        }
        _nativeBanner = Platform::Android::AndroidJavaObject::Construct(ClassName());
        _nativeBanner.Call("Initialize", QVAdmobAndroidHelperClass::CurrentActivity(), adUnitId,
                           this->shared_from_this(), RegisterAsActivityLifecycleCallbacks());
    }

protected:
    AQVAdmobBannerClient() : QVAdEventsProxy<Interface>(NativeBannerCallbackJavaInterface, LogTag) {}

private:
    template <class... Args>
    void Call(const char* method, Args... arguments) {
        if (_nativeBanner) _nativeBanner.Call(method, arguments...);
    }

    Platform::Android::AndroidJavaObject _nativeBanner;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android
