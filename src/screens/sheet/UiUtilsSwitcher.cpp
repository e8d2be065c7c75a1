/*
 * Keeps the stack of open screens and turns each push or pop into slides, with matching changes to
 * the header, the curtains and the ad bans. Show and HideLast decide which screens move; the
 * helpers they call place the rectangles, and Slide runs the completion callbacks that switch off
 * whatever has left the view. A new slide on a rectangle kills the old one, so a reversed move
 * also loses its old ending. Callbacks reach screens through handles, since a screen may be gone
 * by the time they run. The member `closing` links a running close to an open that interrupts it.
 */
#include "screens/sheet/UiUtilsSwitcher.h"

#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "engine/Routine.h"
#include "engine/Tween/Tweener.h"
#include "engine/Wait.h"
#include "game/Animation/TableTweens.h"
#include "game/Events/IUtilityPanelAllHidden.h"
#include "game/Events/GameEventsDispatcher.h"
#include "screens/sheet/UiUtilityPanel.h"
#include "screens/sheet/UiUtilsBody.h"

namespace Hearts {

using Tarrow::Modules::Advertisement::Ads;
using Tarrow::Modules::Advertisement::Wrappers::InterstitialShowEvent;
using Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager;
using Tarrow::QVAdType;

namespace {

// Null while there is no TableTweens instance, so each caller has to test the result.
Engine::Tweener* Tweens() {
    auto* tweens = TableTweens::Instance();
    return tweens ? &tweens->Tweens() : nullptr;
}

// Moves a rectangle's anchored x or y with the sheet's ease, then runs `done`; without a tweener (no game
// scene) the rectangle lands at once.
void Slide(Engine::Ui::RectTransform& rect, bool horizontal, float to, float time, std::function<void()> done) {
    auto* tweens = Tweens();
    if (!tweens) {
        auto position = rect.AnchoredPosition();
        (horizontal ? position.x : position.y) = to;
        rect.SetAnchoredPosition(position);
        if (done) done();
        return;
    }
    // Starting over drops the rectangle's earlier move together with its completion. Otherwise a
    // screen revealed while still sliding out to the left would be switched off by that older move
    // after it had come back.
    tweens->Kill(rect);
    auto tween = horizontal ? tweens->MoveAnchoredX(rect, to, time) : tweens->MoveAnchoredY(rect, to, time);
    tween.SetEase(Engine::Ease::InOutCubic);
    if (done) tween.OnComplete(std::move(done));
}

// The sell-data screen without consent sits on the screen that led to it; Back takes both away.
bool PopsTwo(const UiUtilsBody& top) {
    const auto* panel = dynamic_cast<const UiUtilityPanel*>(&top);
    if (!panel || panel->GetPanelType() != UiUtilityPanelType::SellDataConsent) return false;
    // A missing consent object counts as no consent, so two screens go in that case as well.
    const auto& consent = Tarrow::Modules::Consent::ConsentManager::TargetedAds();
    return !consent || !consent->IsConsentGiven();
}

}  // namespace

void UiUtilsSwitcher::Awake() {
    if (auto* control = Control.Get())
        if (auto* button = control->Button.Get()) button->OnClick().AddListener([this] { OnPressControl(); });
    if (auto* button = BackButton.Get()) button->OnClick().AddListener([this] { OnPressBack(); });
    // Screens start switched off; the helpers that show a screen activate it when it is pushed or
    // revealed.
    for (const auto& body : Bodies)
        if (auto* screen = body.Get()) screen->Owner().SetActive(false);
    if (auto* curtains = Curtains.Get()) curtains->SetActive(false);
}

void UiUtilsSwitcher::OnDestroy() {
    // A sheet destroyed while open may never reach its closing move, so its bans are lifted here
    // too.
    RemoveBans();
}

Engine::Routine UiUtilsSwitcher::Show(UiUtilsBody& body) {
    // The screen may not outlive the wait below, so it is kept as a handle and looked up again
    // afterwards. If it has gone, nothing is pushed.
    Engine::Handle<UiUtilsBody> pushed(&body);
    if (!_hasBeenDisplaced) {
        if (auto* displacer = notchDisplacer.Get()) displacer->CompensateForNotches();
        co_await Engine::Wait::EndOfFrame();
        _hasBeenDisplaced = true;
    }
    auto* screen = pushed.Get();
    if (!screen) co_return;
    if (opened.empty()) {
        ShowMainBody(*screen);
        AddBans();
    } else {
        if (auto* top = Top()) HideSideToLeft(*top);
        ShowSideFromRight(*screen);
    }
    // The push comes last because ShowSideFromRight reads Top() as the covered screen for the back
    // title; pushed earlier, the new screen would find itself there.
    opened.emplace_back(screen);
}

void UiUtilsSwitcher::HideLast() {
    if (opened.empty()) return;
    if (opened.size() == 1) {
        auto* body = opened.back().Get();
        opened.clear();
        if (body) HideMainBody(*body);
        RemoveBans();
        return;
    }
    auto* top = opened.back().Get();
    const bool popTwo = top && PopsTwo(*top);
    opened.pop_back();
    if (top) HideSideToRight(*top);
    // After the pop the revealed screen is last and `below` is the one under it. From [A, B, C], C
    // leaves, B returns and A supplies the back title. From [A, B], `below` is null because A is
    // the bottom screen.
    UiUtilsBody* below = opened.size() >= 2 ? opened[opened.size() - 2].Get() : nullptr;
    if (auto* revealed = opened.back().Get()) ShowSideFromLeft(below, *revealed);
    // The second pop runs the whole method again, so if just one screen is left it sends the sheet
    // down.
    if (popTwo) HideLast();
}

void UiUtilsSwitcher::HideAll() {
    if (opened.empty()) return;
    RemoveBans();
    // Only the top screen rides down with the sheet. Those under it leave the stack without a
    // slide of their own.
    auto* top = opened.back().Get();
    opened.clear();
    if (top) HideMainBody(*top);
}

void UiUtilsSwitcher::OnPressControl() {
    if (auto* top = Top()) top->OnControlPress.Raise();
}

void UiUtilsSwitcher::OnPressBack() {
    if (auto* indicator = Indicator.Get()) indicator->Hide();
    HideLast();
}

void UiUtilsSwitcher::ShowMainBody(UiUtilsBody& body) {
    auto* content = Content.Get();
    bool wasClosing = false;
    // A new open takes over from a closing move still running: the sheet stays up and that move's end
    // (deactivating the sheet, the all-hidden event) never comes.
    if (auto* closed = closing.Get()) {
        // Left to finish, the old move would also lift the bans that Show adds right after this
        // call.
        wasClosing = true;
        if (auto* tweens = Tweens(); tweens && content) tweens->Kill(*content);
        if (closed != &body) closed->Owner().SetActive(false);
        closing = {};
    }
    if (content) {
        content->Owner().SetActive(true);
        // A fresh open starts two sheet heights down: at a height of 900, y is -1800. A sheet
        // caught while closing keeps its present position and rises from there.
        if (!wasClosing) content->SetAnchoredPosition({content->AnchoredPosition().x, -2 * content->Height()});
    }
    body.Owner().SetActive(true);
    body.Owner().SetAsLastSibling();
    if (auto* rect = body.BodyContent.Get()) {
        // A side slide left from an earlier pop could still end by deactivating this screen, so it
        // is stopped before the content is centred.
        if (auto* tweens = Tweens()) tweens->Kill(*rect);
        rect->SetAnchoredPosition({0, 0});
    }
    Engine::Handle<UiUtilsBody> shown(&body);
    if (content)
        Slide(*content, false, 0, MotionTime, [shown] {
            if (auto* screen = shown.Get()) screen->OnFinishShowing();
        });
    body.OnShown();
    if (!body.HasTextControl()) {
        ShowBackArrow(true);
    } else {
        ShowBackArrow(false);
        ShowPrevTitle(false);
    }
    if (auto* control = Control.Get()) control->AnimateUiForBody(body, MotionTime);
    SetHeaderTitle(body);
    if (auto* curtains = Curtains.Get()) curtains->SetActive(true);
}

void UiUtilsSwitcher::ShowSideFromRight(UiUtilsBody& body) {
    body.Owner().SetActive(true);
    body.Owner().SetAsLastSibling();
    Engine::Handle<UiUtilsBody> shown(&body);
    if (auto* rect = body.BodyContent.Get()) {
        // The start is two widths out, so content 600 wide begins at x = 1200. OnShown has to
        // precede the slide: without a tweener Slide completes at once, and OnFinishShowing would
        // come first.
        rect->SetAnchoredPosition({2 * rect->Width(), 0});
        body.OnShown();
        Slide(*rect, true, 0, MotionTime, [shown] {
            if (auto* screen = shown.Get()) screen->OnFinishShowing();
        });
    } else {
        body.OnShown();
        body.OnFinishShowing();
    }
    ShowBackArrow(true);
    // The screen it covers is now the way back.
    if (auto* prev = PrevTitle.Get())
        if (auto* covered = Top()) prev->SetText(covered->Title.ToString());
    ShowPrevTitle(true);
    if (auto* control = Control.Get()) control->AnimateUiForBody(body, MotionTime);
    SetHeaderTitle(body);
}

void UiUtilsSwitcher::HideSideToLeft(UiUtilsBody& body) {
    // OnHidden is called as the move starts, but the object stays active until the slide ends so
    // that it can be seen leaving.
    Engine::Handle<UiUtilsBody> hidden(&body);
    if (auto* rect = body.BodyContent.Get()) {
        rect->SetAnchoredPosition({0, 0});
        Slide(*rect, true, OffsetForHidingLeft, MotionTime, [hidden] {
            if (auto* screen = hidden.Get()) screen->Owner().SetActive(false);
        });
    } else {
        body.Owner().SetActive(false);
    }
    body.OnHidden();
}

void UiUtilsSwitcher::HideSideToRight(UiUtilsBody& body) {
    // The leaving screen is drawn over the one that ShowSideFromLeft brings back beneath it.
    body.Owner().SetAsLastSibling();
    auto* rect = body.BodyContent.Get();
    if (rect) rect->SetAnchoredPosition({0, 0});
    body.OnHidden();
    Engine::Handle<UiUtilsBody> hidden(&body);
    if (rect)
        Slide(*rect, true, 2 * rect->Width(), MotionTime, [hidden] {
            if (auto* screen = hidden.Get()) screen->Owner().SetActive(false);
        });
    else
        body.Owner().SetActive(false);
}

void UiUtilsSwitcher::ShowSideFromLeft(UiUtilsBody* prevBody, UiUtilsBody& body) {
    body.Owner().SetActive(true);
    Engine::Handle<UiUtilsBody> shown(&body);
    if (auto* rect = body.BodyContent.Get()) {
        rect->SetAnchoredPosition({OffsetForHidingLeft, 0});
        Slide(*rect, true, 0, MotionTime, [shown] {
            if (auto* screen = shown.Get()) screen->OnFinishShowing();
        });
    }
    body.OnShown();
    if (!body.BodyContent.Get()) body.OnFinishShowing();
    ShowBackArrow(prevBody != nullptr);
    if (auto* control = Control.Get()) control->AnimateUiForBody(body, MotionTime);
    // With no screen below and a text control in the header, there is no way back to offer, so the
    // arrow and the previous title both go.
    if (!prevBody && body.HasTextControl()) {
        ShowBackArrow(false);
        ShowPrevTitle(false);
        SetHeaderTitle(body);
        return;
    }
    ShowBackArrow(true);
    if (auto* prev = PrevTitle.Get()) {
        if (prevBody) prev->SetText(prevBody->Title.ToString());
        ShowPrevTitle(true);
        auto& rect = *prev->Owner().GetComponent<Engine::Ui::RectTransform>();
        // The text is set before this because the start depends on its width: a title 180 wide
        // begins at x = -180 and slides to PrevTitlePosition.x.
        rect.SetAnchoredPosition({-prev->TextBoundsWidth(), 0});
        Slide(rect, true, PrevTitlePosition.x, MotionTime, nullptr);
    }
    SetHeaderTitle(body);
}

void UiUtilsSwitcher::HideMainBody(UiUtilsBody& body) {
    auto* content = Content.Get();
    if (content) content->SetAnchoredPosition({0, 0});
    if (auto* rect = body.BodyContent.Get()) rect->SetAnchoredPosition({0, 0});
    // The callers have already cleared the stack, so shown screens are found through Bodies and
    // their own IsShown flag.
    for (const auto& each : Bodies)
        if (auto* screen = each.Get(); screen && screen->IsShown) screen->OnHidden();
    // Set before the slide, since Slide can run `finish` at once. ShowMainBody also reads it to
    // notice an interrupted close.
    closing = Engine::Handle<UiUtilsBody>(&body);
    // The sheet and curtains are off before listeners hear that all is hidden, and the
    // interstitial is asked for after them.
    auto finish = [this] {
        if (auto* closed = closing.Get()) closed->Owner().SetActive(false);
        closing = {};
        if (auto* sheet = Content.Get()) sheet->Owner().SetActive(false);
        if (auto* curtains = Curtains.Get()) curtains->SetActive(false);
        if (auto* bus = GameEventsDispatcher::Instance())
            bus->Emit<IUtilityPanelAllHidden>([](IUtilityPanelAllHidden& listener) { listener.OnUtilityPanelAllHidden(); });
        if (auto* interstitial = Ads::Interstitial())
            interstitial->Show(InterstitialShowEvent::CloseMenu, nullptr);
        RemoveBans();
    };
    if (content)
        Slide(*content, false, -2 * content->Height(), MotionTime, std::move(finish));
    else
        finish();
}

void UiUtilsSwitcher::AddBans() {
    AdVisibilityBanManager::AddBan(QVAdType::Banner, _footerBan);
    AdVisibilityBanManager::AddBan(QVAdType::MediumRect, _mrecBan);
}

// Runs both when a close starts and again in `finish`, so repeating it must stay harmless.
void UiUtilsSwitcher::RemoveBans() {
    AdVisibilityBanManager::RemoveBan(QVAdType::Banner, _footerBan);
    AdVisibilityBanManager::RemoveBan(QVAdType::MediumRect, _mrecBan);
}

void UiUtilsSwitcher::SetHeaderTitle(const UiUtilsBody& body) {
    if (auto* title = Title.Get()) title->SetText(body.Title.ToString());
}

void UiUtilsSwitcher::ShowBackArrow(bool active) {
    if (auto* arrow = BackArrow.Get()) arrow->SetActive(active);
}

void UiUtilsSwitcher::ShowPrevTitle(bool active) {
    if (auto* prev = PrevTitle.Get()) prev->Owner().SetActive(active);
}

}  // namespace Hearts
