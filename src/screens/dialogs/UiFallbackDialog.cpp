/*
 * Shows one request at a time and queues the rest in order of arrival. Notify and Question both
 * pack a Request for Enqueue, which opens it or lets it wait; Answer closes the dialog, opens the
 * next one and then runs the chosen action. The open flag ties these together and also matches the
 * back-key handler, pushed in Open and popped in Answer or OnDestroy.
 */
#include "screens/dialogs/UiFallbackDialog.h"

#include "engine/Ui/RectTransform.h"
#include "ui_toolkit/EscButton/EscButton.h"

namespace Hearts {

void UiFallbackDialog::Awake() {
    if (auto* button = Positive.Get()) button->OnClick().AddListener([this] { Answer(true); });
    if (auto* button = Negative.Get()) button->OnClick().AddListener([this] { Answer(false); });
    // A request may have opened the dialog before Awake, and hiding it then would leave it open
    // but invisible.
    if (auto* content = Content.Get(); content && !open) content->SetActive(false);
    if (auto* text = Message.Get())
        if (auto* rect = text->Owner().GetComponent<Engine::Ui::RectTransform>()) {
            // The layout for a titled message, kept as the base that LayMessage works from, so
            // repeated openings don't add up.
            messageSize = rect->SizeDelta();
            messagePosition = rect->AnchoredPosition();
        }
}

void UiFallbackDialog::LayMessage(bool titled) {
    auto* text = Message.Get();
    auto* rect = text ? text->Owner().GetComponent<Engine::Ui::RectTransform>() : nullptr;
    if (!rect) return;
    const float band = titled ? 0 : TitleBand;
    rect->SetSizeDelta({messageSize.x, messageSize.y + band});
    // Moving up by half the added height keeps the bottom edge in place when the pivot is centred:
    // a band of 40 turns height 100 into 140 and raises the position by 20.
    rect->SetAnchoredPosition({messagePosition.x, messagePosition.y + band / 2});
}

void UiFallbackDialog::OnDestroy() {
    // Takes the handler off the back-key stack, which would otherwise still refer to a destroyed
    // dialog.
    if (open)
        if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
}

void UiFallbackDialog::Notify(std::string title, std::string message, std::string buttonText,
                              std::function<void()> onButton) {
    Request request;
    request.Title = std::move(title);
    request.Message = std::move(message);
    request.PositiveText = std::move(buttonText);
    request.OnPositive = std::move(onButton);
    Enqueue(std::move(request));
}

void UiFallbackDialog::Question(std::string title, std::string message, std::string positiveText,
                                std::function<void()> onPositive, std::string negativeText,
                                std::function<void()> onNegative) {
    Request request;
    request.Title = std::move(title);
    request.Message = std::move(message);
    request.PositiveText = std::move(positiveText);
    request.OnPositive = std::move(onPositive);
    request.NegativeText = std::move(negativeText);
    request.OnNegative = std::move(onNegative);
    request.TwoButtons = true;
    Enqueue(std::move(request));
}

void UiFallbackDialog::Enqueue(Request request) {
    if (open) {
        waiting.push_back(std::move(request));
        return;
    }
    // Opened before the move, because moving first would leave Open reading emptied texts.
    Open(request);
    current = std::move(request);
}

void UiFallbackDialog::Open(const Request& request) {
    open = true;
    if (auto* text = Title.Get()) {
        text->SetText(request.Title);
        text->Owner().SetActive(!request.Title.empty());
    }
    LayMessage(!request.Title.empty());
    if (auto* text = Message.Get()) text->SetText(request.Message);
    if (auto* text = PositiveText.Get()) text->SetText(request.PositiveText);
    if (auto* text = NegativeText.Get()) text->SetText(request.NegativeText);
    if (auto* button = Negative.Get()) button->Owner().SetActive(request.TwoButtons);
    if (auto* content = Content.Get()) {
        content->SetActive(true);
        content->SetAsLastSibling();
    }
    // Raises both the content and this object to the end of their siblings, so they draw over the
    // others.
    Owner().SetAsLastSibling();
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PushHandler(*this);
}

void UiFallbackDialog::Answer(bool positive) {
    // Ignores a click that arrives when nothing is open, so an action runs once.
    if (!open) return;
    // Closed before the action runs: an action may ask again.
    auto action = positive ? std::move(current.OnPositive) : std::move(current.OnNegative);
    open = false;
    if (auto* content = Content.Get()) content->SetActive(false);
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
    // The next request opens before the action runs, so one made by the action queues behind it.
    // The action is a local by now and survives current being overwritten.
    if (!waiting.empty()) {
        current = std::move(waiting.front());
        waiting.pop_front();
        Open(current);
    }
    if (action) action();
}

void UiFallbackDialog::OnEscButtonPressed() {
    if (open && !current.TwoButtons) Answer(true);
}

}  // namespace Hearts
