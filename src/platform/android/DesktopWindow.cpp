/*
 * Builds three linked Java objects: the window gives out the decor view and the insets controller,
 * and the setters of all three write into one State. Each body that touches the state runs under
 * mutex_, so GetState copies a consistent whole from any thread. The bodies hold `this`, so the
 * objects must not be called after the DesktopWindow is gone, even though shared pointers to them
 * may live on.
 */
#include "platform/android/DesktopWindow.h"

namespace Platform::Android {

namespace {
using T = JavaType;
// std::get throws when the argument is not an int, so use this only for positions declared T::Int,
// which are matched before the body runs.
std::int32_t IntArg(const JavaArgs& args, size_t i) {
    return std::get<std::int32_t>(args[i]);
}
}  // namespace

DesktopWindow::DesktopWindow()
    : window_(std::make_shared<JavaInstance>("android.view.Window")),
      decorView_(std::make_shared<JavaInstance>("android.view.View")),
      insetsController_(std::make_shared<JavaInstance>("android.view.WindowInsetsController")) {
    // Wraps a body so that mutex_ is held while it runs. The mutex is not recursive, so neither
    // the wrapped bodies nor SetBars may lock it again or call GetState.
    auto locked = [this](auto change) {
        return [this, change](const JavaArgs& args) -> JavaValue {
            std::lock_guard lock(mutex_);
            return change(args);
        };
    };
    // This getter and the next take no lock, because the pointers they return are set at
    // construction and do not change afterwards.
    window_->AddMethod("getDecorView", {}, [this](const JavaArgs&) -> JavaValue { return decorView_; });
    window_->AddMethod("getInsetsController", {},
                       [this](const JavaArgs&) -> JavaValue { return insetsController_; });
    window_->AddMethod("setFlags", {T::Int, T::Int}, locked([this](const JavaArgs& a) -> JavaValue {
                           // Only bits in the mask change. With Flags 5, setFlags(2, 3) keeps 5 &
                           // ~3 = 4, adds 2 & 3 = 2 and leaves 6; flag bits outside the mask are
                           // ignored.
                           const int mask = IntArg(a, 1);
                           state_.Flags = (state_.Flags & ~mask) | (IntArg(a, 0) & mask);
                           return JavaNull{};
                       }));
    window_->AddMethod("setDecorFitsSystemWindows", {T::Bool}, locked([this](const JavaArgs& a) -> JavaValue {
                           // The optional stays empty until the first call, so a test can tell
                           // "never set" from "set to false"; StatusBarColor works the same way.
                           state_.DecorFitsSystemWindows = std::get<bool>(a[0]);
                           return JavaNull{};
                       }));
    window_->AddMethod("setStatusBarColor", {T::Int}, locked([this](const JavaArgs& a) -> JavaValue {
                           state_.StatusBarColor = IntArg(a, 0);
                           return JavaNull{};
                       }));
    window_->AddMethod("getFlags", {}, locked([this](const JavaArgs&) -> JavaValue { return state_.Flags; }));

    decorView_->AddMethod("setOnSystemUiVisibilityChangeListener", {T::Proxy},
                          locked([this](const JavaArgs& a) -> JavaValue {
                              // Becomes true when the listener is set to null, and false again
                              // when a later call sets a real one.
                              state_.VisibilityListenerCleared = std::holds_alternative<JavaNull>(a[0]);
                              return JavaNull{};
                          }));
    decorView_->AddMethod("setSystemUiVisibility", {T::Int}, locked([this](const JavaArgs& a) -> JavaValue {
                              // The mask is applied on writing, so the lost bits are gone from the
                              // state as well. With a mask of 3, a request for 6 is stored and
                              // read back as 2; the default of -1 keeps every bit.
                              state_.SystemUiVisibility = IntArg(a, 0) & readBackMask_;
                              return JavaNull{};
                          }));
    decorView_->AddMethod("getSystemUiVisibility", {},
                          locked([this](const JavaArgs&) -> JavaValue { return state_.SystemUiVisibility; }));

    insetsController_->AddMethod("show", {T::Int}, locked([this](const JavaArgs& a) -> JavaValue {
                                     SetBars(IntArg(a, 0), true);
                                     return JavaNull{};
                                 }));
    insetsController_->AddMethod("hide", {T::Int}, locked([this](const JavaArgs& a) -> JavaValue {
                                     SetBars(IntArg(a, 0), false);
                                     return JavaNull{};
                                 }));
}

// Expects mutex_ to be held by the caller. `types` is a bit set: 3 changes both bars, 1 only the
// status bar, and other bits have no effect.
void DesktopWindow::SetBars(int types, bool shown) {
    if (types & kStatusBars) state_.StatusBarsShown = shown;
    if (types & kNavigationBars) state_.NavigationBarsShown = shown;
}

DesktopWindow::State DesktopWindow::GetState() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void DesktopWindow::SetVisibilityReadBackMask(int keptBits) {
    std::lock_guard lock(mutex_);
    // Takes effect at the next setSystemUiVisibility; the value already stored is not masked
    // again.
    readBackMask_ = keptBits;
}

}  // namespace Platform::Android
