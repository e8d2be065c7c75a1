/*
 * Runs the spotlight from Show to Hide. Show builds the copy through MakeCopy, fades in the
 * curtain and then the text, starts the hand and takes the back key; a tap on the copy fires the
 * real button and calls Hide, which undoes this and runs the close action once the curtain has
 * faded. Fades outlive the calls that start them, so their callbacks reach objects through
 * handles.
 */
#include "screens/tutorial/UiTutorialButton.h"

#include "engine/Tween/Tweener.h"
#include "engine/Ui/Button.h"
#include "engine/World.h"
#include "game/Animation/TableTweens.h"
#include "screens/tutorial/UiTutorialHand.h"
#include "ui_toolkit/EscButton/EscButton.h"

namespace Hearts {

using Engine::Ui::Button;

// Stays true during the fade-out, as the content is switched off only at its end.
bool UiTutorialButton::IsVisible() const {
    const auto* content = Content.Get();
    return content && content->ActiveSelf();
}

bool UiTutorialButton::IsAnyVisible(Engine::World& world) {
    for (const auto* spotlight : world.FindObjectsOfType<UiTutorialButton>())
        if (spotlight->IsVisible()) return true;
    return false;
}

// Returns false when no working copy can be made; a copy without a button may then remain in
// buttonObjCopy, and Show destroys it.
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
    // The copy takes the real button's pivot before it goes to the button's world position: with another
    // pivot it would stand off the button by the difference.
    Engine::GameObject& copy = chosen->Copy->Instantiate(GetWorld(), content);
    if (auto* copyRect = copy.GetComponent<Engine::Ui::RectTransform>()) {
        copyRect->SetRotationZ(0);
        // For example, a 100 wide button with pivot x 0 and a copy with pivot x 0.5 would end up
        // 50 apart.
        copyRect->SetPivot(realRect->Pivot());
        Engine::Ui::UiTemplate::PlaceAt(*copyRect, realRect->WorldPosition());
    }
    if (auto* focus = FocusOnButton.Get()) copy.SetSiblingIndex(focus->Owner().SiblingIndex());
    buttonObjCopy = &copy;
    auto* copyButton = copy.GetComponentInChildren<Button>(true);
    if (!copyButton) return false;
    // The template's own listeners go first, so a tap only forwards to the real button and then
    // hides the spotlight.
    copyButton->OnClick().RemoveAllListeners();
    Engine::Handle<Button> real = realButton;
    copyButton->OnClick().AddListener([real] {
        if (auto* button = real.Get()) button->OnClick().Invoke();
    });
    copyButton->OnClick().AddListener([this] { Hide(); });
    // The hand taps at the button's middle, whatever its pivot.
    if (auto* focus = FocusOnButton.Get()) {
        // Corners 0 and 2 are opposite, so their average is the centre: (0, 0) and (100, 40) give
        // (50, 20).
        const auto corners = realRect->WorldCorners();
        Engine::Ui::UiTemplate::PlaceAt(*focus, (corners[0] + corners[2]) * 0.5f);
    }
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
        // A fade-out left from an earlier Hide would otherwise keep driving the same alpha.
        tweens->Kill(*curtains);
        Engine::Handle<Engine::Ui::CanvasGroup> text = instructions;
        const float appear = InstructionsAppearTime;
        // The text starts once the curtain is full: with the default times it is fully visible
        // 0.15 + 0.3 = 0.45 s after Show.
        tweens->Alpha(*curtains, 1, CurtainsAppearTime).OnComplete([tweens, text, appear] {
            if (auto* group = text.Get()) tweens->Alpha(*group, 1, appear);
        });
    }
    if (auto* hand = Hand.Get()) hand->Play();
    HoldBackKey(true);
}

void UiTutorialButton::HoldBackKey(bool hold) {
    // Keeps pushes and pops paired, so Hide followed by OnDestroy pops the handler once.
    if (hold == holdsBackKey_) return;
    auto* esc = UiToolkit::EscButton::Instance();
    if (!esc) return;
    holdsBackKey_ = hold;
    if (hold)
        esc->PushHandler(*this);
    else
        esc->PopHandler(*this);
}

void UiTutorialButton::OnDestroy() {
    // The key handler is registered by reference and must not outlast this component.
    HoldBackKey(false);
}

void UiTutorialButton::Hide() {
    if (auto* copy = buttonObjCopy.Get()) GetWorld().Destroy(*copy);
    buttonObjCopy = nullptr;
    HoldBackKey(false);
    if (auto* hand = Hand.Get()) hand->Stop();
    auto finish = [self = Engine::Handle<UiTutorialButton>(this)] {
        auto* spotlight = self.Get();
        if (!spotlight) return;
        if (auto* content = spotlight->Content.Get()) content->SetActive(false);
        // Taken out and cleared before it runs, so an action that calls Show again does not have
        // its new close action wiped.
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
    // Starts from full even if the fade-in was cut short.
    curtains->SetAlpha(1);
    tweens->Alpha(*curtains, 0, CurtainsDisappearTime).OnComplete(finish);
}

}  // namespace Hearts
