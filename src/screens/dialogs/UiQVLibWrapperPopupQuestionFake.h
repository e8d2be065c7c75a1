/*
 * Turns a title, a text, two captions and two callbacks into a request queued by the base class,
 * and sends both ways of cancelling through Answer(false), while ShowCancel fills in the caption
 * that this class adds.
 */
#pragma once
// The in-game question that stands in for the native one; the back key acts as its Cancel.
#include <string>

#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "screens/dialogs/UiQVLibWrapperPopupFakeBase.h"

namespace Hearts {

class UiQVLibWrapperPopupQuestionFake : public UiQVLibWrapperPopupFakeBase<UiQVLibWrapperPopupQuestionFake> {
    ENGINE_TYPE_NAME("Hearts.UiQVLibWrapperPopupQuestionFake")
public:
    Engine::Handle<Engine::Ui::Button> ButtonCancel;
    Engine::Handle<Engine::Ui::Text> ButtonCancelText;

    void Show(std::string title, std::string text, std::string okText, Event onOk, std::string cancelText,
              Event onCancel) {
        // The request lists both captions before both callbacks, while the parameters pair each
        // caption with its callback. Swapping the two captions here would still compile and
        // mislabel the buttons.
        Enqueue({std::move(title), std::move(text), std::move(okText), std::move(cancelText), std::move(onOk),
                 std::move(onCancel)});
    }
    void OnEscButtonPressed() override { Answer(false); }

protected:
    void OnAwake() override {
        UiQVLibWrapperPopupFakeBase::OnAwake();
        if (auto* button = ButtonCancel.Get()) button->OnClick().AddListener([this] { Answer(false); });
    }
    void ShowCancel(const Request& request) override {
        if (auto* text = ButtonCancelText.Get()) text->SetText(request.CancelText);
    }
};

}  // namespace Hearts
