/*
 * Supplies the Java class name, the lifecycle choice and the creation entry point for a footer,
 * and leaves the making of the banner to CreateBanner in its base.
 */
#pragma once
// The footer banner's proxy: a QVAdmobFooter Java object that follows the activity's lifecycle.

#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/AQVAdmobBannerClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Common/IQVFooterClient.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android {

class QVAdmobFooterClient final : public AQVAdmobBannerClient<Common::IQVFooterClient> {
public:
    // The name is plain text to the C++ compiler, so a class renamed or moved on the Java side has
    // to be changed here by hand.
    static constexpr const char* NativeClassName = "com.quorvin.android.admobmediation.lib.QVAdmobFooter";

    std::string ClassName() const override { return NativeClassName; }
    bool RegisterAsActivityLifecycleCallbacks() const override { return true; }
    void Create(const std::string& adUnitId) override { CreateBanner(adUnitId); }
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android
