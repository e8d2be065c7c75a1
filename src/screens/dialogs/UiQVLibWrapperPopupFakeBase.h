#pragma once
// What the two in-game stand-ins for the native dialogs share: a title, a text and an OK button over a
// dim backdrop above every other panel (the question adds Cancel). A button closes the dialog and then
// raises its event. A request while one is open waits its turn: showing over an open dialog would lose the
// first one's event and push a second back-key handler. Without a title the text takes the title's band.
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "Tarrow/Framework/SingletonComponent.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Vec2.h"
#include "ui_toolkit/EscButton/EscButton.h"
#include "ui_toolkit/EscButton/IEscButtonHandler.h"

namespace Hearts {

template <class T>
class UiQVLibWrapperPopupFakeBase : public Tarrow::SingletonComponent<T>, public UiToolkit::IEscButtonHandler {
public:
    using Event = std::function<void()>;

    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<Engine::Ui::Text> Title;
    Engine::Handle<Engine::Ui::Text> Text;
    Engine::Handle<Engine::Ui::Text> ButtonOkText;
    Engine::Handle<Engine::Ui::Button> ButtonOk;
    // The height above the text that the title takes (its box and margin).
    float TitleBand = 0;

    bool IsOpen() const { return open_; }
    size_t Waiting() const { return waiting_.size(); }

protected:
    struct Request {
        std::string Title, Text, OkText, CancelText;
        Event OnOk, OnCancel;
    };

    void OnAwake() override {
        if (auto* button = ButtonOk.Get()) button->OnClick().AddListener([this] { Answer(true); });
        if (auto* content = Content.Get(); content && !open_) content->SetActive(false);
        if (auto* rect = TextRect()) {
            textSize_ = rect->SizeDelta();
            textPosition_ = rect->AnchoredPosition();
        }
    }
    void OnDestruction() override {
        if (open_)
            if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
    }
    // The question's cancel text and button.
    virtual void ShowCancel(const Request&) {}

    void Enqueue(Request request) {
        if (open_) {
            waiting_.push_back(std::move(request));
            return;
        }
        current_ = std::move(request);
        Open();
    }
    void Answer(bool ok) {
        if (!open_) return;
        // Closed before the event runs: an event may ask again.
        Event event = ok ? std::move(current_.OnOk) : std::move(current_.OnCancel);
        open_ = false;
        if (auto* content = Content.Get()) content->SetActive(false);
        if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
        if (!waiting_.empty()) {
            current_ = std::move(waiting_.front());
            waiting_.pop_front();
            Open();
        }
        if (event) event();
    }

private:
    Engine::Ui::RectTransform* TextRect() const {
        auto* text = Text.Get();
        return text ? text->Owner().template GetComponent<Engine::Ui::RectTransform>() : nullptr;
    }
    void Open() {
        open_ = true;
        const bool titled = !current_.Title.empty();
        if (auto* text = Title.Get()) {
            text->SetText(current_.Title);
            text->Owner().SetActive(titled);
        }
        if (auto* rect = TextRect()) {
            const float band = titled ? 0 : TitleBand;
            rect->SetSizeDelta({textSize_.x, textSize_.y + band});
            rect->SetAnchoredPosition({textPosition_.x, textPosition_.y + band / 2});
        }
        if (auto* text = Text.Get()) text->SetText(current_.Text);
        if (auto* text = ButtonOkText.Get()) text->SetText(current_.OkText);
        ShowCancel(current_);
        if (auto* content = Content.Get()) {
            content->SetActive(true);
            content->SetAsLastSibling();
        }
        this->Owner().SetAsLastSibling();
        if (auto* esc = UiToolkit::EscButton::Instance()) esc->PushHandler(*this);
    }

    std::deque<Request> waiting_;
    Request current_;
    bool open_ = false;
    Engine::Ui::Vec2 textSize_{}, textPosition_{};
};

}  // namespace Hearts
