/*
 * Fits the shared full-screen client to the interstitial interface by giving its constructor four
 * texts; creating, loading, showing and reporting a close all run in that base.
 */
#pragma once
// The interstitial's proxy over a QVAdmobInterstitial Java object.

#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobFullScreenClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Common/IQVInterstitialClient.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android {

class QVAdmobInterstitialClient final : public QVAdmobFullScreenClient<Common::IQVInterstitialClient> {
public:
    static constexpr const char* NativeInterstitialCallbackJavaInterface =
        "com.quorvin.android.admobmediation.lib.IQVAdCallback";
    static constexpr const char* NativeInterstitialJavaClass =
        "com.quorvin.android.admobmediation.lib.QVAdmobInterstitial";

    // All four arguments are texts, so two swapped ones would still compile. The last only names
    // the ad in a warning: an empty unit id logs "Could not create Interstitial: null adUnitId".
    QVAdmobInterstitialClient()
        : QVAdmobFullScreenClient(NativeInterstitialCallbackJavaInterface, "Ads Interstitial",
                                  NativeInterstitialJavaClass, "Interstitial") {}
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android
