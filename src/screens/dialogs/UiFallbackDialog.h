#pragma once
// The in-game dialog that stands in for the platform's native notices and questions: a title, a message
// and one or two buttons over a dim backdrop above every other panel. A button closes it and then runs its
// action. A request while one is open waits its turn. The back key stays with the dialog and does nothing
// to a question (only its buttons answer it); on a notice it is the button. Without a title the message
// takes the title's band, so no empty strip stands above it.
#include <deque>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Vec2.h"
#include "ui_toolkit/EscButton/IEscButtonHandler.h"

namespace Hearts {

class UiFallbackDialog : public Engine::Component, public UiToolkit::IEscButtonHandler {
    ENGINE_TYPE_NAME("Hearts.UiFallbackDialog")
public:
    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<Engine::Ui::Text> Title;
    Engine::Handle<Engine::Ui::Text> Message;
    Engine::Handle<Engine::Ui::Button> Positive;
    Engine::Handle<Engine::Ui::Text> PositiveText;
    Engine::Handle<Engine::Ui::Button> Negative;
    Engine::Handle<Engine::Ui::Text> NegativeText;
    // The height above the message that the title takes (its box and margin).
    float TitleBand = 0;

    void Notify(std::string title, std::string message, std::string buttonText, std::function<void()> onButton);
    void Question(std::string title, std::string message, std::string positiveText,
                  std::function<void()> onPositive, std::string negativeText, std::function<void()> onNegative);
    bool IsOpen() const { return open; }
    size_t Waiting() const { return waiting.size(); }
    void OnEscButtonPressed() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Request {
        std::string Title, Message, PositiveText, NegativeText;
        std::function<void()> OnPositive, OnNegative;
        bool TwoButtons = false;
    };
    void Enqueue(Request request);
    void Open(const Request& request);
    void Answer(bool positive);
    void LayMessage(bool titled);

    std::deque<Request> waiting;
    Request current;
    bool open = false;
    Engine::Ui::Vec2 messageSize{}, messagePosition{};
};

}  // namespace Hearts
