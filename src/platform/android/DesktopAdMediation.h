#pragma once
// The desktop stand-in of the maker's Java ad-mediation library: the mediation and consent statics and
// the footer, medium-rectangle, interstitial and rewarded objects, under their Java names. It answers as
// the library would and is scripted by tests: how the SDK initialises, its version texts, an adapter
// status that reads empty a number of times, an ad inspector that fails, per unit id a queue of load
// outcomes and a show script for full-screen ads.
//
// Callbacks reach the game's proxies on the Java callback thread. Timed steps follow the clock given
// with SetClock: ReleaseDue, called once a frame on the main thread before the frame's work, hands every
// step whose time has come to the callback thread and waits until it has been delivered, so a test on
// the manual clock sees each callback in a known frame without sleeping.
//
// The Java objects and the mediation keep their callback objects weakly, and the stand-in keeps its
// objects weakly: a game proxy holding its Java object never forms a ring with it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DeviceProfile.h"
#include "platform/android/JavaThread.h"
#include "platform/android/JavaValue.h"

namespace Platform::Android {

class DesktopAdMediation {
public:
    static constexpr const char* kMediationClass = "com.quorvin.android.admobmediation.lib.QVAdmobMediation";
    static constexpr const char* kConsentUtilClass =
        "com.quorvin.android.admobmediation.lib.AdmobMediationConsentUtil";
    static constexpr const char* kFooterClass = "com.quorvin.android.admobmediation.lib.QVAdmobFooter";
    static constexpr const char* kMrecClass = "com.quorvin.android.admobmediation.lib.QVAdmobMrec";
    static constexpr const char* kInterstitialClass =
        "com.quorvin.android.admobmediation.lib.QVAdmobInterstitial";
    static constexpr const char* kRewardedClass = "com.quorvin.android.admobmediation.lib.QVAdmobRewarded";
    static constexpr const char* kAdCallbackInterface =
        "com.quorvin.android.admobmediation.lib.IQVAdCallback";
    static constexpr const char* kRewardAdCallbackInterface =
        "com.quorvin.android.admobmediation.lib.IQVRewardAdCallback";
    static constexpr const char* kMediationCallbacksInterface =
        "com.quorvin.android.admobmediation.lib.IQVMediationCallbacks";

    using Now = std::function<std::chrono::nanoseconds()>;

    struct PaidEvent {
        std::int32_t Precision = 2;
        std::int64_t ValueInMicros = 250;
        std::optional<std::string> CurrencyCode = "USD";  // none: Java's null
    };

    struct LoadOutcome {
        enum class Kind { Fill, Fail, NoAnswer };
        Kind Result = Kind::Fill;
        double AfterSeconds = 1;
        std::optional<std::string> AdapterName = "com.google.ads.mediation.admob.AdMobAdapter";
        // Banners only; none: 320 x 50 for the footer, 300 x 250 for the medium rectangle.
        std::optional<float> WidthDp{}, HeightDp{};
        std::optional<PaidEvent> Paid{};                // raised right after the fill
        std::optional<std::string> Reason = "No fill";  // of a failure; none: Java's null

        static LoadOutcome Fill(double afterSeconds) { return LoadOutcome{.AfterSeconds = afterSeconds}; }
        static LoadOutcome Fail(std::optional<std::string> reason, double afterSeconds) {
            return LoadOutcome{
                .Result = Kind::Fail, .AfterSeconds = afterSeconds, .Reason = std::move(reason)};
        }
        static LoadOutcome NoAnswer() { return LoadOutcome{.Result = Kind::NoAnswer}; }
    };

    // Each step after the Show call; a step without a time does not happen.
    struct ShowScript {
        enum class Reward { BeforeClose, AfterClose, Never };
        std::optional<double> OpenedAfter = 0;
        std::optional<double> ImpressionAfter = 0;
        std::optional<double> PaidAfter = 0;
        PaidEvent Paid{};
        Reward RewardTiming = Reward::BeforeClose;  // rewarded ads only
        // None: the ad stays until CloseShowing.
        std::optional<double> CloseAfter = 5;
        // What Show answers when there is an ad to show.
        bool ShowAnswer = true;
    };

    enum class Initialization { Delayed, Never, DuringCall };

    // What the app draws of the ads on screen.
    struct BannerView {
        std::string ClassName;
        std::string AdUnitId;
        bool AtTop = false;
        std::optional<std::pair<int, int>> Position;  // set by SetPosition or Show(x, y)
        float WidthPixels = 0, HeightPixels = 0;
        std::string AdapterName;
    };
    struct FullScreenView {
        std::string ClassName;
        std::string AdUnitId;
    };

    DesktopAdMediation(JavaThread& callbackThread, std::shared_ptr<DeviceProfile> profile);
    // Later calls of objects still held elsewhere answer, but deliver nothing any more.
    ~DesktopAdMediation();
    DesktopAdMediation(const DesktopAdMediation&) = delete;
    DesktopAdMediation& operator=(const DesktopAdMediation&) = delete;

    // Registers the library's classes with the bridge.
    void Register();

    void SetClock(Now now);
    void ReleaseDue();

    void SetInitialization(Initialization mode, double afterSeconds = 0.5);
    void SetVersions(std::optional<std::string> sdkVersion, std::optional<std::string> implementationVersion);
    // The status text, read as "" the first `emptyReads` times.
    void SetAdaptersStatus(std::string text, int emptyReads);
    // The inspector fails with `error` after the delay; none: it opens.
    void SetInspectorFailure(std::optional<std::string> error, double afterSeconds = 0);
    // Outcomes for the next loads of a unit id, in order; then the default.
    void QueueLoad(const std::string& adUnitId, LoadOutcome outcome);
    void SetDefaultLoad(LoadOutcome outcome);
    void SetShowScript(const std::string& adUnitId, ShowScript script);
    void SetDefaultShow(ShowScript script);

    // Java calls a callback of the latest object made for the unit id now, on the callback thread (wait
    // with its WaitIdle), also after the object was destroyed (a late callback).
    void Fire(const std::string& adUnitId, std::string method, JavaArgs arguments = {});
    void Click(const std::string& adUnitId) { Fire(adUnitId, "onAdClicked"); }
    // The user closes the full-screen ad that shows: its close (and the reward when due) follow at the
    // next ReleaseDue. False when none shows.
    bool CloseShowing();

    int ObjectsMade(std::string_view className) const;
    // Made, not destroyed and still held by the game.
    int LiveObjects(std::string_view className) const;
    int DestroyedObjects(std::string_view className) const;
    int AdaptersStatusReads() const;

    std::vector<BannerView> VisibleBanners() const;
    std::optional<FullScreenView> ShowingFullScreen() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Platform::Android
