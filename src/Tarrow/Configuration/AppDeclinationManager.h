#pragma once
// The scene component through which every reader reaches the app declination.

#include <string>

#include "Tarrow/Configuration/AppDeclinationAndroid.h"
#include "Tarrow/Configuration/AppDeclinationIOS.h"
#include "Tarrow/Framework/SingletonComponent.h"
#include "engine/TypeName.h"

namespace Tarrow {

class AppDeclinationManager : public SingletonComponent<AppDeclinationManager> {
    ENGINE_TYPE_NAME("Tarrow.AppDeclinationManager")
public:
    static constexpr const char* kAndroidFile = "AppDeclinationAndroid.json";
    static constexpr const char* kIosFile = "AppDeclinationIOS.json";

    std::string CompanyName = "Default";
    AppDeclinationIOS IOS;
    AppDeclinationAndroid Android;

    const AppDeclinationAndroid& GetDeclinationForCurrentPlatform() const { return Android; }

    // Both records from `configFolder`; a missing or malformed file leaves its record at the defaults.
    void LoadRecords(const std::string& configFolder);
};

}  // namespace Tarrow
