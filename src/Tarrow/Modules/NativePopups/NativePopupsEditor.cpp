/*
 * Maps both kinds of request onto one EditorUiDialog::Alert call, which takes a list of button
 * texts and a list of actions. Unlike the Android version, it passes empty actions on as they are.
 */
#include "Tarrow/Modules/NativePopups/NativePopupsEditor.h"

#include "Tarrow/Utilities/EditorUi/EditorUiDialog.h"

namespace Tarrow::Modules::NativePopups {

using Utilities::EditorUi::EditorUiDialog;

void NativePopupsEditor::Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                                Action onButtonClicked) {
    EditorUiDialog::Alert(title, message, std::vector<std::string>{buttonText},
                          std::vector<EditorUiDialog::Action>{std::move(onButtonClicked)});
}

void NativePopupsEditor::Question(const std::string& title, const std::string& message,
                                  const std::string& positiveButtonText, Action onPositiveButtonClicked,
                                  const std::string& negativeButtonText, Action onNegativeButtonClicked) {
    // Text and action belong together by position, positive first in both lists. Reordering only
    // one list would run the wrong action for a button.
    EditorUiDialog::Alert(title, message, std::vector<std::string>{positiveButtonText, negativeButtonText},
                          std::vector<EditorUiDialog::Action>{std::move(onPositiveButtonClicked),
                                                              std::move(onNegativeButtonClicked)});
}

}  // namespace Tarrow::Modules::NativePopups
