#include "screens/dialogs/QVLibWrapperPopup.h"

#include "Tarrow/Modules/NativePopups/NativePopups.h"

namespace Hearts {

void QVLibWrapperPopup::Show() {
    Tarrow::Modules::NativePopups::NativePopups::Notify(Title.LocalizationId.empty() ? "" : Title.ToString(),
                                                        Message.ToString(), Button.ToString(), nullptr);
}

}  // namespace Hearts
