#pragma once
// One request to the maker's alert plug-in: the texts set (a button whose text is not set is absent and
// passed as null), shown with its listener. The plug-in's object is made on the first Show and kept.

#include <memory>
#include <optional>
#include <string>

#include "Tarrow/Modules/NativePlugins/Android/Alert/AlertResponseListener.h"

namespace Tarrow::Modules::NativePlugins::Android::Alert {

class AlertDialog {
public:
    AlertDialog& SetTitle(std::string title);
    AlertDialog& SetMessage(std::string message);
    AlertDialog& SetPositiveText(std::string text);
    AlertDialog& SetNegativeText(std::string text);
    AlertDialog& SetNeutralText(std::string text);

    // showAlert(activity, listener, title, message, positive, negative, neutral).
    void Show(const std::shared_ptr<AlertResponseListener>& listener) const;
    static void Close();

private:
    std::optional<std::string> _title;
    std::optional<std::string> _message;
    std::optional<std::string> _positiveText;
    std::optional<std::string> _negativeText;
    std::optional<std::string> _neutralText;
};

}  // namespace Tarrow::Modules::NativePlugins::Android::Alert
