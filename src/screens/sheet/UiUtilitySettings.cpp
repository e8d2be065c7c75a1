/*
 * Wires the settings controls to the stored records and to the other screens of the sheet. Awake
 * binds the handlers, Start hides entries whose target is absent, and each OnShown loads the
 * stored values into the controls without triggering those handlers. A switch handler writes its
 * record and saves at once. Some entries raise the activity indicator first and go on in a
 * routine. The banner ban lasts as long as the sheet is open, while the weekly popup opens after
 * the sheet is closed and takes its own pause of the task queue.
 */
#include "screens/sheet/UiUtilitySettings.h"

#include <string>

#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/Configuration/LocalizationString.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromo.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanel.h"
#include "Tarrow/Native/Native.h"
#include "engine/Routine.h"
#include "engine/Wait.h"
#include "game/Animation/GameAnim.h"
#include "game/record/GameData.h"
#include "game/record/Settings.h"
#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "screens/dialogs/QVLibWrapperUtils.h"
#include "screens/sheet/StoreReadyWait.h"
#include "screens/sheet/UiUtilsSwitcher.h"
#include "screens/themes/UiUtilityThemes.h"
#include "screens/vip/UiUtilityVip.h"
#include "screens/weekly/WeeklyChangePopup.h"
#include "screens/weekly/WeeklyEventsManager.h"
#include "Tarrow/Logging/Debug.h"
#include "game/session/GameTasks.h"
#include "game/wrappers/SharingProvider.h"
#include "ui_toolkit/Widgets/UiToggleAnimation.h"

