#pragma once
// ADAPTER, until the app configuration records land: the fields of the Android app configuration that
// the platform facade, the consent screens and the status bar read. The app (or a test) puts one in
// ServiceLocator<AndroidAppDeclination>; an empty slot is a missing app configuration.

#include <optional>
#include <stdexcept>
#include <string>

#include "Tarrow/Framework/ServiceLocator.h"

namespace Tarrow {

struct AndroidAppDeclination {
    std::optional<std::string> CompanyName;
    std::optional<std::string> ContactUsEmail;
    std::optional<std::string> UserAgreementLink;
    std::optional<std::string> PrivacyAndPolicyLink;
    bool ShowStatusBar = false;

    // Raises std::runtime_error when there is none.
    static const AndroidAppDeclination& Current() {
        const auto& configuration = ServiceLocator<AndroidAppDeclination>::Instance();
        if (!configuration)
            throw std::runtime_error("AppDeclinationManager has no Android app configuration");
        return *configuration;
    }
};

}  // namespace Tarrow
