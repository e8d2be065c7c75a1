#pragma once
// A line of text the player types while it is the selected element (a press on it selects it). The limit
// counts characters (code points); 0 means none. Text is shown in its text label, the placeholder while
// empty. Invalid UTF-8 typed in is refused. Typing and erasing happen at the caret, which the editing
// keys move by whole characters; it goes to the end whenever the text is set from outside.

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Input/EditKey.h"
#include "engine/Input/IPointerClickHandler.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/UiEvent.h"

namespace Engine::Ui {

class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE_NAME("Engine.Ui.InputField")

public:
    const std::string& GetText() const { return text_; }
    // Cut to the limit; raises the value change when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);
    UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }

    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);
    // The event system's current selection is this field.
    bool IsFocused() const;

    // Keyboard entry while selected.
    void Type(std::string_view utf8);
    void Erase();
    // Backspace and Delete erase a character, the arrows, Home and End move the caret, Enter ends the
    // editing (the field is no longer selected).
    void Edit(EditKey key);
    // A byte offset into the text, always at a character's start.
    size_t Caret() const { return caret_; }
    void OnPointerClick(const PointerEventData& data) override;

private:
    void Set(std::string text, bool notify, size_t caret);
    void Show();

    std::string text_;
    size_t caret_ = 0;
    int limit_ = 0;
    UiEvent<const std::string&> onValueChanged_;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
};

}  // namespace Engine::Ui
