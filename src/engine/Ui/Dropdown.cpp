/*
 * Keeps a list of options with a chosen index, and builds the popup out of ordinary UI objects
 * whenever it opens. A click toggles between Show and Hide; a click on an item closes the popup
 * and passes its index to SetValue. Changes to the options or the value end in RefreshShownValue,
 * which keeps the caption in step.
 */
#include "engine/Ui/Dropdown.h"

#include <algorithm>

#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/LayoutRebuilder.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "engine/World.h"

namespace Engine::Ui {

namespace {

// Used for both the list's height and each item's preferred height, which have to agree.
constexpr float kItemHeight = 60;
constexpr Color kListColor{1, 1, 1, 1};
constexpr Color kItemTextColor{0.13f, 0.13f, 0.13f, 1};

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

// Puts the choice back to 0 without telling the listeners.
void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. An empty list is handled apart, since its
    // upper bound would be -1.
    value = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    const bool changed = value != value_;
    value_ = value;
    RefreshShownValue();
    // Comes last, so listeners see the new value and caption. Choosing the current value again
    // notifies nobody.
    if (changed && notify) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // Without options the value 0 is not below the size, so the caption becomes empty.
    if (Text* caption = caption_.Get())
        caption->SetText(value_ < static_cast<int>(options_.size()) ? options_[value_] : std::string{});
}

void Dropdown::OnPointerClick(const PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) GetWorld().Destroy(*list);
    list_.Reset();
}

void Dropdown::Show() {
    // Removes a popup that is still open, so a second one is never stacked on it.
    Hide();
    auto* own = GetComponent<RectTransform>();
    Canvas* canvas = own ? own->GetCanvas() : nullptr;
    if (!canvas) return;
    World& world = GetWorld();
    GameObject& root = canvas->RootCanvas().Owner();

    GameObject& blocker = world.CreateObject("Blocker", &root);
    blocker.AddComponent<RectTransform>().Stretch();
    // Invisible, but gives the blocker a graphic for pointer events, so that its button can close
    // the popup on a click beside the list.
    blocker.AddComponent<Image>().SetColor({0, 0, 0, 0});
    blocker.AddComponent<Button>().OnClick().AddListener([this] { Hide(); });
    // Names the blocker and not the list below it, so Hide removes the whole popup.
    list_ = &blocker;

    GameObject& list = world.CreateObject("Dropdown List", &blocker);
    auto& listRect = list.AddComponent<RectTransform>();
    list.AddComponent<Image>().SetColor(kListColor);
    list.AddComponent<VerticalLayoutGroup>();
    // Just below the dropdown, as wide as it.
    const auto corners = own->CanvasCorners();
    listRect.SetAnchors({0, 0}, {0, 0});
    // The pivot is the top left corner, so the list hangs down from the point set next.
    listRect.SetPivot({0, 1});
    listRect.SetAnchoredPosition(corners[0]);
    // Five options make the list 300 units high.
    listRect.SetSizeDelta({own->Width(), kItemHeight * static_cast<float>(options_.size())});

    const Text* caption = caption_.Get();
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject& item = world.CreateObject("Item " + std::to_string(i) + ": " + options_[i], &list);
        item.AddComponent<RectTransform>();
        item.AddComponent<LayoutElement>().SetPreferredHeight(kItemHeight);
        item.AddComponent<Image>().SetColor(kListColor);
        // Captured by value, so each listener keeps the index of its own item.
        const int index = static_cast<int>(i);
        item.AddComponent<Button>().OnClick().AddListener([this, index] {
            // Closes first, so value listeners run after the popup has been dismissed.
            Hide();
            SetValue(index);
        });
        GameObject& label = world.CreateObject("Item Label", &item);
        label.AddComponent<RectTransform>().Stretch(20, 0, 20, 0);
        auto& text = label.AddComponent<Text>();
        text.SetText(options_[i]);
        // Option text is shown as written, with markup left uninterpreted.
        text.SetRichTextEnabled(false);
        text.SetAlignment(TextAnchor::MiddleLeft);
        text.SetColor(kItemTextColor);
        // The label covers the item, so it must let the click through to the item's button.
        text.SetRaycastTarget(false);
        if (caption) {
            text.SetFont(caption->GetFont());
            text.SetFontSize(caption->FontSize());
        }
    }
    LayoutRebuilder::Rebuild(listRect);  // pickable at once, not only after the next frame
}

}  // namespace Engine::Ui
