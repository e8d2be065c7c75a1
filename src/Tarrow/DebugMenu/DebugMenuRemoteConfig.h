#pragma once
// The debug-device gate: is this a tester's device? Yes on a development build, with the tester
// companion app installed, or when this installation's Firebase token is on the remote allow-list
// ("DebugMenuConfig"); the user's stored switch "DEBUG_DISABLED" = 1 overrules all three. The two
// switches are read once, at creation; the answer is computed afresh at every call.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Tarrow/Events/Delegate.h"
#include "Tarrow/Logging/IDebugDeviceGate.h"
#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::DebugMenu {

class DebugMenuRemoteConfig : public IDebugDeviceGate,
                              public std::enable_shared_from_this<DebugMenuRemoteConfig> {
public:
    static constexpr std::string_view kFullTypeName = "Tarrow.DebugMenu.DebugMenuRemoteConfig";
    static constexpr std::string_view DebugMenuConfigKey = "DebugMenuConfig";
    static constexpr std::string_view DebugDisabledPrefsKey = "DEBUG_DISABLED";

    // The record of "DebugMenuConfig".
    struct Data {
        std::optional<std::vector<std::string>> EnabledDebugDeviceTokenIDs;
        bool IsValidData() const { return EnabledDebugDeviceTokenIDs.has_value(); }
    };

    // The one gate (ServiceLocator<DebugMenuRemoteConfig>); none before the start-up hook has made it.
    static const std::shared_ptr<DebugMenuRemoteConfig>& Instance();
    // The start-up hook (code loaded, before any scene): makes the gate, stores it in Instance and in
    // ServiceLocator<IDebugDeviceGate>. Tests call it again to start afresh.
    static void Initialize();
    static void Initialize(bool developmentBuild);

    explicit DebugMenuRemoteConfig(bool developmentBuild);

    bool IsLocalDebugDevice() const override;
    static bool IsDebugAppInstalled();
    // Writes the user's switch "DEBUG_DISABLED" (1 off, 0 on) and flushes the store at once, so a kill
    // right after keeps it; read again only at the next start.
    static void StoreDebugDisabled(bool disabled);

    // Reads the allow-list from the remote configuration (when the module exists) and, when the list is
    // there, logs this device's status once its token is known. A malformed value raises to the caller
    // and keeps the previous list.
    void UpdateConfigs();

    const std::optional<Data>& CurrentData() const { return data_; }

private:
    bool IsTokenPresentInRemoteConfig() const;
    static bool IsValidToken();
    static std::string GetTokenId();
    void OnFirebaseTokenIdReady() const;
    // The last creation step: follow the remote configuration when it already exists.
    void FollowRemoteConfig();
    // Runs the member on this gate while it lives.
    template <class Member>
    Delegate<void()> Bound(std::string name, Member member) {
        return Delegate<void()>(this, std::move(name), [weak = weak_from_this(), member] {
            if (auto gate = weak.lock()) ((*gate).*member)();
        });
    }

    bool isDebugByBuildSettings_;
    bool isDebugDisabledByUser_;
    std::optional<Data> data_ = Data{};
};

}  // namespace Tarrow::DebugMenu

template <>
struct Tarrow::JsonContract<Tarrow::DebugMenu::DebugMenuRemoteConfig::Data> {
    static constexpr auto Members() {
        return std::make_tuple(
            JsonField("EnabledDebugDeviceTokenIDs",
                      &DebugMenu::DebugMenuRemoteConfig::Data::EnabledDebugDeviceTokenIDs));
    }
};
