/*
 * Runs the overlay for choosing and passing cards. Show and Hide only queue work on GameTasks;
 * ShowNow and HideNow do it when their turn comes and flip isVisible. While Content is active,
 * Update reads the pass target and the chosen cards each frame to set the text, arrow and button.
 * A click goes to OnPass, which queues the hide and then asks the game logic to pass.
 */
#include "screens/panels/UiPassPanel.h"

#include <cmath>
#include <exception>
#include <string>

#include "Tarrow/Logging/Debug.h"
#include "engine/Tween/Tweener.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World.h"
#include "game/session/ActorControllerRegistry.h"
#include "game/Animation/TableTweens.h"
#include "game/Events/IPassPanelShow.h"
#include "game/session/GameController.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/session/GameTasks.h"
#include "game/session/PlayerController.h"
#include "ui_toolkit/Audio/AudioManager.h"

namespace Hearts {

using HeartsLogic::PlayerSeatType;

namespace {

void Announce(bool visible) {
    if (auto* bus = GameEventsDispatcher::Instance())
        bus->Emit<IPassPanelShow>([visible](IPassPanelShow& listener) { listener.OnPassPanelShow(visible); });
}

}  // namespace

void UiPassPanel::Awake() {
    // Only three seats get a text and an arrow. For any other seat Update shows an empty text and
    // no arrow.
    textForSeat[PlayerSeatType::North] = TextPassTargetNorth.ToString();
    textForSeat[PlayerSeatType::West] = TextPassTargetWest.ToString();
    textForSeat[PlayerSeatType::East] = TextPassTargetEast.ToString();
    arrowForSeat[PlayerSeatType::North] = PassButtonArrowUp;
    arrowForSeat[PlayerSeatType::West] = PassButtonArrowLeft;
    arrowForSeat[PlayerSeatType::East] = PassButtonArrowRight;
    if (auto* button = PassButton.Get()) button->OnClick().AddListener([this] { OnPass(); });
}

void UiPassPanel::Show() {
    auto* tasks = GameTasks::Instance();
    if (!tasks) return;
    tasks->AddAction([this] { ShowNow(); });
    // Holds the queue for as long as the fade takes, so the next table task does not start over a
    // half-shown panel.
    tasks->AddDelay(AppearTime);
}

void UiPassPanel::Hide() {
    auto* tasks = GameTasks::Instance();
    if (!tasks) return;
    tasks->AddAction([this] { HideNow(); });
    tasks->AddDelay(AppearTime);
}

void UiPassPanel::ShowNow() {
    // Checked when the task runs, not when it is queued, so a repeated Show neither restarts the
    // fade nor announces twice, though its delay still counts.
    if (isVisible) return;
    isVisible = true;
    if (auto* content = Content.Get()) content->SetActive(true);
    if (auto* group = ContentCanvasGroup.Get()) {
        group->SetAlpha(0);
        if (auto* tweens = TableTweens::Instance()) {
            tweens->Tweens().Kill(*group);
            tweens->Tweens().Alpha(*group, 1, AppearTime);
        } else {
            // Without a tweener nothing would raise the alpha from zero, so the panel appears at
            // full opacity at once.
            group->SetAlpha(1);
        }
    }
    if (auto* audio = UiToolkit::AudioManager::Instance()) audio->Play(UiToolkit::AudioTag::ShowPassPanel);
    if (auto* button = PassButton.Get()) button->SetInteractable(true);
    Announce(true);
}

void UiPassPanel::HideNow() {
    if (!isVisible) return;
    isVisible = false;
    auto* tweens = TableTweens::Instance();
    auto* group = ContentCanvasGroup.Get();
    // Content must stay active for the fade to be seen, so it is switched off only on completion.
    // With no group or tweener it goes off immediately.
    if (group && tweens) {
        tweens->Tweens().Kill(*group);
        group->SetAlpha(1);
        tweens->Tweens().Alpha(*group, 0, AppearTime).OnComplete([this] {
            if (auto* content = Content.Get()) content->SetActive(false);
        });
    } else if (auto* content = Content.Get()) {
        content->SetActive(false);
    }
    Announce(false);
}

void UiPassPanel::Update() {
    auto* content = Content.Get();
    // Tests Content and not isVisible, so the text and button are still updated during the
    // fade-out, when isVisible is already false.
    if (!content || !content->ActiveSelf()) return;
    auto* button = PassButton.Get();
    auto* registry = ActorControllerRegistry::Instance();
    PlayerController* me = registry ? registry->MyPlayer() : nullptr;
    const auto* controller = GameController::Instance();
    if (!me || !me->Player() || !controller || !controller->Logic()) {
        if (button) button->Owner().SetActive(false);
        return;
    }
    const auto& game = *controller->Logic();
    const HeartsLogic::Player* target = game.GetPassTarget(*me->Player());
    // With no pass target the text and button keep their last state.
    if (!target) return;
    const PlayerSeatType seat = target->SeatType();
    if (button) {
        const bool ready = me->Player()->PassCards().Count() == HeartsLogic::GameLogic::PassCardsCount;
        button->Owner().SetActive(ready);
        if (ready) {
            for (auto& [arrowSeat, arrow] : arrowForSeat)
                if (auto* object = arrow.Get()) object->SetActive(arrowSeat == seat);
            // Pulses around full size: by default the scale runs from 0.9 to 1.1, one cycle taking
            // about 6.3 seconds, and reaches 1.1 when the scaled time is about 1.57.
            const float scale = 1 + PassButtonAnimScaleDelta *
                                        std::sin(static_cast<float>(GetWorld().GetTime().ScaledTime()) *
                                                 PassButtonAnimSpeed);
            if (auto* rect = button->Owner().GetComponent<Engine::Ui::RectTransform>())
                rect->SetLocalScale({scale, scale});
        }
    }
    if (auto* text = Text.Get()) {
        const auto found = textForSeat.find(seat);
        text->SetText(found == textForSeat.end() ? "" : found->second);
    }
}

void UiPassPanel::OnPass() {
    // Queued before the pass, so the fade comes ahead of table tasks that passing the cards adds
    // to the same queue.
    Hide();
    // The hide may still be waiting in the queue, so the button is turned off here to keep a
    // second click from passing again.
    if (auto* button = PassButton.Get()) button->SetInteractable(false);
    auto* controller = GameController::Instance();
    if (!controller || !controller->Logic()) return;
    try {
        controller->Logic()->PassCards();
    } catch (const std::exception& error) {
        // The button shows only with three cards chosen; a refusal is a fault to log, not to crash on.
        Tarrow::Debug::LogError(std::string("Pass refused: ") + error.what());
    }
}

}  // namespace Hearts
