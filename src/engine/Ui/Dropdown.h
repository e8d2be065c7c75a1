#pragma once
// A choice among text options shown in its caption. A click opens the list under the root canvas, over a
// blocker that closes it; picking an option sets the value. Values outside the options are clamped.

#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Input/IPointerClickHandler.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/UiEvent.h"

namespace Engine::Ui {

class Dropdown : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE_NAME("Engine.Ui.Dropdown")

public:
    const std::vector<std::string>& Options() const { return options_; }
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();
    int Value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    UiEvent<int>& OnValueChanged() { return onValueChanged_; }
    void SetCaption(Text* caption) { caption_ = caption; }
    // Shows the current option in the caption.
    void RefreshShownValue();

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnDisable() override { Hide(); }

private:
    void Set(int value, bool notify);

    std::vector<std::string> options_;
    int value_ = 0;
    UiEvent<int> onValueChanged_;
    Handle<Text> caption_;
    Handle<GameObject> list_;  // the blocker with the list inside
};

}  // namespace Engine::Ui
