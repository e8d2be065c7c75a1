#pragma once
// The in-game notice that stands in for the native one; the back key acts as its OK.
#include <string>

#include "screens/dialogs/UiQVLibWrapperPopupFakeBase.h"

namespace Hearts {

class UiQVLibWrapperPopupFake : public UiQVLibWrapperPopupFakeBase<UiQVLibWrapperPopupFake> {
    ENGINE_TYPE_NAME("Hearts.UiQVLibWrapperPopupFake")
public:
    void Show(std::string title, std::string text, std::string okText, Event onOk) {
        Enqueue({std::move(title), std::move(text), std::move(okText), {}, std::move(onOk), {}});
    }
    void OnEscButtonPressed() override { Answer(true); }
};

}  // namespace Hearts
