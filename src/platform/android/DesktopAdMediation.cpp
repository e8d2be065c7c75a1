#include "platform/android/DesktopAdMediation.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaClassStandIn.h"
#include "platform/android/JavaInstance.h"

namespace Platform::Android {

namespace {

using T = JavaType;
using Clock = std::chrono::nanoseconds;

// Sizes a banner has until a fill brings its own. At density 2 the footer's 320 by 50 dp come to
// 640 by 100 pixels.
constexpr float kFooterWidthDp = 320, kFooterHeightDp = 50;
constexpr float kMrecWidthDp = 300, kMrecHeightDp = 250;
// Steps that become due while due steps are delivered are delivered too, up to this many rounds.
constexpr int kMaxReleaseRounds = 64;

// Stands behind methods that are accepted but change nothing here, such as updateConsent.
JavaValue Nothing(const JavaArgs&) {
    return JavaNull{};
}

// An absent text becomes a Java null and not an empty string, so the reader can tell the two
// apart.
JavaValue Text(const std::optional<std::string>& text) {
    return text ? JavaValue(*text) : JavaValue(JavaNull{});
}

// A negative delay counts as none, so a step is never due before the moment it was scheduled. With
// now at 2 s, a delay of 0.5 gives 2.5 s and a delay of -1 gives 2 s.
Clock After(Clock now, double seconds) {
    return now + std::chrono::duration_cast<Clock>(std::chrono::duration<double>(std::max(0.0, seconds)));
}

std::weak_ptr<AndroidJavaProxy> CallbackOf(const JavaValue& value, const char* interfaceName,
                                           const char* what) {
    const auto* proxy = std::get_if<std::shared_ptr<AndroidJavaProxy>>(&value);
    if (!proxy || !*proxy) throw AndroidJavaException(std::string("java.lang.NullPointerException: ") + what);
    if ((*proxy)->InterfaceName() != interfaceName) {
        throw AndroidJavaException("java.lang.ClassCastException: " + (*proxy)->InterfaceName() + " is not " +
                                   interfaceName);
    }
    return *proxy;
}

// A callback whose proxy is gone is dropped silently. Call this without the state's mutex held:
// the handler may call a method that locks it, and a std::mutex cannot be locked twice by one
// thread.
void Deliver(const std::weak_ptr<AndroidJavaProxy>& callback, const std::string& method,
             const JavaArgs& args) {
    if (auto proxy = callback.lock()) proxy->CallFromJava(method, args);
}

// The paid event after a fill and the one during a show both build their arguments here, which
// keeps their order the same.
JavaArgs PaidArguments(const DesktopAdMediation::PaidEvent& paid) {
    return {paid.Precision, paid.ValueInMicros, Text(paid.CurrencyCode)};
}

class AdObject;

}  // namespace

struct DesktopAdMediation::State : std::enable_shared_from_this<DesktopAdMediation::State> {
    // Reward and Close mark the steps that CloseShowing takes back when it ends an ad early; Other
    // steps stay queued.
    enum class Tag { Other, Reward, Close };
    // Work waiting for its time. Sequence orders steps that are due at the same moment, which is
    // what keeps a reward before or after its close.
    struct Step {
        Clock Due;
        std::uint64_t Sequence;
        std::weak_ptr<AdObject> Object;  // a step of a destroyed object is dropped
        bool OfObject;                   // false for the mediation's steps and test hooks
        Tag Kind;
        std::function<void()> Run;  // on the callback thread
    };

    mutable std::mutex Mutex;
    JavaThread* Thread = nullptr;  // none once the desktop is gone
    std::shared_ptr<DeviceProfile> Profile;
    Now ReadClock;

    Initialization InitMode = Initialization::Delayed;
    double InitAfter = 0.5;
    std::optional<std::string> SdkVersion = "23.6.0";
    std::optional<std::string> ImplementationVersion = "3.2.1";
    std::string AdaptersStatus = "com.google.android.gms.ads.MobileAds: READY";
    // How many further reads of the adapters' status still answer with an empty text before the
    // real one appears.
    int EmptyReadsLeft = 0;
    int StatusReads = 0;
    std::optional<std::string> InspectorError;
    double InspectorAfter = 0;
    // Kept from Initialize so that a later inspector failure can be reported; before that it is
    // empty and the report reaches nobody.
    std::weak_ptr<AndroidJavaProxy> MediationCallbacks;

