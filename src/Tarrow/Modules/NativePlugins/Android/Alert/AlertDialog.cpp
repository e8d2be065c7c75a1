/*
 * Collects the texts of an alert in chained setters and sends them to Java in one static call when
 * Show runs. Nothing reaches the Java side before that, and the answer comes back later through
 * the listener, not as a return value.
 */
#include "Tarrow/Modules/NativePlugins/Android/Alert/AlertDialog.h"

#include "Tarrow/Modules/NativePlugins/Android/Utils.h"
#include "platform/android/KeptJavaHandle.h"

namespace Tarrow::Modules::NativePlugins::Android::Alert {

namespace {

// Show and Close share this one handle, so a Close that comes first also constructs the plug-in's
// object.
const Platform::Android::AndroidJavaObject& NativeJavaObject() {
    static Platform::Android::KeptJavaHandle<Platform::Android::AndroidJavaObject> _nativeJavaObject;
    return _nativeJavaObject.Get(
        [] { return Platform::Android::AndroidJavaObject::Construct(Utils::NativeAlertClassName); });
}

}  // namespace

AlertDialog& AlertDialog::SetTitle(std::string title) {
    _title = std::move(title);
    return *this;
}

AlertDialog& AlertDialog::SetMessage(std::string message) {
    _message = std::move(message);
    return *this;
}

AlertDialog& AlertDialog::SetPositiveText(std::string text) {
    _positiveText = std::move(text);
    return *this;
}

AlertDialog& AlertDialog::SetNegativeText(std::string text) {
    _negativeText = std::move(text);
    return *this;
}

AlertDialog& AlertDialog::SetNeutralText(std::string text) {
    _neutralText = std::move(text);
    return *this;
}

// The arguments go by position, listener second and buttons last. With only a positive text set,
// the last two go over as null. Show changes no field, so the same request can be shown again.
void AlertDialog::Show(const std::shared_ptr<AlertResponseListener>& listener) const {
    NativeJavaObject().CallStatic("showAlert", Utils::CurrentActivity(), listener, _title, _message, _positiveText,
                                  _negativeText, _neutralText);
}

// Static because the call names no particular dialog: it carries neither an activity nor a
// listener.
void AlertDialog::Close() {
    NativeJavaObject().CallStatic("closeAlert");
}

}  // namespace Tarrow::Modules::NativePlugins::Android::Alert
