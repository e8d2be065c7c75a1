#pragma once
// Asks once per game scene before a rewarded video: after the first Watch every further request runs its
// action at once. While open it holds the back key, keeps the table still and the footer banner hidden.
#include <functional>

#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBan.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "ui_toolkit/EscButton/IEscButtonHandler.h"

namespace Hearts::Ui {

class RewardedVideoNotification : public Engine::Component, public UiToolkit::IEscButtonHandler {
    ENGINE_TYPE_NAME("Hearts.Ui.RewardedVideoNotification")
public:
    static constexpr const char* BanReason = "RewardedVideoNotification";

    Engine::Handle<Engine::Ui::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Ui::RectTransform> background;
    Engine::Handle<Engine::Ui::Button> closeButton;
    Engine::Handle<Engine::Ui::Button> watchButton;
    float appearStartScale = 1.1f;
    float appearTime = 0.5f;

    void Show(std::function<void()> onConfirmation);
    void Hide();
    bool IsOpen() const { return open; }
    bool IsAlreadyShown() const { return _isAlreadyShown; }
    void OnEscButtonPressed() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnWatchClicked();

    std::function<void()> _onConfirmation;
    bool _isAlreadyShown = false;
    // Keeps the pause, the back key and the ban paired when Hide comes twice.
    bool open = false;
    Tarrow::Modules::Advertisement::Common::AdVisibilityBan _footerBan{BanReason};
};

}  // namespace Hearts::Ui