    // Each queued outcome serves one load of its ad unit; DefaultLoad answers when the queue is
    // missing or used up.
    std::map<std::string, std::deque<LoadOutcome>, std::less<>> Loads;
    LoadOutcome DefaultLoad;
    std::map<std::string, ShowScript, std::less<>> Shows;
    ShowScript DefaultShow;

    // In order of creation, which Fire walks backwards. The entries are weak, so readers must skip
    // those whose object is gone.
    std::vector<std::weak_ptr<AdObject>> Objects;
    // Totals by class name, which do not fall when an object is released. The transparent
    // comparison lets a string_view be looked up without building a string.
    std::map<std::string, int, std::less<>> Made, Destroyed;
    std::vector<Step> Steps;
    std::uint64_t NextSequence = 0;
    // The full-screen ad on screen. It is cleared when the close is delivered or the ad destroyed,
    // and expires by itself if the object is released.
    std::weak_ptr<AdObject> Showing;

    // Without a clock the time stands at zero, so only steps without a delay come due. The clock
    // function runs with Mutex held and must not call anything that locks it.
    Clock NowLocked() const { return ReadClock ? ReadClock() : Clock{0}; }
    void ScheduleLocked(double afterSeconds, std::weak_ptr<AdObject> object, Tag tag,
                        std::function<void()> run) {
        // Has to be read before the move below empties the pointer. It lets ReleaseDue tell a step
        // whose object has since been released from one that never had an object.
        const bool ofObject = !object.expired();
        Steps.push_back(Step{After(NowLocked(), afterSeconds), NextSequence++, std::move(object), ofObject,
                             tag, std::move(run)});
    }
    // With a Fail and then a Fill queued for an ad unit, the first load fails, the second fills
    // and the third takes DefaultLoad.
    LoadOutcome NextLoadLocked(const std::string& adUnitId) {
        auto it = Loads.find(adUnitId);
        if (it == Loads.end() || it->second.empty()) return DefaultLoad;
        LoadOutcome next = std::move(it->second.front());
        it->second.pop_front();
        return next;
    }
    // The reference points into the map or at the default, so use it only while Mutex is held, or
    // copy it.
    const ShowScript& ShowLocked(const std::string& adUnitId) const {
        auto it = Shows.find(adUnitId);
        return it == Shows.end() ? DefaultShow : it->second;
    }
};

namespace {

using State = DesktopAdMediation::State;

// One Java ad object. Its state is guarded by the stand-in's lock; its callbacks run on the callback
// thread without it.
class AdObject : public JavaInstance, public std::enable_shared_from_this<AdObject> {
public:
    enum class Kind { Banner, FullScreen };

    AdObject(std::string className, Kind kind, std::shared_ptr<State> state)
        : JavaInstance(className), className_(std::move(className)), kind_(kind), state_(std::move(state)) {
        if (kind_ == Kind::Banner) {
            // A banner class other than the footer gets the larger default size.
            const bool footer = className_ == DesktopAdMediation::kFooterClass;
            widthDp_ = footer ? kFooterWidthDp : kMrecWidthDp;
            heightDp_ = footer ? kFooterHeightDp : kMrecHeightDp;
            AddBannerMethods();
        } else {
            AddFullScreenMethods();
        }
        AddMethod("Load", {}, [this](const JavaArgs&) { return Load(); });
        AddMethod("Destroy", {}, [this](const JavaArgs&) { return Destroy(); });
        AddMethod("GetMediationAdapterClassName", {}, [this](const JavaArgs&) -> JavaValue {
            std::lock_guard lock(state_->Mutex);
            return filled_ ? Text(adapter_) : JavaValue(JavaNull{});
        });
    }

