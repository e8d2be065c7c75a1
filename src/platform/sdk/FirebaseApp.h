#pragma once
// Desktop stand-in for the Firebase App (SDK name "firebase_app"): the dependency check answers the
// status a test sets (Available by default) through the continuation queue; log level and dispose are
// recorded.

#include <atomic>
#include <functional>

#include "platform/sdk/FirebaseTypes.h"
#include "platform/sdk/SdkStandIn.h"

namespace Platform::Sdk {

class FirebaseApp : public SdkStandIn {
public:
    static FirebaseApp& Instance();

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    void SetLogLevel(FirebaseLogLevel level);
    void Dispose();

    // For tests: what the next dependency checks answer, and back to the defaults.
    void SetDependencyStatus(DependencyStatus status);
    void Reset();

private:
    FirebaseApp();

    std::atomic<DependencyStatus> status_{DependencyStatus::Available};
};

}  // namespace Platform::Sdk
