/*
 * Resolves the texts once, then offers them to the native dialog and, failing that, to the in-game
 * notice; both get the same callback that raises OnOk.
 */
#include "screens/dialogs/QVLibWrapperPopup.h"

#include <exception>
#include <string>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "Tarrow/Native/Native.h"
#include "engine/Handle.h"
#include "screens/dialogs/QVLibWrapperPopupTexts.h"
#include "screens/dialogs/UiQVLibWrapperPopupFake.h"

namespace Hearts {

void QVLibWrapperPopup::Show() {
    const std::string title = QVLibWrapperPopupTexts::Read(Title);
    const std::string text = Text.ToString();
    const std::string ok = ButtonTextOk.ToString();
    // The answer can come after this component is gone, so the callback holds a handle and looks
    // it up instead of keeping a raw pointer.
    Engine::Handle<QVLibWrapperPopup> self(this);
    auto raiseOk = [self] {
        if (auto* popup = self.Get()) popup->OnOk.Invoke();
    };
    if (!QVLibWrapperPopupTexts::InEditor()) {
        try {
            Tarrow::Modules::NativePopups::NativePopups::Notify(title, text, ok, raiseOk);
            return;
        } catch (const std::exception& error) {
            Tarrow::Debug::LogError(std::string(NativeErrorPrefix) + error.what());
        }
    }
    // Reached in the editor or after a caught exception; without an instance nothing is shown.
    if (auto* fake = UiQVLibWrapperPopupFake::Instance()) fake->Show(title, text, ok, raiseOk);
}

}  // namespace Hearts
