#pragma once
// The daily bonus's figures (undo charges, coin bonus in percent) and, when the layout has them, the Take
// button while the bonus can be taken, the countdown to the next one once it is collected, and why it
// cannot be taken otherwise (no plan, or no online time to count the day by). The figures are those of
// the plans active now, the same the grant adds up; with none, those of the first configured plan.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

namespace Hearts {

class UiVipDailyBonusInfo : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiVipDailyBonusInfo")
public:
    Engine::Handle<Engine::Ui::Text> UndoCount;
    Engine::Handle<Engine::Ui::Text> BonusCoins;
    Engine::Handle<Engine::Ui::Button> TakeBonus;
    Engine::Handle<Engine::Ui::Text> Timer;
    Engine::Handle<Engine::GameObject> TimerParent;
    Engine::Handle<Engine::Ui::Text> Reason;
    Engine::Handle<Engine::Ui::RectTransform> UndoAnimationAnchor;

    static constexpr const char* NoPlanKey = "vip_bonus_no_plan";
    static constexpr const char* NoTimeKey = "vip_bonus_no_time";

    static int GetDailyUndoCount();
    static int GetCoinsBonus();
    // "hh:mm:ss" of a count of seconds, the hours taken modulo a day.
    static std::string FormatTimeout(float seconds);
    void OnTakeBonus();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowReason(bool shown);
};

}  // namespace Hearts