    // Called under the stand-in's lock.
    void Bind(std::string adUnitId, std::weak_ptr<AndroidJavaProxy> callback) {
        adUnitId_ = std::move(adUnitId);
        callback_ = std::move(callback);
        // RequireBound tests this flag and not the ad unit id, because a null id is stored as an
        // empty one and still counts as bound.
        bound_ = true;
    }
    const std::string& AdUnitId() const { return adUnitId_; }
    const std::string& Class() const { return className_; }
    bool DestroyedLocked() const { return destroyed_; }
    const std::weak_ptr<AndroidJavaProxy>& Callback() const { return callback_; }

    // A banner that is shown but not yet filled is still reported, with a size of zero.
    std::optional<DesktopAdMediation::BannerView> ViewLocked(float density) const {
        if (kind_ != Kind::Banner || !visible_ || destroyed_) return std::nullopt;
        return DesktopAdMediation::BannerView{className_,
                                              adUnitId_,
                                              atTop_,
                                              position_,
                                              filled_ ? widthDp_ * density : 0,
                                              filled_ ? heightDp_ * density : 0,
                                              adapter_.value_or("")};
    }
    bool FilledLocked() const { return filled_; }

    // Schedules the close of a showing full-screen ad (with the reward where the script has it).
    void ScheduleCloseLocked(double afterSeconds, DesktopAdMediation::ShowScript::Reward reward) {
        using Reward = DesktopAdMediation::ShowScript::Reward;
        // The reward timing matters only for the rewarded class; an interstitial just closes.
        const bool rewarded = className_ == DesktopAdMediation::kRewardedClass;
        // Reward and close get the same due time, so the order of these calls sets the order of
        // delivery. With BeforeClose the reward may take sequence 7 and the close 8; with
        // AfterClose the close takes 7 and the reward 8.
        if (rewarded && reward == Reward::BeforeClose)
            Schedule(afterSeconds, State::Tag::Reward, "onUserEarnedReward");
        state_->ScheduleLocked(afterSeconds, weak_from_this(), State::Tag::Close, [self = weak_from_this()] {
            auto object = self.lock();
            if (!object) return;
            {
                std::lock_guard lock(object->state_->Mutex);
                // Another ad may have taken the screen by now, and this close must not clear that
                // one's entry.
                if (object->state_->Showing.lock() == object) object->state_->Showing.reset();
            }
            Deliver(object->callback_, "onAdClosed", {});
        });
        if (rewarded && reward == Reward::AfterClose)
            Schedule(afterSeconds, State::Tag::Reward, "onUserEarnedReward");
    }

private:
    // Full-screen ads are bound as they are constructed, so this stops a banner that is used
    // before Initialize. Call it with the lock held, as it reads bound_.
    void RequireBound(const char* method) const {
        if (!bound_) {
            throw AndroidJavaException(std::string("java.lang.IllegalStateException: ") + method +
                                       " before Initialize on " + className_);
        }
    }

    // A callback of this object after the delay, unless it is destroyed by then.
    void Schedule(double afterSeconds, State::Tag tag, std::string method, JavaArgs args = {}) {
        // The callback is copied now, so binding the object to another one later does not redirect
        // a step already queued.
        state_->ScheduleLocked(afterSeconds, weak_from_this(), tag,
                               [callback = callback_, method = std::move(method), args = std::move(args)] {
                                   Deliver(callback, method, args);
                               });
    }

    JavaValue Load() {
        std::lock_guard lock(state_->Mutex);
        RequireBound("Load");
        // Taken before the result is looked at, so a NoAnswer also uses up its place in the queue.
        const auto outcome = state_->NextLoadLocked(adUnitId_);
        switch (outcome.Result) {
            case DesktopAdMediation::LoadOutcome::Kind::NoAnswer:
                break;
            case DesktopAdMediation::LoadOutcome::Kind::Fail:
                // A failure is only reported; an earlier fill of this object is left as it was.
                Schedule(outcome.AfterSeconds, State::Tag::Other, "onAdFailedToLoad", {Text(outcome.Reason)});
                break;
            case DesktopAdMediation::LoadOutcome::Kind::Fill:
                // The fill takes effect when the step runs, not when Load is called, so IsLoaded
                // keeps its former answer until then. The weak pointer keeps a queued fill from
                // holding a released ad alive.
                state_->ScheduleLocked(outcome.AfterSeconds, weak_from_this(), State::Tag::Other,
                                       [self = weak_from_this(), outcome] {
                                           if (auto object = self.lock()) object->Fill(outcome);
                                       });
                break;
        }
        return JavaNull{};
    }

