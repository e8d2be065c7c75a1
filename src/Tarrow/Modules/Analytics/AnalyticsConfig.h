#pragma once
// Which analytics backends the facade creates and which of them send. A created backend whose use switch
// is off takes every call and does nothing.

namespace Tarrow::AnalyticsSystem {

struct AnalyticsConfig {
    bool InitializeFacebookProvider = true;
    bool UseFacebookProvider = true;
    bool InitializeFirebaseProvider = true;
    bool UseFirebaseProvider = true;
};

}  // namespace Tarrow::AnalyticsSystem
