/*
 * Keeps one seat's badge current from the game and the saved data. The name is refreshed every
 * frame, while points and icons change only when a caller asks, either all at once from the score
 * or one badge at a time. SeatType selects the player in each lookup.
 */
#include "screens/panels/UiPlayerBadge.h"

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "game/session/GameController.h"
#include "game/record/GameData.h"

namespace Hearts {

using HeartsLogic::BadgeType;

namespace {

// Null when there is no controller or no game. The pointer does not own the game, so callers use
// it within one call and do not store it.
const HeartsLogic::GameLogic* RunningGame() {
    const auto* controller = GameController::Instance();
    return controller ? controller->Logic().get() : nullptr;
}

void ShowIcon(const Engine::Handle<UiPlayerBadgeIconAnim>& icon, bool shown) {
    if (auto* anim = icon.Get())
        if (auto* rect = anim->Icon.Get()) rect->Owner().SetActive(shown);
}

}  // namespace

void UiPlayerBadge::Awake() {
    if (auto* button = NameChange.Get())
        button->OnClick().AddListener([this] {
            if (auto* popup = PopupChangePlayerName.Get()) popup->Show(SeatType);
        });
}

void UiPlayerBadge::Update() {
    auto* name = Name.Get();
    const auto* data = GameData::Instance();
    // A seat without a stored name shows as empty text.
    if (name && data && data->State) name->SetText(data->State->GetPlayerName(SeatType).value_or(""));
}

void UiPlayerBadge::UpdateScoreAndBadges() {
    const auto* game = RunningGame();
    if (!game) return;
    const auto score = game->Score().GetScoreData(SeatType);
    if (auto* text = Scores.Get()) text->SetText(std::to_string(score.Round));
    ShowIcon(IconQueenOfSpades, score.QueenOfSpades);
    ShowIcon(IconShootTheMoon, score.ShootTheMoon);
    ShowIcon(IconJackOfDiamonds, score.JackOfDiamonds);
}

void UiPlayerBadge::PlayHeartsAnim() {
    const auto* game = RunningGame();
    if (!game) return;
    // The heart animation and the label get the same number: with 5 round points, Play receives 5
    // and the text reads 5.
    const int points = game->Score().GetScoreData(SeatType).Round;
    if (auto* hearts = HeartAnim.Get()) hearts->Play(points);
    if (auto* text = Scores.Get()) text->SetText(std::to_string(points));
}

UiPlayerBadgeIconAnim* UiPlayerBadge::GetBadgeIcon(BadgeType badge) const {
    switch (badge) {
        case BadgeType::QueenOfSpades: return IconQueenOfSpades.Get();
        case BadgeType::JackOfDiamonds: return IconJackOfDiamonds.Get();
        case BadgeType::ShootTheMoon: return IconShootTheMoon.Get();
    }
    // Null can mean a badge value outside the switch or an icon that is not set; IconOf turns both
    // into an exception.
    return nullptr;
}

UiPlayerBadgeIconAnim& UiPlayerBadge::IconOf(BadgeType badge) const {
    auto* icon = GetBadgeIcon(badge);
    if (!icon) throw std::invalid_argument("No badge icon for badge " + std::to_string(static_cast<int>(badge)));
    return *icon;
}

void UiPlayerBadge::ActivateBadge(BadgeType badge) {
    auto& icon = IconOf(badge);
    // The icon is made active before its animation plays, as it may have been hidden by
    // DeactivateBadge or a score update.
    if (auto* rect = icon.Icon.Get()) rect->Owner().SetActive(true);
    icon.Play();
}

void UiPlayerBadge::DeactivateBadge(BadgeType badge) {
    if (auto* rect = IconOf(badge).Icon.Get()) rect->Owner().SetActive(false);
}

}  // namespace Hearts