    // Runs on the callback thread. The flags are set and the lock released before onAdLoaded goes
    // out, so its handler finds IsLoaded true and can call Show at once.
    void Fill(const DesktopAdMediation::LoadOutcome& outcome) {
        {
            std::lock_guard lock(state_->Mutex);
            // ReleaseDue tests this too, but lets go of the lock before the step runs, so a
            // Destroy can come in between.
            if (destroyed_) return;
            filled_ = true;
            // A new fill makes an object that was already shown ready to show again.
            used_ = false;
            adapter_ = outcome.AdapterName;
            // A fill without a size keeps the one the banner had.
            if (outcome.WidthDp) widthDp_ = *outcome.WidthDp;
            if (outcome.HeightDp) heightDp_ = *outcome.HeightDp;
        }
        Deliver(callback_, "onAdLoaded", {});
        if (outcome.Paid) Deliver(callback_, "onPaidEvent", PaidArguments(*outcome.Paid));
    }

    // A repeated Destroy changes nothing and is counted once. Steps already queued stay in the
    // list; ReleaseDue drops them when their turn comes.
    JavaValue Destroy() {
        std::lock_guard lock(state_->Mutex);
        if (destroyed_) return JavaNull{};
        destroyed_ = true;
        visible_ = false;
        ++state_->Destroyed[className_];
        if (state_->Showing.lock().get() == this) state_->Showing.reset();
        return JavaNull{};
    }

    void AddBannerMethods() {
        AddMethod("Initialize", {T::Object, T::String, T::Proxy, T::Bool},
                  [this](const JavaArgs& args) -> JavaValue {
                      const auto* id = std::get_if<std::string>(&args[1]);
                      // Checked before anything is changed, so a wrong callback leaves the banner
                      // as it was.
                      auto callback = CallbackOf(args[2], DesktopAdMediation::kAdCallbackInterface,
                                                 "Initialize callback");
                      std::lock_guard lock(state_->Mutex);
                      Bind(id ? *id : std::string(), std::move(callback));
                      return JavaNull{};
                  });
        AddMethod("Show", {}, [this](const JavaArgs&) { return SetVisible(true, std::nullopt); });
        AddMethod("Show", {T::Int, T::Int}, [this](const JavaArgs& args) {
            return SetVisible(true,
                              std::pair{std::get<std::int32_t>(args[0]), std::get<std::int32_t>(args[1])});
        });
        AddMethod("Hide", {}, [this](const JavaArgs&) { return SetVisible(false, std::nullopt); });
        AddMethod("SetPositionTop", {}, [this](const JavaArgs&) { return Place(true, std::nullopt); });
        AddMethod("SetPositionBottom", {}, [this](const JavaArgs&) { return Place(false, std::nullopt); });
        AddMethod("SetPosition", {T::Int, T::Int}, [this](const JavaArgs& args) {
            return Place(atTop_, std::pair{std::get<std::int32_t>(args[0]), std::get<std::int32_t>(args[1])});
        });
        AddMethod("GetHeightInPixels", {}, [this](const JavaArgs&) { return Pixels(heightDp_); });
        AddMethod("GetWidthInPixels", {}, [this](const JavaArgs&) { return Pixels(widthDp_); });
    }

    JavaValue SetVisible(bool visible, std::optional<std::pair<int, int>> position) {
        std::lock_guard lock(state_->Mutex);
        RequireBound(visible ? "Show" : "Hide");
        visible_ = visible;
        // Hide and a Show without coordinates leave the last position alone, so a banner hidden
        // and shown again does not move.
        if (position) position_ = position;
        return JavaNull{};
    }
    // Placing the banner at an edge clears an exact position set earlier. Unlike Show and Hide,
    // this is allowed before Initialize.
    JavaValue Place(bool atTop, std::optional<std::pair<int, int>> position) {
        std::lock_guard lock(state_->Mutex);
        atTop_ = atTop;
        position_ = position;
        return JavaNull{};
    }
    // Zero until the first fill; after it 50 dp at density 2 gives 100. The product is not
    // rounded.
    JavaValue Pixels(float dp) const {
        std::lock_guard lock(state_->Mutex);
        return filled_ ? dp * state_->Profile->Density : 0.0f;
    }

