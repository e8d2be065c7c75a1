/*
 * Turns bus events into Facebook app events and hands them to the FacebookManager. Initialize
 * stores the switches and starts the manager; SendEvent converts the parameters through ValueOf. A
 * bad parameter is reported as a non-fatal error and the event still goes out.
 */
#include "FacebookProvider.h"

#include <stdexcept>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/Facebook/FacebookManager.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "platform/sdk/Crashlytics.h"

namespace Tarrow::AnalyticsSystem {

using Modules::Facebook::FacebookManager;

namespace {

// The exception is built only for its type name and text and is not thrown. A failing crash
// reporter is logged, so it does not stop the event being sent.
void ReportNonFatal(const std::string& message) {
    try {
        const std::runtime_error error(message);
        Platform::Sdk::Crashlytics::Instance().LogException(ExceptionText::TypeName(error), error.what());
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Crash reporter call failed: ") + e.what());
    }
}

// The first value set wins, in the order double, long, string. With none set, the placeholder text
// is sent under the parameter's name.
FacebookManager::Value ValueOf(const Parameter& parameter) {
    if (parameter.DoubleValue) return *parameter.DoubleValue;
    if (parameter.LongValue) return *parameter.LongValue;
    if (parameter.StringValue) return *parameter.StringValue;
    ReportNonFatal(TextFormat::Format("FacebookProvider: Can't convert parameter {0}", parameter.Id) +
                   "No additional info Analytics.FacebookProvider.ConvertToPair");
    return std::string("PARCE_FAIL");
}

}  // namespace

FacebookProvider::FacebookProvider(FacebookManager* facebook) : facebook_(facebook) {}

void FacebookProvider::Initialize(const std::string&, const AnalyticsConfig& config) {
    config_ = config;
    if (FacebookManager* facebook = facebook_.Get()) facebook->Initialize();
}

void FacebookProvider::SendEvent(const std::string&, const std::string& eventName,
                                 const std::vector<Parameter>& parameters) {
    if (!config_.UseFacebookProvider) return;
    // Looked up on each call, because the handle may have no manager to give.
    FacebookManager* facebook = facebook_.Get();
    if (!facebook) return;
    if (parameters.empty()) {
        facebook->LogAppEvent(eventName);
    } else {
        FacebookManager::ParameterMap map;
        for (const auto& parameter : parameters) {
            // The first value of a repeated name is kept: "level" 1 followed by "level" 2 sends 1
            // and reports the second.
            if (map.contains(parameter.Id)) {
                ReportNonFatal(TextFormat::Format("FacebookProvider: Already contains parameter {0}", parameter.Id) +
                               "No additional info, Analytics.FacebookProvider.SendEvent");
                continue;
            }
            map.emplace(parameter.Id, ValueOf(parameter));
        }
        facebook->LogAppEvent(eventName, std::move(map));
    }
    // Counts events handed to the manager, so those dropped by the switch or a missing manager are
    // left out.
    ++eventsSentCount_;
}

ModuleStatus FacebookProvider::Status() const {
    const FacebookManager* facebook = facebook_.Get();
    // A missing manager reads as Error, which makes Manager::Finish list this backend as not
    // initialized.
    return facebook ? facebook->Status() : ModuleStatus::Error;
}

}  // namespace Tarrow::AnalyticsSystem
