/*
 * Turns each request into a new listener with the button actions subscribed, then a dialog shown
 * with that listener. HandOver() wraps every action so that the plug-in's answer only queues it
 * for the main thread. Subscribing comes before Show(), because an answer on another thread could
 * otherwise find no handler.
 */
#include "Tarrow/Modules/NativePopups/NativePopupsAndroid.h"

#include <memory>

#include "Tarrow/Modules/NativePlugins/Android/Alert/AlertDialog.h"
#include "Tarrow/Threading/ThreadManager.h"

namespace Tarrow::Modules::NativePopups {

namespace {

using NativePlugins::Android::Alert::AlertDialog;
using NativePlugins::Android::Alert::AlertResponseListener;
using NativePlugins::Android::Alert::IAlertResponseListener;

// The handler runs on the plug-in's thread: the action itself waits for the main thread.
void HandOver(IAlertResponseListener::ResponseEvent& response, INativePopups::Action action) {
    // Invoking an empty std::function throws, so none is subscribed; the answer then has no action
    // to run.
    if (!action) return;
    // The lambda owns the action, since the caller's frame is gone when the user answers.
    response.Subscribe([action = std::move(action)](const IAlertResponseListener&) {
        ThreadManager::RunOnMainThread(action);
    });
}

}  // namespace

void NativePopupsAndroid::Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                                 Action onButtonClicked) {
    auto listener = std::make_shared<AlertResponseListener>();
    HandOver(listener->OnPositiveResponse(), std::move(onButtonClicked));
    AlertDialog().SetTitle(title).SetMessage(message).SetPositiveText(buttonText).Show(listener);
}

void NativePopupsAndroid::Question(const std::string& title, const std::string& message,
                                   const std::string& positiveButtonText, Action onPositiveButtonClicked,
                                   const std::string& negativeButtonText, Action onNegativeButtonClicked) {
    // One listener serves both buttons, but each has its own event, so an answer runs only the
    // action subscribed for that button.
    auto listener = std::make_shared<AlertResponseListener>();
    HandOver(listener->OnPositiveResponse(), std::move(onPositiveButtonClicked));
    HandOver(listener->OnNegativeResponse(), std::move(onNegativeButtonClicked));
    AlertDialog()
        .SetTitle(title)
        .SetMessage(message)
        .SetPositiveText(positiveButtonText)
        .SetNegativeText(negativeButtonText)
        .Show(listener);
}

}  // namespace Tarrow::Modules::NativePopups