    void AddFullScreenMethods() {
        AddMethod("IsLoaded", {}, [this](const JavaArgs&) -> JavaValue {
            std::lock_guard lock(state_->Mutex);
            return filled_ && !used_ && !destroyed_;
        });
        AddMethod("Show", {}, [this](const JavaArgs&) -> JavaValue {
            std::lock_guard lock(state_->Mutex);
            if (!filled_ || used_ || destroyed_) return false;
            // Set before the script is asked, so a Show that the script refuses also uses up the
            // ad and a new fill is needed.
            used_ = true;
            const auto script = state_->ShowLocked(adUnitId_);
            if (!script.ShowAnswer) return false;
            state_->Showing = weak_from_this();
            // Each delay counts from this Show and not from the event before it: at clock 10 s,
            // OpenedAfter 0.1 and CloseAfter 2 come due at 10.1 s and 12 s. An event without a
            // delay in the script is not sent.
            if (script.OpenedAfter) Schedule(*script.OpenedAfter, State::Tag::Other, "onAdOpened");
            if (script.ImpressionAfter)
                Schedule(*script.ImpressionAfter, State::Tag::Other, "onAdImpressionRecorded");
            if (script.PaidAfter)
                Schedule(*script.PaidAfter, State::Tag::Other, "onPaidEvent", PaidArguments(script.Paid));
            // Without a close time the ad stays up until CloseShowing, Destroy or the release of
            // the object.
            if (script.CloseAfter) ScheduleCloseLocked(*script.CloseAfter, script.RewardTiming);
            return true;
        });
    }

