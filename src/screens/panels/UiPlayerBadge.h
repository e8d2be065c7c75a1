#pragma once
// One seat's name plate on the table: the name, the points taken this round, the round's badge icons
// and a burst of hearts when the points change.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Vec2.h"
#include "game/View/IPlayerBadge.h"
#include "screens/panels/UiPlayerBadgeHeartAnim.h"
#include "screens/panels/UiPlayerBadgeIconAnim.h"
#include "screens/panels/UiPopupChangePlayerName.h"

namespace Hearts {

class UiPlayerBadge : public Engine::Component, public IPlayerBadge {
    ENGINE_TYPE_NAME("Hearts.UiPlayerBadge")
public:
    HeartsLogic::PlayerSeatType SeatType = HeartsLogic::PlayerSeatType::South;
    Engine::Handle<Engine::Ui::RectTransform> Background;
    Engine::Handle<Engine::Ui::Text> Name;
    Engine::Handle<Engine::Ui::Text> Scores;
    // A tap on the name opens the rename popup for this seat.
    Engine::Handle<Engine::Ui::Button> NameChange;
    Engine::Handle<UiPopupChangePlayerName> PopupChangePlayerName;
    Engine::Handle<UiPlayerBadgeIconAnim> IconQueenOfSpades, IconJackOfDiamonds, IconShootTheMoon;
    Engine::Handle<UiPlayerBadgeHeartAnim> HeartAnim;
    Engine::Ui::Vec2 BackgroundOffsetToShowCollection;

    HeartsLogic::PlayerSeatType Seat() const override { return SeatType; }
    void UpdateScoreAndBadges() override;
    void PlayHeartsAnim() override;
    // A badge outside the three is a programming error and throws.
    void ActivateBadge(HeartsLogic::BadgeType badge) override;
    void DeactivateBadge(HeartsLogic::BadgeType badge) override;
    UiPlayerBadgeIconAnim* GetBadgeIcon(HeartsLogic::BadgeType badge) const;
    Engine::Ui::RectTransform* BackgroundRect() const override { return Background.Get(); }
    Engine::Ui::Vec2 OffsetToShowCollection() const override { return BackgroundOffsetToShowCollection; }

protected:
    void Awake() override;
    void Update() override;

private:
    UiPlayerBadgeIconAnim& IconOf(HeartsLogic::BadgeType badge) const;
};

}  // namespace Hearts
