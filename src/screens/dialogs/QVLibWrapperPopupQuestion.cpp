#include "screens/dialogs/QVLibWrapperPopupQuestion.h"

#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "engine/Handle.h"

namespace Hearts {

void QVLibWrapperPopupQuestion::Show() {
    Engine::Handle<QVLibWrapperPopupQuestion> self(this);
    Tarrow::Modules::NativePopups::NativePopups::Question(
        Title.LocalizationId.empty() ? "" : Title.ToString(), Message.ToString(), Ok.ToString(),
        [self] {
            if (auto* question = self.Get()) question->OnOk.Raise();
        },
        Cancel.ToString(), nullptr);
}

}  // namespace Hearts