namespace Hearts {

using Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager;

namespace {

constexpr Engine::Ui::Color IndicatorColor{0, 0, 0, 1};

// Null when either the data object or its state is missing, so callers need a single check before
// touching the game record.
GameState* State() {
    auto* data = GameData::Instance();
    return data ? data->State.get() : nullptr;
}

std::string Text(const char* key) {
    return Tarrow::LocalizationString{key}.ToString();
}

}  // namespace

void UiUtilitySettings::Awake() {
    UiUtilityPanel::Awake();
    // The header control closes the whole sheet here, unlike the back key, which goes through Hide
    // and pops one screen.
    OnControlPress.Subscribe([this] { OnClose(); });
    // A control that is not set in the layout is skipped, so the remaining ones still get their
    // handlers.
    auto bind = [](Engine::Handle<Engine::Ui::Button>& handle, auto action) {
        if (auto* button = handle.Get()) button->OnClick().AddListener(action);
    };
    auto bindToggle = [](Engine::Handle<Engine::Ui::Toggle>& handle, auto action) {
        if (auto* toggle = handle.Get()) toggle->OnValueChanged().AddListener(action);
    };
    bind(Themes, [this] { OnThemes(); });
    bind(RemoveAds, [this] { OnStore(); });
    bind(WeeklyThemes, [this] { OnWeeklyThemes(); });
    bind(ContactUs, [this] { OnContactUs(); });
    // These plain entries open their screen within the press, with no indicator and no delay.
    bind(ChangePlayersNames, [this] {
        if (auto* panel = PanelPlayersNames.Get()) panel->Show();
    });
    bind(Statistics, [this] {
        if (auto* panel = PanelStatistics.Get()) panel->Show();
    });
    bind(Rules, [this] { OnRules(); });
    bind(Legal, [this] {
        if (auto* panel = PanelLeagl.Get()) panel->Show();
    });
    bind(MatchScore, [this] { OnMatchScore(); });
    bind(Share, [this] { OnShare(); });
    bind(MoreGamesButton, [this] { OnMoreGames(); });
    bind(VersionButton, [] { OnVersionClick(); });
    bindToggle(Sounds, [this](bool value) { OnSounds(value); });
    bindToggle(ShootTheMoon, [this](bool value) { OnShootTheMoon(value); });
    bindToggle(JackOfDiamonds, [this](bool value) { OnJackOfDiamonds(value); });
    bindToggle(ConfirmCardSelection, [this](bool value) { OnConfirmCardSelection(value); });
    bindToggle(SlowCardAnimation, [this](bool value) { OnSlowCardAnimation(value); });
    // Themes has no row in the availability table of Start, so its visibility is settled here.
    if (auto* button = Themes.Get()) button->Owner().SetActive(true);
}

void UiUtilitySettings::Start() {
    UiUtilityPanel::Start();
    if (auto* text = Version.Get()) text->SetText(Text("Version") + " " + Tarrow::Native::Device().AppVersion);
    // An entry to a screen the game does not have, or to a missing sharing service, would do nothing.
    const std::pair<Engine::Ui::Button*, bool> entries[] = {
        {ChangePlayersNames.Get(), static_cast<bool>(PanelPlayersNames)},
        {Statistics.Get(), static_cast<bool>(PanelStatistics)},
        {Rules.Get(), static_cast<bool>(PanelRules)},
        {Legal.Get(), static_cast<bool>(PanelLeagl)},
        {RemoveAds.Get(), static_cast<bool>(PanelVip)},
        {WeeklyThemes.Get(), WeeklyEventsManager::weeklyChangeController() != nullptr},
        {Share.Get(), SharingProvider::IsEnabled()},
        {MoreGamesButton.Get(), Tarrow::Modules::CrossPromotion::CrossPromo::Instance() != nullptr}};
    // The flag is applied both ways: an entry switched off in the layout comes back when its
    // target exists.
    for (const auto& [button, available] : entries)
        if (button) button->Owner().SetActive(available);
    // The entry may be visible yet not pressable. The wait started in OnEnable turns it on once
    // the mini store panel appears.
    if (auto* button = MoreGamesButton.Get())
        button->SetInteractable(
            Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore::UiMiniStoreIconsPanel::Instance() != nullptr);
}

Engine::Routine UiUtilitySettings::EnableMoreGamesWithMiniStore() {
    using Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore::UiMiniStoreIconsPanel;
    // There is no time limit; the wait ends when the panel exists or when this component is
    // deactivated.
    co_await Engine::Wait::Until([] { return UiMiniStoreIconsPanel::Instance() != nullptr; });
    if (auto* button = MoreGamesButton.Get()) button->SetInteractable(true);
}

void UiUtilitySettings::OnMoreGames() {
    using Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore::UiMiniStoreIconsPanel;
    // Looked up again at the press, since the panel that enabled the button may be gone by then.
    if (auto* store = UiMiniStoreIconsPanel::Instance()) store->Open(this, true);
}

// Every activation: a deactivation ends the waits, which would leave their buttons off for the scene.
void UiUtilitySettings::OnEnable() {
    UiUtilityPanel::OnEnable();
    StartRoutine(StoreReadyWait::Run({RemoveAds, Themes}));
    StartRoutine(EnableMoreGamesWithMiniStore());
}

void UiUtilitySettings::OnDestroy() {
    // The flag is true only after a listener was really added. The listener is removed because the
    // popup outlives this screen; otherwise each new scene would leave one more behind and a
    // single acceptance would be handled several times.
    if (weeklyListened_)
        if (auto* popup = WeeklyEventsManager::weeklyChangeController())
            popup->onWeeklyEventAccepted.RemoveListener(weeklyToken_);
    UiUtilityPanel::OnDestroy();
}

// The scroll position is reset before the base call and so even when the screen is already shown.
// With false the list stays where the player left it.
void UiUtilitySettings::Show(bool resetScrolling) {
    if (resetScrolling)
        if (auto* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
    UiUtilityPanel::Show();
}

void UiUtilitySettings::OnShown() {
    UiUtilityPanel::OnShown();
    // On every showing, not once: the names screen, a plate or the menu may have changed a record since.
    ShowStoredValues();
    RefreshThumbnails();
    if (auto* featured = FeaturedIcon.Get()) featured->RefreshIcon();
    // Added at each showing and kept while another screen of the sheet is on top; it is not tied
    // to this screen's own OnHidden alone.
    AdVisibilityBanManager::AddBan(Tarrow::QVAdType::Banner, _footerBan);
}

void UiUtilitySettings::OnHidden() {
    // Being hidden does not prove that the sheet has closed, so the ban is lifted below only when
    // the switcher is missing or reports that it is not open.
    UiUtilityPanel::OnHidden();
    // However the sheet closes (the close control, Back, the back key), the ban goes with it.
    if (auto* sheet = Switcher.Get(); !sheet || !sheet->IsOpen()) LiftFooterBan();
}

// Without the change notice, so the switch's look is set here too.
void UiUtilitySettings::ShowStoredValues() {
    // Setting a toggle with notification would run its handler, which would save the record again
    // just for displaying it.
    auto show = [](Engine::Ui::Toggle* toggle, bool value) {
        if (!toggle) return;
        toggle->SetIsOnWithoutNotify(value);
        if (auto* look = toggle->GetComponent<UiToolkit::UiToggleAnimation>()) look->SetStateInstant(value);
    };
    // Sound comes from the settings record, so it is shown even when the game record checked next
    // is missing.
    if (const auto* settings = Settings::Instance()) show(Sounds.Get(), settings->IsSound());
    const GameState* state = State();
    if (!state) return;
    show(ShootTheMoon.Get(), state->ShootTheMoon);
    show(JackOfDiamonds.Get(), state->JackOfDiamonds);
    show(ConfirmCardSelection.Get(), state->ConfirmCardSelection);
    show(SlowCardAnimation.Get(), state->SlowCardAnimation);
    if (auto* text = MatchScoreValue.Get()) text->SetText(std::to_string(state->GoalScore));
}

// Each image is refreshed on its own, and a missing configuration passes an empty optional instead
// of an icon. Card backs are looked up by their CardBack field, the other two by Icon.
void UiUtilitySettings::RefreshThumbnails() {
    const auto* data = GameData::Instance();
    if (!data) return;
    if (auto* image = ThemesBackgroundsImg.Get()) {
        const auto* config = data->GetBackgroundConfig();
        ThemeIcons::Show(*image, config ? icons_.Find(config->Icon) : std::nullopt);
    }
    if (auto* thumbnail = ThemesCardBacksImg.Get()) {
        const auto* config = data->GetCardBackConfig();
        thumbnail->Setup(config ? icons_.Find(config->CardBack) : std::nullopt);
    }
    if (auto* image = ThemesCardFacesImg.Get()) {
        const auto* config = data->GetCardFaceConfig();
        ThemeIcons::Show(*image, config ? icons_.Find(config->Icon) : std::nullopt);
    }
}

void UiUtilitySettings::OnClose() {
    if (auto* sheet = Switcher.Get()) sheet->HideAll();
    // Lifted directly as well, so closing does not depend on what IsOpen reports during the hide
    // notifications. The removal may therefore run twice for one closing.
    LiftFooterBan();
}

void UiUtilitySettings::LiftFooterBan() {
    AdVisibilityBanManager::RemoveBan(Tarrow::QVAdType::Banner, _footerBan);
}

void UiUtilitySettings::ShowIndicator() {
    // A screen that shares this indicator takes it down in UiUtilsBody::OnFinishShowing. Sharing
    // opens no screen and has to hide it itself.
    if (auto* indicator = Indicator.Get()) indicator->Show(IndicatorColor);
}

void UiUtilitySettings::OnThemes() {
    ShowIndicator();
    StartRoutine(ShowAfter(FollowUpDelay, PanelThemes.Get()));
}

// The panel travels as a handle and is resolved after the wait, because it may be destroyed in the
// 0.2 seconds between the press and the showing.
Engine::Routine UiUtilitySettings::ShowAfter(double seconds, Engine::Handle<UiUtilityPanel> panel) {
    co_await Engine::Wait::Seconds(seconds);
    if (auto* screen = panel.Get()) screen->Show();
}

// Uses a routine of its own, since ShowAfter calls Show without arguments and the VIP screen is
// given one.
void UiUtilitySettings::OnStore() {
    ShowIndicator();
    StartRoutine(ShowVipAfter(FollowUpDelay));
}

// From here the VIP screen leads nowhere: an end-of-round hide action must not run on its hiding.
Engine::Routine UiUtilitySettings::ShowVipAfter(double seconds) {
    co_await Engine::Wait::Seconds(seconds);
    if (auto* screen = PanelVip.Get()) screen->Show(nullptr);
}

// The sheet is closed before the popup is checked, so it closes even when there is no popup to
// open. Start hides this entry without a popup; the error covers one that has disappeared since.
void UiUtilitySettings::OnWeeklyThemes() {
    OnClose();
    auto* popup = WeeklyEventsManager::weeklyChangeController();
    auto* tasks = GameTasks::Instance();
    if (!popup) {
        Tarrow::Debug::LogError("UiUtilitySettings: no weekly popup to show");
        return;
    }
    ListenToWeeklyPopup();
    // The popup needs its own pause, since the one held by this screen is given back in OnHidden.
    if (tasks) tasks->Pause();
    // Both the closing listener and the failure branch below can resume the queue. They share this
    // flag, so the pause taken here is returned once, whichever comes first.
    auto resumed = std::make_shared<bool>(false);
    // The listener has to remove itself, but its number is known only after AddListener returns.
    // The shared value starts at -1 and is filled in by then.
    auto token = std::make_shared<int>(-1);
    const auto resume = [resumed] {
        if (*resumed) return;
        *resumed = true;
        if (auto* queue = GameTasks::Instance()) queue->Resume();
    };
    // The callback keeps a handle instead of the raw pointer, so it can tell whether the popup
    // still exists.
    Engine::Handle<WeeklyChangePopup> held(popup);
    *token = popup->onClosed.AddListener([resume, token, held] {
        resume();
        if (auto* weekly = held.Get()) weekly->onClosed.RemoveListener(*token);
    });
    std::vector<std::string> images;
    // Stays empty when no card face configuration is found, and the popup is set up with that.
    std::string face;
    if (auto* data = GameData::Instance()) {
        images = data->Config.Items.GetEventSprites();
        if (const auto* config = data->GetCardFaceConfig()) face = config->Icon;
    }
    // A popup that cannot show would leave the table paused for good.
    if (!popup->TrySetupView(images, face)) {
        // The closing callback will not be needed after a failed setup: it is taken off first,
        // then the queue goes on.
        popup->onClosed.RemoveListener(*token);
        resume();
    }
}

// Once per screen: the popup lives for the whole process, the screen for the scene.
void UiUtilitySettings::ListenToWeeklyPopup() {
    if (weeklyListened_) return;
    auto* popup = WeeklyEventsManager::weeklyChangeController();
    if (!popup) return;
    weeklyListened_ = true;
    // The callback captures nothing and calls a static method, so it never touches a destroyed
    // screen. The token is kept for OnDestroy.
    weeklyToken_ = popup->onWeeklyEventAccepted.AddListener([](ThumbnailData accepted) {
        OnWeeklyEventAccepted(accepted);
    });
}

// The popup reports an image, while the record stores an item id, so the id is found by comparing
// image names. The first match wins, and without a match the chosen card back stays as it was.
void UiUtilitySettings::OnWeeklyEventAccepted(const ThumbnailData& accepted) {
    auto* data = GameData::Instance();
    if (!data) return;
    const auto& backs = data->Config.Items.EventCardBacks;
    for (const auto& back : backs)
        if (back.CardBack == accepted.ThumbnailSprite) {
            data->SetCardBackItem(back.ItemId);
            return;
        }
    Tarrow::Debug::LogError("UiUtilitySettings: no event card back with the image " + accepted.ThumbnailSprite);
}

void UiUtilitySettings::OnRules() {
    ShowIndicator();
    StartRoutine(RulesAtEndOfFrame());
}

Engine::Routine UiUtilitySettings::RulesAtEndOfFrame() {
    // Waits only for the end of the current frame, not for FollowUpDelay as the themes and VIP
    // entries do.
    co_await Engine::Wait::EndOfFrame();
    if (auto* screen = PanelRules.Get()) screen->Show();
}

void UiUtilitySettings::OnShare() {
    ShowIndicator();
    StartRoutine(ShareAfterDelay());
}

Engine::Routine UiUtilitySettings::ShareAfterDelay() {
    co_await Engine::Wait::Seconds(FollowUpDelay);
    // Hidden before the sharing call and outside its check, so the indicator goes away even when
    // there is no sharing service.
    if (auto* indicator = Indicator.Get()) indicator->Hide();
    if (auto* sharing = SharingProvider::Instance()) sharing->Share();
}

void UiUtilitySettings::OnContactUs() {
    if (auto* utils = QVLibWrapperUtils::Instance())
        utils->ContactCompany();
    else
        Tarrow::Debug::LogError("UiUtilitySettings: no contact utility in the scene");
}

void UiUtilitySettings::OnSounds(bool value) {
    if (auto* settings = Settings::Instance()) settings->SetIsSound(value);
    // Sound has its own record and its own save; GameData::SaveNow is for the switches kept in the
    // game state.
    Settings::SaveNow();
}

void UiUtilitySettings::OnShootTheMoon(bool value) {
    GameState* state = State();
    if (!state) return;
    // Compared before the assignment, because afterwards the values would be equal and the notice
    // would never show. With false stored, a change to true shows it; a repeated true only saves.
    if (value != state->ShootTheMoon) ShowNextGameNotice();
    state->ShootTheMoon = value;
    GameData::SaveNow();
}

void UiUtilitySettings::OnJackOfDiamonds(bool value) {
    GameState* state = State();
    if (!state) return;
    if (value != state->JackOfDiamonds) ShowNextGameNotice();
    state->JackOfDiamonds = value;
    GameData::SaveNow();
}

void UiUtilitySettings::OnConfirmCardSelection(bool value) {
    // No notice for this switch, as it is not one of the rules that wait for the next game.
    if (GameState* state = State()) state->ConfirmCardSelection = value;
    GameData::SaveNow();
}

void UiUtilitySettings::OnSlowCardAnimation(bool value) {
    GameState* state = State();
    if (!state) return;
    state->SlowCardAnimation = value;
    // The animation code has a flag of its own, which must follow the record for the change to act
    // in the current game.
    GameAnim::IsSlowMode = state->SlowCardAnimation;
    GameData::SaveNow();
}

void UiUtilitySettings::OnMatchScore() {
    auto* data = GameData::Instance();
    if (!data || !data->State) return;
    // The label is read back after this call, so it shows the new goal. Each press changes the
    // score, so the notice below needs no comparison, unlike the rule switches.
    data->SwitchGoalScore();
    if (auto* text = MatchScoreValue.Get()) text->SetText(std::to_string(data->State->GoalScore));
    GameData::SaveNow();
    ShowNextGameNotice();
}

void UiUtilitySettings::ShowNextGameNotice() {
    if (auto* popup = PopupNextGameChange.Get()) popup->Show();
}

void UiUtilitySettings::OnVersionClick() {
    // The opener counts the taps; without a menu there is nothing to open.
    if (auto* menu = Tarrow::DebugMenu::DebugMenuSystem::Instance()) menu->OpenMenuWithProductionSecurity();
}

}  // namespace Hearts
