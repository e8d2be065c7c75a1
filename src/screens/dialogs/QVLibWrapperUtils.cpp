/*
 * Opens the legal links and the contact mail with values taken from the app declination at the
 * moment of the click. The links only log when there is no declination, while the contact path
 * also shows a popup when it fails.
 */
#include "screens/dialogs/QVLibWrapperUtils.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Native/Native.h"

namespace Hearts {

namespace {

// Null when there is no manager instance; each caller has to check.
const Tarrow::AppDeclinationAndroid* Declination() {
    const auto* manager = Tarrow::AppDeclinationManager::Instance();
    return manager ? &manager->Android : nullptr;
}

std::string WithVersion(std::string format, const std::string& version) {
    // The search resumes after the inserted text, so a version containing the placeholder cannot
    // loop forever. "App {0}" with "1.2" is replaced at 4, gives "App 1.2" and searches on from 7.
    for (auto at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + version.size()))
        format.replace(at, 3, version);
    return format;
}

}  // namespace

void QVLibWrapperUtils::OpenPrivacyAndPolicyLink() {
    if (const auto* android = Declination())
        Tarrow::Native::OpenUrl(android->PrivacyAndPolicyLink, "");
    else
        Tarrow::Debug::LogError("QVLibWrapperUtils: no app declination to read the link from");
}

void QVLibWrapperUtils::OpenUserAgreementLink() {
    if (const auto* android = Declination())
        Tarrow::Native::OpenUrl(android->UserAgreementLink, "");
    else
        Tarrow::Debug::LogError("QVLibWrapperUtils: no app declination to read the link from");
}

void QVLibWrapperUtils::ContactCompany() {
    try {
        const auto* android = Declination();
        // Thrown so that a missing declination shares the logging and the notice with other
        // exceptions.
        if (!android) throw std::runtime_error("no app declination");
        const std::string subject = WithVersion(android->ContactUsSubject, Tarrow::Native::Device().AppVersion);
        // A false result is not logged but still falls through to the notice.
        if (Tarrow::Native::OpenNativeEmailComposer(android->ContactUsEmail, subject, "")) return;
    } catch (const std::exception& error) {
        Tarrow::Debug::LogError(std::string(ContactErrorPrefix) + error.what());
    }
    ShowContactFailure();
}

void QVLibWrapperUtils::ShowContactFailure() {
    if (auto* popup = PopupContactUsFail.Get()) popup->Show();
}

}  // namespace Hearts
