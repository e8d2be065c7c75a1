#pragma once
// Desktop stand-in for Firebase Installations (SDK name "firebase_installations"). The token is made
// once per install and kept in <data folder>/firebase-installations-token, so it is stable across runs.
// Tests can make the answer empty, fail (script FailAnswer) or come late (script Held).

#include <functional>
#include <mutex>
#include <string>

#include "platform/sdk/SdkStandIn.h"

namespace Platform::Sdk {

class FirebaseInstallations : public SdkStandIn {
public:
    static constexpr const char* kTokenFileName = "firebase-installations-token";

    static FirebaseInstallations& Instance();

    // Empty keeps the token in memory only.
    void SetDataFolder(std::string dataFolder);

    // The answer runs on the main thread: succeeded false means the request faulted.
    void GetTokenAsync(bool forceRefresh, std::function<void(bool succeeded, std::string token)> done);

    // For tests.
    void SetAnswerEmptyToken(bool empty);
    void Reset();

private:
    FirebaseInstallations();
    std::string Token();

    std::mutex mutex_;
    std::string dataFolder_;
    std::string token_;
    bool answerEmpty_ = false;
};

}  // namespace Platform::Sdk
