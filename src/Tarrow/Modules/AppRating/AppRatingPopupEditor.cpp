/*
 * Shows an alert with one OK button and a null action to match it, so pressing it leaves the
 * rating record unchanged.
 */
#include "Tarrow/Modules/AppRating/AppRatingPopupEditor.h"

#include "Tarrow/Utilities/EditorUi/EditorUiDialog.h"

namespace Tarrow::Modules::AppRating {

void AppRatingPopupEditor::ShowRatingPopup() {
    using Utilities::EditorUi::EditorUiDialog;
    EditorUiDialog::Alert("AppRatingPopupEditor", "ShowRatingPopup", std::vector<std::string>{"OK"},
                          std::vector<EditorUiDialog::Action>{nullptr});
}

}  // namespace Tarrow::Modules::AppRating
