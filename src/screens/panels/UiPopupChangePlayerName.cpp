/*
 * Lets the player rename one seat while the table is paused. Show fills the title and field,
 * starts the entrance, pushes the back-key handler and pauses the tasks; Hide undoes this, and
 * OnOk stores and saves the name before calling it. The open flag ties these together: it guards
 * against a second pause or release, and tells OnDestroy whether anything is still held.
 */
#include "screens/panels/UiPopupChangePlayerName.h"

#include <stdexcept>
#include <string>

#include "engine/Tween/Tweener.h"
#include "game/Animation/TableTweens.h"
#include "game/record/GameData.h"
#include "game/session/GameTasks.h"
#include "ui_toolkit/EscButton/EscButton.h"

namespace Hearts {

using HeartsLogic::PlayerSeatType;

namespace {

// Null when there is no game data or it holds no state; callers then show an empty name or skip
// storing.
GameState* State() {
    auto* data = GameData::Instance();
    return data ? data->State.get() : nullptr;
}

Engine::Tweener* Tweens() {
    auto* tweens = TableTweens::Instance();
    return tweens ? &tweens->Tweens() : nullptr;
}

}  // namespace

void UiPopupChangePlayerName::Awake() {
    if (auto* button = Ok.Get()) button->OnClick().AddListener([this] { OnOk(); });
    if (auto* button = Cancel.Get()) button->OnClick().AddListener([this] { OnCancel(); });
    // If Show has already run by the time Awake is called, the content stays visible.
    if (auto* content = Content.Get(); content && !open) content->SetActive(false);
}

void UiPopupChangePlayerName::Update() {
    // Checked every frame, so the button follows the text however it was changed, including the
    // fill in Show.
    if (auto* button = Ok.Get())
        if (auto* field = Name.Get()) button->SetInteractable(!field->GetText().empty());
}

void UiPopupChangePlayerName::OnDestroy() {
    // After Hide the pause and the handler are already given back, so only a popup destroyed while
    // open releases them here.
    if (!open) return;
    if (auto* tasks = GameTasks::Instance()) tasks->Resume();
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
}

std::string UiPopupChangePlayerName::GetTitleText(PlayerSeatType seat) const {
    switch (seat) {
        case PlayerSeatType::South: return TitleSouth.ToString();
        case PlayerSeatType::West: return TitleWest.ToString();
        case PlayerSeatType::North: return TitleNorth.ToString();
        case PlayerSeatType::East: return TitleEast.ToString();
    }
    throw std::invalid_argument("No such seat type: " + std::to_string(static_cast<int>(seat)));
}

void UiPopupChangePlayerName::Show(PlayerSeatType seat) {
    // A second open would pause twice and push twice; the popup shows one seat at a time.
    if (open) return;
    // Fetched before any state changes: an invalid seat throws here and leaves the popup closed,
    // with nothing paused or pushed.
    const std::string title = GetTitleText(seat);
    currentSeat = seat;
    open = true;
    if (auto* text = Title.Get()) text->SetText(title);
    if (auto* field = Name.Get()) {
        const auto* state = State();
        field->SetTextWithoutNotify(state ? state->GetPlayerName(seat).value_or("") : "");
    }
    auto* tweens = Tweens();
    if (auto* content = Content.Get()) {
        content->SetActive(true);
        // This Kill addresses tweens on the content object; those on the background and the group
        // are ended separately below.
        if (tweens) tweens->Kill(*content);
    }
    if (auto* background = Background.Get()) {
        // The start scale is set in either case; without a tween engine the else branch puts the
        // background at full size at once.
        background->SetLocalScale({AppearStartScale, AppearStartScale});
        if (tweens) {
            tweens->Kill(*background);
            tweens->Scale(*background, {1, 1}, AppearTime);
        } else {
            background->SetLocalScale({1, 1});
        }
    }
    if (auto* group = ContentCanvasGroup.Get()) {
        group->SetAlpha(0);
        if (tweens) {
            tweens->Kill(*group);
            tweens->Alpha(*group, 1, AppearTime);
        } else {
            group->SetAlpha(1);
        }
    }
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PushHandler(*this);
    if (auto* tasks = GameTasks::Instance()) tasks->Pause();
}

void UiPopupChangePlayerName::Hide() {
    if (!open) return;
    // Cleared before the fade starts, because its completion reads the flag to decide whether the
    // content may be switched off.
    open = false;
    auto* tweens = Tweens();
    if (auto* group = ContentCanvasGroup.Get(); group && tweens) {
        tweens->Kill(*group);
        // Closing during the entrance jumps to full alpha first, so the exit fade runs over the
        // same range each time.
        group->SetAlpha(1);
        tweens->Alpha(*group, 0, AppearTime).OnComplete([this] {
            // The popup may have been opened again during the fade; the content must then stay
            // active.
            if (auto* content = Content.Get(); content && !open) content->SetActive(false);
        });
    } else if (auto* content = Content.Get()) {
        content->SetActive(false);
    }
    // The back key and the pause are released at once, while the fade may still be running.
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
    if (auto* tasks = GameTasks::Instance()) tasks->Resume();
}

void UiPopupChangePlayerName::OnOk() {
    if (!open) return;
    auto* field = Name.Get();
    // The empty name cannot be confirmed, also when Ok is pressed from code.
    if (!field || field->GetText().empty()) return;
    if (auto* state = State()) state->SetPlayerName(currentSeat, field->GetText());
    // Saves after the new name is in the state and before the popup closes, so the record written
    // includes it.
    GameData::SaveNow();
    Hide();
}

void UiPopupChangePlayerName::OnCancel() {
    Hide();
}

void UiPopupChangePlayerName::OnEscButtonPressed() {
    Hide();
}

}  // namespace Hearts
