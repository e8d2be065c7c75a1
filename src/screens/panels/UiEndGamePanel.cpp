/*
 * Presents the finished game's result and starts the next game when dismissed. Show slides the
 * board in, picks title and sound by the winning seat, fills the rows and schedules the delayed
 * steps; Hide undoes this and passes on to NewGameStep, directly or through the interstitial's
 * callback. The shown flag lets Show and Hide act only in turn, which keeps the back key and the
 * announcements paired. The banner ban lasts beyond Hide, until NewGameStep has asked for the new
 * game.
 */
#include "screens/panels/UiEndGamePanel.h"

#include <exception>
#include <string>

#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromo.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanel.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "Tarrow/Modules/Sharing/ShareManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Native/Native.h"
#include "engine/Tween/Tweener.h"
#include "engine/World.h"
#include "game/Animation/TableTweens.h"
#include "game/Events/IEndGamePanelShow.h"
#include "game/session/GameController.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/wrappers/SharingProvider.h"
#include "ui_toolkit/Audio/AudioManager.h"
#include "ui_toolkit/EscButton/EscButton.h"

namespace Hearts {

using Tarrow::Modules::Advertisement::Ads;
using Tarrow::Modules::Advertisement::Wrappers::InterstitialShowEvent;
using Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager;

using Tarrow::QVAdType;

namespace {

void Announce(bool visible) {
    if (auto* bus = GameEventsDispatcher::Instance())
        bus->Emit<IEndGamePanelShow>([visible](IEndGamePanelShow& listener) { listener.OnEndGamePanelShow(visible); });
}

using Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel::UiMoreGamesIconsPanel;

// The strip when there is one and games to show in it.
UiMoreGamesIconsPanel* MoreGames() {
    const auto* module = Tarrow::Modules::CrossPromotion::CrossPromo::Instance();
    if (!module || module->Entries().empty()) return nullptr;
    return UiMoreGamesIconsPanel::Instance();
}

// Equal width and height count as portrait.
bool IsLandscape() {
    const auto device = Tarrow::Native::Device();
    return device.ScreenWidth > device.ScreenHeight;
}

}  // namespace

void UiEndGamePanel::Awake() {
    // Play again needs no start call of its own: Hide leads to NewGameStep.
    if (auto* button = PlayAgain.Get()) button->OnClick().AddListener([this] { Hide(); });
    if (auto* button = ScoreButton.Get())
        button->OnClick().AddListener([this] {
            if (auto* panel = ScorePanel.Get()) panel->Show();
        });
    if (auto* button = Share.Get())
        button->OnClick().AddListener([] {
            if (auto* sharing = SharingProvider::Instance()) sharing->Share();
        });
}

void UiEndGamePanel::OnDestroy() {
    // Covers a panel destroyed before NewGameStep could lift the ban.
    AdVisibilityBanManager::RemoveBan(QVAdType::Banner, _footerBan);
}

void UiEndGamePanel::Show() {
    if (shown) return;
    shown = true;
    const bool landscape = IsLandscape();
    if (auto* light = LightEffectPortrait.Get()) light->Owner().SetActive(!landscape);
    if (auto* light = LightEffectLandscape.Get()) light->Owner().SetActive(landscape);
    if (auto* content = Content.Get()) content->SetActive(true);
    auto* tweens = TableTweens::Instance();
    if (auto* group = ContentCanvasGroup.Get(); group && tweens) {
        tweens->Tweens().Kill(*group);
        group->SetAlpha(0);
        tweens->Tweens().Alpha(*group, 1, AppearTime);
    }
    SetMessengerIcon();
    if (auto* panel = Panel.Get(); panel && tweens) {
        tweens->Tweens().Kill(*panel);
        // The resting place is read before the panel is moved below it. This slide ends there and
        // Hide's slide starts from there.
        AnchoredPosition = panel->AnchoredPosition();
        panel->SetAnchoredPosition({0, -panel->Height()});
        tweens->Tweens().MoveAnchored(*panel, AnchoredPosition, AppearTime);
    }
    const auto* controller = GameController::Instance();
    const auto* game = controller ? controller->Logic().get() : nullptr;
    // Only South's win counts as a win. With no controller or no game this is false, so the losing
    // title and sound are used and UpdateRows gets null.
    const bool win = game && game->GameWinner() == HeartsLogic::PlayerSeatType::South;
    if (auto* title = Title.Get()) title->SetText((win ? TitleWin : TitleLose).ToString());
    if (auto* audio = UiToolkit::AudioManager::Instance())
        audio->Play(win ? UiToolkit::AudioTag::GameWin : UiToolkit::AudioTag::GameLose);
    UpdateRows(game ? &game->Score() : nullptr);
    if (auto* button = PlayAgain.Get()) button->SetInteractable(true);
    Announce(true);
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PushHandler(*this);
    AdVisibilityBanManager::AddBan(QVAdType::Banner, _footerBan);
    // The handle is kept so Hide can cancel the call. It runs on unscaled time, so the game's time
    // scale does not stretch the delay.
    moreGamesCall_ = GetWorld().InvokeAfter(
        MoreGamesDelay,
        [] {
            if (auto* strip = MoreGames()) strip->Open(true);
        },
        Engine::TimeBase::Unscaled, &Owner());
    if (landscape)
        GetWorld().InvokeAfter(ScoreButtonFitDelay, [this] { FitScoreButton(); }, Engine::TimeBase::Scaled, &Owner());
}

// Chooses the share button's icon from the first entry of the sharing priority list and the apps
// installed. No configuration or an empty list leaves the icon as it is; a missing list hides it.
void UiEndGamePanel::SetMessengerIcon() {
    auto* icon = appIcon.Get();
    if (!icon) return;
    const auto& config = Tarrow::Modules::Sharing::ShareManager::Instance().Config();
    if (!config) return;
    const auto& list = Tarrow::Native::CountryCode() == "US" ? config->SharingAppPriorityUS : config->SharingAppPriority;
    if (!list) {
        icon->Owner().SetActive(false);
        return;
    }
    if (list->empty()) return;
    icon->Owner().SetActive(true);
    const std::string& first = list->front();
    bool messenger = false;
    bool whatsapp = false;
    // The package manager's errors reach its caller: the icon then offers what needs no app.
    try {
        using Tarrow::Modules::DeviceApps::DeviceApps;
        // The flags are set one by one: if the second query throws, the first answer still stands;
        // if the first throws, both stay false.
        messenger = DeviceApps::IsFacebookMessengerInstalled();
        whatsapp = DeviceApps::IsWhatsappInstalled();
    } catch (const std::exception& error) {
        Tarrow::Debug::LogException(error);
    }
    // The first entry sets the preference and the other app is the substitute: with "facebook"
    // first and only WhatsApp installed, the WhatsApp icon is shown. With neither installed, or
    // another first entry, the sprite stays unchanged.
    if (first.find("facebook") != std::string::npos) {
        if (messenger)
            icon->SetSprite(facebookIcon);
        else if (whatsapp)
            icon->SetSprite(whatsappIcon);
    } else if (first.find("whatsapp") != std::string::npos) {
        if (whatsapp)
            icon->SetSprite(whatsappIcon);
        else if (messenger)
            icon->SetSprite(facebookIcon);
    }
}

// In landscape the score button takes the place and size of its holder beside the panel.
void UiEndGamePanel::FitScoreButton() {
    auto* holder = ExternalScoreButtonLandscape.Get();
    auto* button = ScoreButton.Get();
    auto* rect = button ? button->Owner().GetComponent<Engine::Ui::RectTransform>() : nullptr;
    if (!holder || !rect) return;
    rect->SetSizeDelta(holder->SizeDelta());
    // Back to scale 1 before measuring, or the scale left by an earlier fit would distort the new
    // ratio.
    rect->SetLocalScale({1, 1});
    rect->SetPivot(holder->Pivot());
    // Size, scale and pivot are settled before this, since the offset between the two local
    // origins is measured with them in place.
    const Engine::Ui::Vec2 delta = holder->LocalToCanvas({0, 0}) - rect->LocalToCanvas({0, 0});
    rect->SetAnchoredPosition(rect->AnchoredPosition() + delta);
    const auto h = holder->CanvasCorners();
    const auto b = rect->CanvasCorners();
    // Width runs from corner 1 to corner 2, height from corner 0 to corner 1. A holder 360 wide
    // over a button measuring 300 gives a scale of 1.2; an empty button rectangle is skipped to
    // avoid dividing by zero.
    const float bw = b[2].x - b[1].x, bh = b[1].y - b[0].y;
    if (bw > 0 && bh > 0) rect->SetLocalScale({(h[2].x - h[1].x) / bw, (h[1].y - h[0].y) / bh});
}

void UiEndGamePanel::Hide() {
    if (!shown) return;
    shown = false;
    // A hide within the second would otherwise open the strip on the leaving panel.
    GetWorld().CancelCall(moreGamesCall_);
    // Cancelling handles a strip still waiting to open; this closes one already open.
    if (auto* strip = MoreGames()) strip->Close(true);
    // Stays disabled while the board leaves; the next Show enables it again.
    if (auto* button = PlayAgain.Get()) button->SetInteractable(false);
    auto* tweens = TableTweens::Instance();
    if (auto* group = ContentCanvasGroup.Get(); group && tweens) {
        tweens->Tweens().Kill(*group);
        group->SetAlpha(1);
        tweens->Tweens().Alpha(*group, 0, AppearTime);
    }
    // Switching the content off earlier would cut the slide short, so this runs on its completion,
    // or at once when there is no panel or no tweens.
    auto afterSlide = [this] {
        if (auto* content = Content.Get()) content->SetActive(false);
    };
    // The new game's deal gathers the finished game's piles while the board leaves: started after the
    // slide, the piles and the plates of the old game showed through the fading board and then lay there.
    if (auto* interstitial = Ads::Interstitial())
        interstitial->Show(InterstitialShowEvent::EndRoundAfterResults, [this] { NewGameStep(); });
    else
        NewGameStep();
    if (auto* panel = Panel.Get(); panel && tweens) {
        tweens->Tweens().Kill(*panel);
        // Starts from the place stored by Show, even if the entrance was still under way.
        panel->SetAnchoredPosition(AnchoredPosition);
        tweens->Tweens().MoveAnchored(*panel, {0, -panel->Height()}, AppearTime).OnComplete(afterSlide);
    } else {
        afterSlide();
    }
    Announce(false);
    if (auto* esc = UiToolkit::EscButton::Instance()) esc->PopHandler(*this);
}

// Reached once per completed Hide when there is no interstitial object, otherwise whenever its
// callback runs. The ban is lifted even without a controller, so the banner is not held back by a
// game that could not start.
void UiEndGamePanel::NewGameStep() {
    if (auto* controller = GameController::Instance()) controller->StartGame();
    AdVisibilityBanManager::RemoveBan(QVAdType::Banner, _footerBan);
}

}  // namespace Hearts
