#pragma once
// The medium rectangle's proxy: a QVAdmobMrec Java object, not tied to the activity's lifecycle.

#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/AQVAdmobBannerClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Common/IQVMrecClient.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android {

class QVAdmobMrecClient final : public AQVAdmobBannerClient<Common::IQVMrecClient> {
public:
    static constexpr const char* NativeClassName = "com.quorvin.android.admobmediation.lib.QVAdmobMrec";

    std::string ClassName() const override { return NativeClassName; }
    bool RegisterAsActivityLifecycleCallbacks() const override { return false; }
    void Create(const std::string& adUnitId) override { CreateBanner(adUnitId); }
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android
