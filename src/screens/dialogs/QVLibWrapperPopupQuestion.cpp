/*
 * Puts a question through the native dialog or its in-game counterpart and turns the answer into
 * OnOk or OnCancel. The overload with actions first rewires the events, then uses the same path as
 * the plain one.
 */
#include "screens/dialogs/QVLibWrapperPopupQuestion.h"

#include <exception>
#include <string>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "engine/Handle.h"
#include "screens/dialogs/QVLibWrapperPopup.h"
#include "screens/dialogs/QVLibWrapperPopupTexts.h"
#include "screens/dialogs/UiQVLibWrapperPopupQuestionFake.h"

namespace Hearts {

void QVLibWrapperPopupQuestion::Show(std::function<void()> onOk, std::function<void()> onCancel) {
    // Without this, a second call would also run the actions left from the first; listeners added
    // elsewhere go too.
    OnOk.RemoveAllListeners();
    OnCancel.RemoveAllListeners();
    // An empty action is skipped, since calling an empty std::function throws.
    if (onOk) OnOk.AddListener(std::move(onOk));
    if (onCancel) OnCancel.AddListener(std::move(onCancel));
    Show();
}

void QVLibWrapperPopupQuestion::Show() {
    const std::string title = QVLibWrapperPopupTexts::Read(Title);
    const std::string text = Text.ToString();
    const std::string ok = ButtonTextOk.ToString();
    const std::string cancel = ButtonTextCancel.ToString();
    // Both callbacks go through the handle, so an answer after this component is destroyed raises
    // nothing.
    Engine::Handle<QVLibWrapperPopupQuestion> self(this);
    auto raiseOk = [self] {
        if (auto* question = self.Get()) question->OnOk.Invoke();
    };
    auto raiseCancel = [self] {
        if (auto* question = self.Get()) question->OnCancel.Invoke();
    };
    if (!QVLibWrapperPopupTexts::InEditor()) {
        try {
            Tarrow::Modules::NativePopups::NativePopups::Question(title, text, ok, raiseOk, cancel, raiseCancel);
            // Leaving here keeps the question from being asked twice.
            return;
        } catch (const std::exception& error) {
            Tarrow::Debug::LogError(std::string(QVLibWrapperPopup::NativeErrorPrefix) + error.what());
        }
    }
    if (auto* fake = UiQVLibWrapperPopupQuestionFake::Instance())
        fake->Show(title, text, ok, raiseOk, cancel, raiseCancel);
}

}  // namespace Hearts