    std::string className_;
    Kind kind_;
    std::shared_ptr<State> state_;
    std::string adUnitId_;
    std::weak_ptr<AndroidJavaProxy> callback_;
    bool bound_ = false;
    bool filled_ = false;
    // Shown, or refused by the script, since the last fill.
    bool used_ = false;
    bool destroyed_ = false;
    bool visible_ = false;
    bool atTop_ = false;
    // Exact coordinates from Show or SetPosition; when empty, atTop_ alone tells where the banner
    // sits.
    std::optional<std::pair<int, int>> position_;
    float widthDp_ = 0, heightDp_ = 0;
    std::optional<std::string> adapter_;
};

// Takes the lock itself, so the caller must not hold it. The list gets a weak entry, and the
// object's lifetime stays with the Java side's handle.
std::shared_ptr<AdObject> Track(const std::shared_ptr<State>& state, std::shared_ptr<AdObject> object) {
    std::lock_guard lock(state->Mutex);
    state->Objects.push_back(object);
    ++state->Made[object->Class()];
    return object;
}

}  // namespace

// The thread is kept as a plain pointer and has to outlive this object. Nothing is visible to the
// bridge until Register.
DesktopAdMediation::DesktopAdMediation(JavaThread& callbackThread, std::shared_ptr<DeviceProfile> profile)
    : state_(std::make_shared<State>()) {
    state_->Thread = &callbackThread;
    state_->Profile = std::move(profile);
}

// Ad objects and the registered constructors may still hold the state. A Load made after this
// still queues its step, but no ReleaseDue is left to deliver it.
DesktopAdMediation::~DesktopAdMediation() {
    std::lock_guard lock(state_->Mutex);
    state_->Thread = nullptr;
    state_->Steps.clear();
}

void DesktopAdMediation::Register() {
    auto& bridge = AndroidBridge::Instance();
    // The static methods try this weak pointer at each call and answer null when the state is
    // gone.
    std::weak_ptr<State> weak = state_;

    auto mediation = std::make_shared<JavaClassStandIn>(kMediationClass);
    JavaInstance& m = mediation->Statics();
    m.AddMethod(
        "Initialize", {T::Object, T::Bool, T::Bool, T::Proxy}, [weak](const JavaArgs& args) -> JavaValue {
            auto callback = CallbackOf(args[3], kMediationCallbacksInterface, "Initialize callbacks");
            auto state = weak.lock();
            if (!state) return JavaNull{};
            std::unique_lock lock(state->Mutex);
            state->MediationCallbacks = callback;
            // A mode that is neither of these two keeps the callbacks and reports nothing.
            if (state->InitMode == Initialization::Delayed) {
                // The empty object makes this a step of the mediation itself, which no ad's
                // Destroy can drop.
                state->ScheduleLocked(state->InitAfter, {}, State::Tag::Other,
                                      [callback] { Deliver(callback, "OnMediationInitialized", {}); });
            } else if (state->InitMode == Initialization::DuringCall) {
                // The handler runs inside this call on the caller's thread and may ask for
                // AdaptersStatus, which locks the same mutex.
                lock.unlock();
                Deliver(callback, "OnMediationInitialized", {});
            }
            return JavaNull{};
        });
    m.AddMethod("InitializeAmazonAPS",
                {T::Object, T::String, T::String, T::String, T::Bool, T::String, T::Bool}, Nothing);
    m.AddMethod("EnableTestMode", {T::Bool}, Nothing);
    m.AddMethod("openAdInspector", {T::Object}, [weak](const JavaArgs&) -> JavaValue {
        auto state = weak.lock();
        if (!state) return JavaNull{};
        std::lock_guard lock(state->Mutex);
        // Only a scripted error has an effect; otherwise opening the inspector calls nothing back.
        if (state->InspectorError) {
            state->ScheduleLocked(state->InspectorAfter, {}, State::Tag::Other,
                                  [callback = state->MediationCallbacks, error = *state->InspectorError] {
                                      Deliver(callback, "onAdInspectorFailedToOpen", {error});
                                  });
        }
        return JavaNull{};
    });
    m.AddMethod("AdmobSDKVersion", {}, [weak](const JavaArgs&) -> JavaValue {
        auto state = weak.lock();
        if (!state) return JavaNull{};
        std::lock_guard lock(state->Mutex);
        return Text(state->SdkVersion);
    });
    m.AddMethod("ImplementationVersion", {}, [weak](const JavaArgs&) -> JavaValue {
        auto state = weak.lock();
        if (!state) return JavaNull{};
        std::lock_guard lock(state->Mutex);
        return Text(state->ImplementationVersion);
    });
    m.AddMethod("AdaptersStatus", {}, [weak](const JavaArgs&) -> JavaValue {
        auto state = weak.lock();
        if (!state) return JavaNull{};
        std::lock_guard lock(state->Mutex);
        // Empty reads count too: with EmptyReadsLeft at 2, the first two reads give an empty text,
        // the third the real one, and StatusReads is then 3.
        ++state->StatusReads;
        if (state->EmptyReadsLeft > 0) {
            --state->EmptyReadsLeft;
            return std::string();
        }
        return state->AdaptersStatus;
    });
    bridge.RegisterClass(std::move(mediation));

    auto consent = std::make_shared<JavaClassStandIn>(kConsentUtilClass);
    consent->Statics().AddMethod("updateConsent", {T::Object, T::Bool, T::Bool}, Nothing);
    bridge.RegisterClass(std::move(consent));

    for (const char* banner : {kFooterClass, kMrecClass}) {
        auto standIn = std::make_shared<JavaClassStandIn>(banner);
        // A banner is created without arguments and gets its ad unit and callback later from
        // Initialize; the full-screen classes below take both in the constructor.
        standIn->AddConstructor(
            {}, [state = state_, banner](const JavaArgs&) -> std::shared_ptr<JavaInstance> {
                return Track(state, std::make_shared<AdObject>(banner, AdObject::Kind::Banner, state));
            });
        bridge.RegisterClass(std::move(standIn));
    }
    // Each class is paired with the interface it demands, so a plain ad callback given to the
    // rewarded class raises a ClassCastException.
    for (const auto& kind : {std::pair{kInterstitialClass, kAdCallbackInterface},
                             std::pair{kRewardedClass, kRewardAdCallbackInterface}}) {
        const char* fullScreen = kind.first;
        const char* callbackInterface = kind.second;
        auto standIn = std::make_shared<JavaClassStandIn>(fullScreen);
        standIn->AddConstructor(
            {T::Object, T::String, T::Proxy},
            [state = state_, fullScreen,
             callbackInterface](const JavaArgs& args) -> std::shared_ptr<JavaInstance> {
                // Checked before the object exists, so a refused construction is not counted as
                // made.
                auto callback = CallbackOf(args[2], callbackInterface, "constructor callback");
                auto object = std::make_shared<AdObject>(fullScreen, AdObject::Kind::FullScreen, state);
                const auto* id = std::get_if<std::string>(&args[1]);
                {
                    // The lock covers only the binding, because Track takes the same mutex next.
                    std::lock_guard lock(state->Mutex);
                    object->Bind(id ? *id : std::string(), std::move(callback));
                }
                return Track(state, std::move(object));
            });
        bridge.RegisterClass(std::move(standIn));
    }
}

void DesktopAdMediation::SetClock(Now now) {
    std::lock_guard lock(state_->Mutex);
    state_->ReadClock = std::move(now);
}

// Each round takes the due steps out under the lock, posts them in order and waits for them. It
// ends when a round finds nothing due, so steps with a later time stay for another call.
void DesktopAdMediation::ReleaseDue() {
    for (int round = 0; round < kMaxReleaseRounds; ++round) {
        std::vector<State::Step> due;
        JavaThread* thread = nullptr;
        {
            std::lock_guard lock(state_->Mutex);
            thread = state_->Thread;
            if (!thread) return;
            const Clock now = state_->NowLocked();
            auto firstLater =
                std::stable_partition(state_->Steps.begin(), state_->Steps.end(),
                                      [now](const State::Step& step) { return step.Due <= now; });
            due.assign(std::make_move_iterator(state_->Steps.begin()), std::make_move_iterator(firstLater));
            state_->Steps.erase(state_->Steps.begin(), firstLater);
        }
        if (due.empty()) return;
        // Sequence numbers are unique, so no two steps compare equal and the result does not
        // depend on a stable sort.
        std::sort(due.begin(), due.end(), [](const State::Step& a, const State::Step& b) {
            return a.Due != b.Due ? a.Due < b.Due : a.Sequence < b.Sequence;
        });
        for (auto& step : due) {
            // The object is tested when the step's turn comes and not when it is posted, so a
            // handler that destroys its ad also stops that ad's later steps in the same round.
            thread->Post([state = state_, step = std::move(step)] {
                if (step.OfObject) {
                    auto object = step.Object.lock();
                    if (!object) return;
                    std::lock_guard lock(state->Mutex);
                    if (object->DestroyedLocked()) return;
                }
                // The lock ended with the block above; it has to, since steps such as a fill or a
                // close take it themselves.
                step.Run();
            });
        }
        // Waiting here lets handlers queue more work before the next look. If onAdLoaded's handler
        // calls Show and the script opens without delay, the next round delivers onAdOpened.
        thread->WaitIdle();
    }
}

// Read at the next Initialize; a report already queued keeps its time.
void DesktopAdMediation::SetInitialization(Initialization mode, double afterSeconds) {
    std::lock_guard lock(state_->Mutex);
    state_->InitMode = mode;
    state_->InitAfter = afterSeconds;
}

void DesktopAdMediation::SetVersions(std::optional<std::string> sdkVersion,
                                     std::optional<std::string> implementationVersion) {
    std::lock_guard lock(state_->Mutex);
    state_->SdkVersion = std::move(sdkVersion);
    state_->ImplementationVersion = std::move(implementationVersion);
}

void DesktopAdMediation::SetAdaptersStatus(std::string text, int emptyReads) {
    std::lock_guard lock(state_->Mutex);
    state_->AdaptersStatus = std::move(text);
    state_->EmptyReadsLeft = emptyReads;
}

void DesktopAdMediation::SetInspectorFailure(std::optional<std::string> error, double afterSeconds) {
    std::lock_guard lock(state_->Mutex);
    state_->InspectorError = std::move(error);
    state_->InspectorAfter = afterSeconds;
}

// Outcomes are added behind those still waiting for this ad unit and do not replace them.
void DesktopAdMediation::QueueLoad(const std::string& adUnitId, LoadOutcome outcome) {
    std::lock_guard lock(state_->Mutex);
    state_->Loads[adUnitId].push_back(std::move(outcome));
}

void DesktopAdMediation::SetDefaultLoad(LoadOutcome outcome) {
    std::lock_guard lock(state_->Mutex);
    state_->DefaultLoad = std::move(outcome);
}

// Read when the ad is shown, and once more by CloseShowing for the reward timing. Steps already
// queued do not change.
void DesktopAdMediation::SetShowScript(const std::string& adUnitId, ShowScript script) {
    std::lock_guard lock(state_->Mutex);
    state_->Shows[adUnitId] = std::move(script);
}

void DesktopAdMediation::SetDefaultShow(ShowScript script) {
    std::lock_guard lock(state_->Mutex);
    state_->DefaultShow = std::move(script);
}

// Posts straight to the callback thread without waiting for ReleaseDue. It goes to the newest
// object with this ad unit that still exists, even one already destroyed; with none, nothing
// happens.
void DesktopAdMediation::Fire(const std::string& adUnitId, std::string method, JavaArgs arguments) {
    std::lock_guard lock(state_->Mutex);
    if (!state_->Thread) return;
    for (auto it = state_->Objects.rbegin(); it != state_->Objects.rend(); ++it) {
        auto object = it->lock();
        if (!object || object->AdUnitId() != adUnitId) continue;
        state_->Thread->Post([callback = object->Callback(), method = std::move(method),
                              arguments = std::move(arguments)] { Deliver(callback, method, arguments); });
        return;
    }
}

bool DesktopAdMediation::CloseShowing() {
    std::lock_guard lock(state_->Mutex);
    auto showing = state_->Showing.lock();
    if (!showing) return false;
    // The scripted close and reward are taken back first, or the ad would close twice. Other
    // events, such as a paid one still to come, stay queued.
    std::erase_if(state_->Steps, [&](const State::Step& step) {
        return step.Kind != State::Tag::Other && step.Object.lock() == showing;
    });
    // The close is only queued, without delay: the ad counts as showing until the next ReleaseDue
    // delivers it.
    showing->ScheduleCloseLocked(0, state_->ShowLocked(showing->AdUnitId()).RewardTiming);
    return true;
}

int DesktopAdMediation::ObjectsMade(std::string_view className) const {
    std::lock_guard lock(state_->Mutex);
    auto it = state_->Made.find(className);
    return it == state_->Made.end() ? 0 : it->second;
}

// An object counts while something still holds it and Destroy has not been called. One released
// without Destroy is therefore in neither this count nor the destroyed one.
int DesktopAdMediation::LiveObjects(std::string_view className) const {
    std::lock_guard lock(state_->Mutex);
    int live = 0;
    for (const auto& weak : state_->Objects) {
        auto object = weak.lock();
        if (object && object->Class() == className && !object->DestroyedLocked()) ++live;
    }
    return live;
}

int DesktopAdMediation::DestroyedObjects(std::string_view className) const {
    std::lock_guard lock(state_->Mutex);
    auto it = state_->Destroyed.find(className);
    return it == state_->Destroyed.end() ? 0 : it->second;
}

int DesktopAdMediation::AdaptersStatusReads() const {
    std::lock_guard lock(state_->Mutex);
    return state_->StatusReads;
}

// Listed in order of creation, with sizes worked out from the profile's density at the time of the
// call.
std::vector<DesktopAdMediation::BannerView> DesktopAdMediation::VisibleBanners() const {
    std::lock_guard lock(state_->Mutex);
    std::vector<BannerView> views;
    for (const auto& weak : state_->Objects) {
        auto object = weak.lock();
        if (!object) continue;
        if (auto view = object->ViewLocked(state_->Profile->Density)) views.push_back(std::move(*view));
    }
    return views;
}

std::optional<DesktopAdMediation::FullScreenView> DesktopAdMediation::ShowingFullScreen() const {
    std::lock_guard lock(state_->Mutex);
    auto showing = state_->Showing.lock();
    if (!showing) return std::nullopt;
    return FullScreenView{showing->Class(), showing->AdUnitId()};
}

}  // namespace Platform::Android
