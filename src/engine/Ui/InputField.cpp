#include "engine/Ui/InputField.h"

#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Text.h"
#include "engine/World.h"
#include "platform/Utf8.h"

namespace Engine::Ui {

namespace {

// The first `limit` code points of valid UTF-8.
std::string Cut(std::string text, int limit) {
    if (limit <= 0) return text;
    size_t position = 0;
    for (int count = 0; count < limit && position < text.size(); ++count)
        Platform::Utf8::Decode(text, position);
    text.resize(position);
    return text;
}

}  // namespace

void InputField::SetCharacterLimit(int limit) {
    limit_ = limit > 0 ? limit : 0;
    Set(text_, false);
}

void InputField::SetText(std::string text) {
    Set(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Set(std::move(text), false);
}

void InputField::Set(std::string text, bool notify) {
    text = Cut(std::move(text), limit_);
    const bool changed = text != text_;
    text_ = std::move(text);
    Show();
    if (changed && notify) onValueChanged_.Invoke(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text) text->SetRichTextEnabled(false);  // shown as typed
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::Show() {
    if (Text* text = textComponent_.Get()) text->SetText(text_);
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

bool InputField::IsFocused() const {
    const EventSystem* events = EventSystem::Find(GetWorld());
    return events && events->CurrentSelected() == &Owner();
}

void InputField::Type(std::string_view utf8) {
    if (!IsInteractable() || utf8.empty() || !Platform::Utf8::IsValid(utf8)) return;
    SetText(text_ + std::string(utf8));
}

void InputField::Erase() {
    if (!IsInteractable() || text_.empty()) return;
    // Back to the start of the last code point.
    size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    SetText(text_.substr(0, end));
}

void InputField::OnPointerClick(const PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    if (EventSystem* events = EventSystem::Find(GetWorld())) events->SetSelected(&Owner());
}

}  // namespace Engine::Ui
