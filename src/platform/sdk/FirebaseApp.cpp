/*
 * Answers the dependency check from a status that can be set, and records the other SDK calls
 * without acting on them.
 */
#include "FirebaseApp.h"

namespace Platform::Sdk {

FirebaseApp::FirebaseApp() : SdkStandIn("firebase_app") {}

FirebaseApp& FirebaseApp::Instance() {
    static FirebaseApp app;
    return app;
}

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    RecordCall("CheckAndFixDependenciesAsync", {});
    // Read now and carried in the closure, so a SetDependencyStatus made before the answer runs
    // affects only later checks.
    DependencyStatus status = status_;
    Answer("CheckAndFixDependenciesAsync", [done = std::move(done), status](bool succeeded) {
        // A failed answer overrides the set status, even Available.
        if (done) done(succeeded ? status : DependencyStatus::UnavailableOther);
    });
}

void FirebaseApp::SetLogLevel(FirebaseLogLevel level) {
    RecordCall("SetLogLevel", {std::int64_t{static_cast<std::int32_t>(level)}});
}

void FirebaseApp::Dispose() {
    RecordCall("Dispose", {});
}

void FirebaseApp::SetDependencyStatus(DependencyStatus status) {
    status_ = status;
}

void FirebaseApp::Reset() {
    ResetScripts();
    status_ = DependencyStatus::Available;
}

}  // namespace Platform::Sdk
