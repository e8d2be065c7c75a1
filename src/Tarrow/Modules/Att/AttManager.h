#pragma once
// Decides once per launch whether the system's app-tracking prompt must be shown before ads start,
// shows it through the platform's provider when it must, and publishes the outcome. On Android no
// provider shows the prompt, so the decision is Disabled and made inside Initialize; the inputs for the
// next launch are followed and cached all the same. OnAttStatusChanged is raised once, with the final
// status, just before Status becomes Ready: a listener that comes later reads Status and CurrentAttStatus.

#include <memory>
#include <optional>
#include <string>

#include "Tarrow/Configuration/AppDeclination.h"
#include "Tarrow/Events/Event.h"
#include "Tarrow/Events/IEventManager.h"
#include "Tarrow/Framework/Module.h"
#include "Tarrow/Modules/Att/AttManagerDependencyHandler.h"
#include "Tarrow/Modules/Att/AttProviderFactory.h"
#include "Tarrow/Modules/Att/AttStatus.h"
#include "Tarrow/Modules/Att/IAttProvider.h"

namespace Tarrow::Modules::Att {

class AttManager : public Module<AttManager> {
    ENGINE_TYPE_NAME("Tarrow.Modules.Att.AttManager")
public:
    using Data = AttManagerDependencyHandler::Data;

    // Raised right after the provider was asked to show the prompt.
    Event<> OnAttShown;
    // Raised once per launch with the final status.
    Event<AttStatus> OnAttStatusChanged;

    bool UseInternalStatus() const override { return true; }

    void Initialize(RemoteConfigSystem::IRemoteConfigSystem* remoteConfig, IEventManager& eventManager,
                    const AppDeclination& declination, VipStatus::IVipStatus* vipStatus, Inventory::IInventory* inventory,
                    std::unique_ptr<IAttProvider> provider = AttProviderFactory::CreateIAttProvider());

    AttStatus CurrentAttStatus() const { return currentAttStatus_; }
    // The provider's version; none without a provider.
    std::optional<std::string> ProviderVersion() const;
    // The provider handles the prompt, tracking is not yet allowed, and the user is new or existing users
    // may be asked.
    bool EvaluateAttNeed(const Data& data) const;

    // For the debug page.
    bool IsNewUser() const { return _isNewUser; }
    const IAttProvider* Provider() const { return _attProvider.get(); }
    const AttManagerDependencyHandler& DependencyHandler() const { return dependencyHandler_; }

protected:
    void OnDestroy() override;

private:
    void ShowPopup(const Data& data);
    void OnAttPopupClosed(bool accepted);
    void NotifyInitFinished(AttStatus status);

    std::unique_ptr<IAttProvider> _attProvider;
    bool _isNewUser = false;
    AttStatus currentAttStatus_ = AttStatus::Disabled;
    bool decided_ = false;
    AttManagerDependencyHandler dependencyHandler_;
    IEventManager* eventManager_ = nullptr;
};

}  // namespace Tarrow::Modules::Att
