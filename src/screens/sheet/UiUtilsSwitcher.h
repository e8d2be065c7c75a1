#pragma once
// The utility sheet: a stack of screens over the card table. The first screen brings the sheet up from
// below, each further one slides in from the right over the one it covers, Back pops the top screen, and
// popping the last one sends the sheet down. Only the top screen is ever shown, so the sheet as a whole
// holds one back-key entry and one pause of the table; the footer and medium-rectangle ads stay banned
// from the first open until the closing move starts.
#include <vector>

#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBan.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Vec2.h"
#include "screens/sheet/UiUtilsHeaderControl.h"
#include "ui_toolkit/SafeArea/StretchedRectNotchDisplacer.h"
#include "ui_toolkit/Widgets/UiActivityIndicator.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Hearts {

class UiUtilsBody;

class UiUtilsSwitcher : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiUtilsSwitcher")
public:
    static constexpr const char* BanReason = "Utility Panel Open";

    Engine::Handle<Hearts::Ui::StretchedRectNotchDisplacer> notchDisplacer;
    float MotionTime = 0.5f;
    Engine::Handle<Engine::Ui::RectTransform> Content;
    Engine::Handle<Engine::GameObject> Curtains;
    Engine::Handle<Engine::GameObject> BackArrow;
    Engine::Handle<Engine::Ui::Text> Title;
    Engine::Handle<Engine::Ui::Text> PrevTitle;
    Engine::Ui::Vec2 PrevTitlePosition{};
    Engine::Handle<Engine::Ui::Button> BackButton;
    Engine::Handle<UiUtilsHeaderControl> Control;
    Engine::Handle<UiToolkit::UiActivityIndicator> Indicator;
    float OffsetForHidingLeft = -200;
    std::vector<Engine::Handle<UiUtilsBody>> Bodies;

    // Pushes a screen. The first push of the sheet's life waits for the end of the frame after fitting the
    // sheet to the notches; later pushes complete inside the call.
    Engine::Routine Show(UiUtilsBody& body);
    void HideLast();
    void HideAll();
    void OnPressControl();
    void OnPressBack();

    bool IsOpen() const { return !opened.empty(); }
    // Bottom first; the last one is the top screen.
    const std::vector<Engine::Handle<UiUtilsBody>>& Opened() const { return opened; }
    UiUtilsBody* Top() const { return opened.empty() ? nullptr : opened.back().Get(); }
    const Tarrow::Modules::Advertisement::Common::AdVisibilityBan& FooterBan() const { return _footerBan; }
    const Tarrow::Modules::Advertisement::Common::AdVisibilityBan& MrecBan() const { return _mrecBan; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowMainBody(UiUtilsBody& body);
    void ShowSideFromRight(UiUtilsBody& body);
    void HideSideToLeft(UiUtilsBody& body);
    void HideSideToRight(UiUtilsBody& body);
    void ShowSideFromLeft(UiUtilsBody* prevBody, UiUtilsBody& body);
    void HideMainBody(UiUtilsBody& body);
    void AddBans();
    void RemoveBans();
    void SetHeaderTitle(const UiUtilsBody& body);
    void ShowBackArrow(bool active);
    void ShowPrevTitle(bool active);

    std::vector<Engine::Handle<UiUtilsBody>> opened;
    Tarrow::Modules::Advertisement::Common::AdVisibilityBan _footerBan{BanReason};
    Tarrow::Modules::Advertisement::Common::AdVisibilityBan _mrecBan{BanReason};
    bool _hasBeenDisplaced = false;
    // The screen the closing move is taking down, while that move runs.
    Engine::Handle<UiUtilsBody> closing;
};

}  // namespace Hearts
