/*
 * Keeps the typed text, its caret and what the labels show in step. Text changes from outside,
 * typing and erasing all pass through Set(), which applies the limit, clamps the caret, refreshes
 * the labels and only then raises the event. Caret moves change nothing else. Focus is not stored
 * here: it is the event system's selection, which a click sets and Enter clears.
 */
#include "engine/Ui/InputField.h"

#include <algorithm>

#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Text.h"
#include "engine/World.h"
#include "platform/Utf8.h"

namespace Engine::Ui {

namespace {

// The first `limit` code points of valid UTF-8.
std::string Cut(std::string text, int limit) {
    // No limit leaves the text whole. Otherwise each decode advances the position by one code
    // point, so "héllo" cut to 2 keeps three bytes.
    if (limit <= 0) return text;
    size_t position = 0;
    for (int count = 0; count < limit && position < text.size(); ++count)
        Platform::Utf8::Decode(text, position);
    text.resize(position);
    return text;
}

// UTF-8 continuation bytes have 10 as their top bits; skipping them keeps the caret from landing
// inside a character.
bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The start of the character before `at`, and the end of the one at `at`.
size_t Previous(const std::string& text, size_t at) {
    if (at == 0) return 0;
    size_t position = at - 1;
    while (position > 0 && IsContinuation(text[position])) --position;
    return position;
}

size_t Next(const std::string& text, size_t at) {
    if (at >= text.size()) return text.size();
    size_t position = at + 1;
    while (position < text.size() && IsContinuation(text[position])) ++position;
    return position;
}

}  // namespace

void InputField::SetCharacterLimit(int limit) {
    limit_ = limit > 0 ? limit : 0;
    // Passes the current text through Set() again so that a lower limit shortens it at once,
    // without raising the event.
    Set(text_, false, caret_);
}

void InputField::SetText(std::string text) {
    // The npos caret is clamped to the text's size, which puts it at the end.
    Set(std::move(text), true, std::string::npos);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Set(std::move(text), false, std::string::npos);
}

void InputField::Set(std::string text, bool notify, size_t caret) {
    text = Cut(std::move(text), limit_);
    const bool changed = text != text_;
    text_ = std::move(text);
    caret_ = std::min(caret, text_.size());
    Show();
    // Comes last, so handlers already see the new text, caret and labels.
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
    // What the limit cuts off is the typed text's end, so the caret stays behind what was kept of it.
    const std::string after = text_.substr(caret_);
    // With limit 5, "abcd" and the caret at 2, typing "XYZW" cuts "abXYZW" to "abXYZ". Set() then
    // drops the "cd" behind it, so typed text pushes out what follows the caret.
    std::string before = Cut(text_.substr(0, caret_) + std::string(utf8), limit_);
    const size_t caret = before.size();
    Set(before + after, true, caret);
    caret_ = std::min(caret, text_.size());
}

void InputField::Erase() {
    Edit(EditKey::Backspace);
}

void InputField::Edit(EditKey key) {
    if (!IsInteractable()) return;
    switch (key) {
        case EditKey::Backspace:
            if (caret_ == 0) return;
            {
                // In "né" with the caret at 3, the previous start is 1, so both bytes of "é" go.
                const size_t start = Previous(text_, caret_);
                Set(text_.substr(0, start) + text_.substr(caret_), true, start);
            }
            return;
        case EditKey::Delete:
            if (caret_ >= text_.size()) return;
            Set(text_.substr(0, caret_) + text_.substr(Next(text_, caret_)), true, caret_);
            return;
        case EditKey::Left: caret_ = Previous(text_, caret_); return;
        case EditKey::Right: caret_ = Next(text_, caret_); return;
        case EditKey::Home: caret_ = 0; return;
        case EditKey::End: caret_ = text_.size(); return;
        case EditKey::Enter:
            // The focus check keeps Enter sent to an unselected field from clearing another
            // object's selection.
            if (EventSystem* events = EventSystem::Find(GetWorld()); events && IsFocused()) events->SetSelected(nullptr);
            return;
    }
}

void InputField::OnPointerClick(const PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    if (EventSystem* events = EventSystem::Find(GetWorld())) events->SetSelected(&Owner());
}

}  // namespace Engine::Ui
