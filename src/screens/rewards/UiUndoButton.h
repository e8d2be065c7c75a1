#pragma once
// The human's undo control: shown whenever undo is allowed, with the charges left (none shown for a VIP
// player, "AD" when none are left). With no charge it offers a rewarded video that awards charges. It also
// starts the one-time undo spotlight.
#include <climits>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Vec2.h"

namespace Hearts {

class UiTutorialButton;
namespace Ui {
class RewardedVideoNotification;
}

class UiUndoButton : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiUndoButton")
public:
    static constexpr const char* DepletedText = "AD";
    static constexpr const char* NoVideoText = "No videos to watch at this time. Please try again later.";

    Engine::Handle<Engine::Ui::Button> button;
    Engine::Handle<Engine::GameObject> countContent;
    Engine::Handle<Engine::Ui::Text> countText;
    Engine::Handle<UiTutorialButton> undoTutorialButton;
    Engine::Handle<Engine::Ui::RectTransform> undoTextRectTransform;
    Engine::Handle<Ui::RewardedVideoNotification> notification;

    // "item_undo" plus "item_undo_free" of the inventory the controller spends from; 0 without one.
    static int ChargesLeft();
    void OnClick();

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowVideo();
    static void NotifyNoVideo();

    Engine::Ui::Vec2 _originalTextVerticalPosition{};
    int _cachedUndoCounts = INT_MIN;
    bool _isDepletedStateShown = false;
};

}  // namespace Hearts
