#include "screens/tutorial/UiTutorialButton.h"

#include "engine/Tween/Tweener.h"
#include "engine/Ui/Button.h"
#include "engine/World.h"
#include "game/Animation/TableTweens.h"
#include "screens/tutorial/UiTutorialHand.h"

namespace Hearts {

using Engine::Ui::Button;

bool UiTutorialButton::IsVisible() const {
    const auto* content = Content.Get();
    return content && content->ActiveSelf();
}

bool UiTutorialButton::MakeCopy() {
    if (auto* previous = buttonObjCopy.Get()) GetWorld().Destroy(*previous);
    buttonObjCopy = nullptr;
    auto* content = Content.Get();
    const Candidate* chosen = nullptr;
    for (const Candidate& candidate : Buttons)
        if (const auto* object = candidate.Button.Get(); object && object->ActiveInHierarchy()) {
            chosen = &candidate;
            break;
        }
    if (!chosen || !chosen->Copy || !content) return false;
    auto* realButton = chosen->Button->GetComponentInChildren<Button>();
    const auto* realRect = chosen->Button->GetComponent<Engine::Ui::RectTransform>();
    if (!realButton || !realRect) return false;
    const auto position = realRect->WorldPosition();
    Engine::GameObject& copy = chosen->Copy->InstantiateAt(GetWorld(), content, position);
    if (auto* focus = FocusOnButton.Get()) copy.SetSiblingIndex(focus->Owner().SiblingIndex());
    buttonObjCopy = &copy;
    auto* copyButton = copy.GetComponentInChildren<Button>(true);
    if (!copyButton) return false;
    copyButton->OnClick().RemoveAllListeners();
    Engine::Handle<Button> real = realButton;
    copyButton->OnClick().AddListener([real] {
        if (auto* button = real.Get()) button->OnClick().Invoke();
    });
    copyButton->OnClick().AddListener([this] { Hide(); });
    if (auto* focus = FocusOnButton.Get()) Engine::Ui::UiTemplate::PlaceAt(*focus, position);
    return true;
}

void UiTutorialButton::Show(std::function<void()> onClose) {
    if (!MakeCopy()) {
        if (auto* copy = buttonObjCopy.Get()) GetWorld().Destroy(*copy);
        buttonObjCopy = nullptr;
        if (onClose) onClose();
        return;
    }
    onCloseCallback = std::move(onClose);
    if (auto* content = Content.Get()) content->SetActive(true);
    auto* curtains = Curtains.Get();
    auto* instructions = Instructions.Get();
    if (curtains) curtains->SetAlpha(0);
    if (instructions) instructions->SetAlpha(0);
    if (auto* tweens = TableTweens::Get(); tweens && curtains) {
        tweens->Kill(*curtains);
        Engine::Handle<Engine::Ui::CanvasGroup> text = instructions;
        const float appear = InstructionsAppearTime;
        tweens->Alpha(*curtains, 1, CurtainsAppearTime).OnComplete([tweens, text, appear] {
            if (auto* group = text.Get()) tweens->Alpha(*group, 1, appear);
        });
    }
    if (auto* hand = Hand.Get()) hand->Play();
}

void UiTutorialButton::Hide() {
    if (auto* copy = buttonObjCopy.Get()) GetWorld().Destroy(*copy);
    buttonObjCopy = nullptr;
    if (auto* hand = Hand.Get()) hand->Stop();
    auto finish = [self = Engine::Handle<UiTutorialButton>(this)] {
        auto* spotlight = self.Get();
        if (!spotlight) return;
        if (auto* content = spotlight->Content.Get()) content->SetActive(false);
        auto close = std::move(spotlight->onCloseCallback);
        spotlight->onCloseCallback = nullptr;
        if (close) close();
    };
    auto* curtains = Curtains.Get();
    auto* tweens = TableTweens::Get();
    if (!curtains || !tweens) {
        finish();
        return;
    }
    tweens->Kill(*curtains);
    curtains->SetAlpha(1);
    tweens->Alpha(*curtains, 0, CurtainsDisappearTime).OnComplete(finish);
}

}  // namespace Hearts
