/*
 * Initialize drives the decision in one pass: it subscribes to the game's events, starts the
 * dependency handler, takes over the provider and hands the cached inputs to ShowPopup. That
 * either settles on Disabled at once or shows the prompt and waits for the provider's answer. Both
 * ways end in NotifyInitFinished, which decided_ lets through a single time.
 */
#include "Tarrow/Modules/Att/AttManager.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"

namespace Tarrow::Modules::Att {

namespace {

// Subscribing and unsubscribing must use the same name with the same owner: the unsubscribe calls
// pass empty callbacks, so the callback cannot identify the listener.
constexpr const char* kRoundComplete = "AttManager.NotifyRoundComplete";
constexpr const char* kGameEnd = "AttManager.NotifyGameEnd";
constexpr const char* kPopupClosed = "AttManager.OnAttPopupClosed";

// A listener's exception is logged instead of reaching NotifyInitFinished, where it would skip the
// step to Ready.
template <class... Args>
void RaiseGuarded(const Event<Args...>& event, const char* name, Args... args) {
    event.RaiseEach(
        [name](const auto& listener, const std::exception_ptr& error) {
            Debug::LogError(std::string("ATT: a listener of ") + name + " (" + listener.Name() +
                            ") failed: " + ExceptionText::Full(error));
        },
        args...);
}

}  // namespace

void AttManager::Initialize(RemoteConfigSystem::IRemoteConfigSystem* remoteConfig, IEventManager& eventManager,
                            const AppDeclination& declination, VipStatus::IVipStatus* vipStatus,
                            Inventory::IInventory* inventory, std::unique_ptr<IAttProvider> provider) {
    // A second call changes nothing, and the provider passed with it is destroyed on return.
    if (!CanStartInitializeProcess()) {
        Debug::LogWarning("ATT: initialised already");
        return;
    }
    SetStatus(ModuleStatus::Initializing);
    // The custom-events module starts after this one, so on the very first launch nothing is stored yet.
    _isNewUser = !CustomEvents::CustomEventLib::HasCustomEventsData();

    eventManager_ = &eventManager;
    eventManager.SubscribeGameRoundFinished({this, kRoundComplete, [this] {
                                                 if (_attProvider) _attProvider->NotifyRoundComplete();
                                             }});
    eventManager.SubscribeGameEnded({this, kGameEnd, [this] {
                                         if (_attProvider) _attProvider->NotifyGameEnd();
                                     }});

    dependencyHandler_.Start(*this, remoteConfig, declination, vipStatus, inventory);

    _attProvider = std::move(provider);
    if (!_attProvider) {
        Debug::LogError("ATT: no provider; the prompt is not shown");
        NotifyInitFinished(AttStatus::Disabled);
        return;
    }
    // Read after Start, which may already have stored fresh inputs. An existing user without a
    // record gets three false values and so no prompt; a new user gets them too but qualifies
    // through _isNewUser.
    const Data data = _isNewUser ? Data{} : AttManagerDependencyHandler::CachedData().value_or(Data{});
    _attProvider->Initialize(_isNewUser, data.RemoteConfigValue);
    ShowPopup(data);
}

std::optional<std::string> AttManager::ProviderVersion() const {
    if (!_attProvider) return std::nullopt;
    return _attProvider->Version();
}

bool AttManager::EvaluateAttNeed(const Data& data) const {
    return _attProvider && _attProvider->DoesHandleAtt() && !_attProvider->IsAttAccepted() &&
           (_isNewUser || data.RemoteConfigValue);
}

void AttManager::ShowPopup(const Data& data) {
    // No ads only informs the provider; EvaluateAttNeed does not look at these two values.
    if (data.InventoryValue || data.VipValue) _attProvider->SetAdsAreDisabled();
    if (!EvaluateAttNeed(data)) {
        NotifyInitFinished(AttStatus::Disabled);
        return;
    }
    // Subscribed before showing, so an answer raised inside ShowAttPopup is still received;
    // OnAttStatusChanged then comes before OnAttShown.
    _attProvider->OnAttPopupClosed().Subscribe({this, kPopupClosed, [this](bool accepted) { OnAttPopupClosed(accepted); }});
    _attProvider->ShowAttPopup();
    RaiseGuarded(OnAttShown, "OnAttShown");
}

void AttManager::OnAttPopupClosed(bool accepted) {
    _attProvider->OnAttPopupClosed().Unsubscribe({this, kPopupClosed, [](bool) {}});
    NotifyInitFinished(accepted ? AttStatus::Accepted : AttStatus::Declined);
}

void AttManager::NotifyInitFinished(AttStatus status) {
    // A provider answering twice does not make a second decision.
    if (decided_) return;
    decided_ = true;
    // Stored before the event, so a listener asking CurrentAttStatus gets the final value.
    currentAttStatus_ = status;
    RaiseGuarded(OnAttStatusChanged, "OnAttStatusChanged", status);
    SetStatus(ModuleStatus::Ready);
}

void AttManager::OnDestroy() {
    // Null means Initialize never got as far as subscribing.
    if (!eventManager_) return;
    eventManager_->UnsubscribeGameRoundFinished({this, kRoundComplete, [] {}});
    eventManager_->UnsubscribeGameEnded({this, kGameEnd, [] {}});
}

}  // namespace Tarrow::Modules::Att
