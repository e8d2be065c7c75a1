/*
 * Ties each seat button to the rename popup and copies the seats' names from the game record to
 * the labels on every frame while the screen is shown, so a rename appears without any signal from
 * the popup.
 */
#include "screens/sheet/UiUtilityPlayersNames.h"

#include "game/record/GameData.h"

namespace Hearts {

using HeartsLogic::PlayerSeatType;

void UiUtilityPlayersNames::Awake() {
    const std::pair<Engine::Ui::Button*, PlayerSeatType> seats[] = {{SouthPlayer.Get(), PlayerSeatType::South},
                                                                     {NorthPlayer.Get(), PlayerSeatType::North},
                                                                     {WestPlayer.Get(), PlayerSeatType::West},
                                                                     {EastPlayer.Get(), PlayerSeatType::East}};
    for (const auto& entry : seats) {
        // Captured by value below, because the array is local to Awake while the listener runs
        // later.
        const PlayerSeatType seat = entry.second;
        if (entry.first) entry.first->OnClick().AddListener([this, seat] { OnChangeName(seat); });
    }
}

void UiUtilityPlayersNames::OnChangeName(PlayerSeatType seat) {
    if (auto* popup = PopupChangePlayersName.Get()) popup->Show(seat);
}

void UiUtilityPlayersNames::Update() {
    if (!IsShown) return;
    const auto* data = GameData::Instance();
    const GameState* state = data ? data->State.get() : nullptr;
    const std::pair<Engine::Ui::Text*, PlayerSeatType> names[] = {
        {SouthPlayerName.Get(), PlayerSeatType::South}, {NorthPlayerName.Get(), PlayerSeatType::North},
        {WestPlayerName.Get(), PlayerSeatType::West}, {EastPlayerName.Get(), PlayerSeatType::East}};
    // Without a game record or a stored name the label is cleared, so no earlier name stays on
    // screen.
    for (const auto& [text, seat] : names)
        if (text) text->SetText(state ? state->GetPlayerName(seat).value_or("") : "");
}

}  // namespace Hearts
