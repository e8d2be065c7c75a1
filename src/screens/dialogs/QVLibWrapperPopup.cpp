#include "screens/dialogs/QVLibWrapperPopup.h"

#include "Tarrow/Adapters/NativePopups.h"

namespace Hearts {

void QVLibWrapperPopup::Show() {
    Tarrow::NativePopups::Notify(Title.LocalizationId.empty() ? "" : Title.ToString(), Message.ToString(),
                                 Button.ToString());
}

}  // namespace Hearts
