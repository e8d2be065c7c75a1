/*
 * Switches the sheet's header between a captioned button and the undo item counter to suit the
 * screen being shown. AnimateUiForBody stops running fades, then fades one form out and the other
 * in. Where the table's tweens are not available, the same end state is set at once. While the
 * counter is active, Update copies the number of undos from the inventory on every frame.
 */
#include "screens/sheet/UiUtilsHeaderControl.h"

#include <string>

#include "Tarrow/Framework/ServiceLocator.h"
#include "engine/GameObject.h"
#include "engine/Tween/Tweener.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Animation/TableTweens.h"
#include "game/session/GameController.h"
#include "game/items/InventoryHelper.h"
#include "screens/sheet/UiUtilsBody.h"

namespace Hearts {

namespace {

Engine::Tweener* Tweens() {
    auto* tweens = TableTweens::Instance();
    return tweens ? &tweens->Tweens() : nullptr;
}

// The text's own alpha: the header button keeps its frame while its caption fades.
void SetTextAlpha(Engine::Ui::Text& text, float alpha) {
    auto color = text.GetColor();
    color.a = alpha;
    text.SetColor(color);
}

}  // namespace

void UiUtilsHeaderControl::AnimateUiForBody(const UiUtilsBody& body, float motionTime) {
    auto* tweens = Tweens();
    // Earlier fades are stopped first: the completion of an old fade-out could otherwise switch
    // off an object that this call has just shown.
    if (tweens) {
        if (auto* items = ItemsContent.Get()) tweens->Kill(items->Owner());
        if (auto* text = ButtonText.Get()) tweens->Kill(text->Owner());
    }
    // The fade takes a third of the sheet's motion, for example 0.1 seconds of a 0.3 second slide.
    const float fadeTime = motionTime / 3;
    if (body.ControlType == UtilsHeaderControlType::Items)
        ShowItems(fadeTime);
    else
        ShowButton(body.Control.LocalizationId.empty() ? std::string() : body.Control.ToString(), fadeTime);
}

void UiUtilsHeaderControl::ShowButton(const std::string& text, float fadeTime) {
    auto* tweens = Tweens();
    if (auto* items = ItemsContent.Get(); items && items->Owner().ActiveSelf()) {
        items->SetAlpha(1);
        if (tweens)
            tweens->Alpha(*items, 0, fadeTime).OnComplete([this] {
                // The handle is resolved again, since the object may be gone when the fade ends.
                if (auto* group = ItemsContent.Get()) group->Owner().SetActive(false);
            });
        else
            items->Owner().SetActive(false);
    }
    auto* label = ButtonText.Get();
    if (!label) return;
    // The button object carries the caption: it goes and comes with it, so an empty text leaves nothing to press.
    auto& object = Button.Get() ? Button.Get()->Owner() : label->Owner();
    if (text.empty()) {
        if (tweens)
            tweens->Alpha(*label, 0, fadeTime).OnComplete([this] {
                if (auto* caption = ButtonText.Get())
                    (Button.Get() ? Button.Get()->Owner() : caption->Owner()).SetActive(false);
            });
        else
            object.SetActive(false);
        // The button stays active during its fade and is switched off only in the completion
        // above.
        return;
    }
    label->SetText(text);
    // Activated before the fade, as the caption has to be on screen while its alpha rises to 1.
    // The label's own object is switched on too, because it may be separate from the button.
    object.SetActive(true);
    label->Owner().SetActive(true);
    if (tweens)
        tweens->Alpha(*label, 1, fadeTime);
    else
        SetTextAlpha(*label, 1);
}

void UiUtilsHeaderControl::ShowItems(float fadeTime) {
    auto* tweens = Tweens();
    if (auto* button = Button.Get(); button && button->Owner().ActiveSelf()) {
        if (auto* label = ButtonText.Get()) {
            // An interrupted fade may have left the caption half transparent, so the fade-out
            // starts from full alpha.
            SetTextAlpha(*label, 1);
            if (tweens)
                tweens->Alpha(*label, 0, fadeTime).OnComplete([this] {
                    if (auto* caption = ButtonText.Get())
                        (Button.Get() ? Button.Get()->Owner() : caption->Owner()).SetActive(false);
                });
            else
                button->Owner().SetActive(false);
        }
    }
    auto* items = ItemsContent.Get();
    if (!items) return;
    // Made transparent before activation, so the counter does not flash at its old alpha.
    items->SetAlpha(0);
    items->Owner().SetActive(true);
    if (tweens)
        tweens->Alpha(*items, 1, fadeTime);
    else
        items->SetAlpha(1);
    // Fills in the count now instead of leaving an old number until the next frame. It has to
    // follow the activation, because Update returns early for an inactive counter.
    Update();
}

void UiUtilsHeaderControl::Update() {
    auto* items = ItemsContent.Get();
    auto* count = ItemsUndos.Get();
    if (!items || !count || !items->Owner().ActiveSelf()) return;
    const auto* inventory = InventoryHelper::Current();
    if (!inventory) return;
    count->SetText(std::to_string(inventory->GetItemsCount(std::string(GameController::UndoItem))));
}

}  // namespace Hearts
