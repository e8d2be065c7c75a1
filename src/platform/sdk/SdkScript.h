#pragma once
// What a test asks of one stand-in method: fail, and when an asynchronous answer is delivered.

#include <string>

namespace Platform::Sdk {

enum class SdkDelivery {
    Now,    // posted to the continuation queue at once (runs in the next drain)
    Held,   // kept until the test releases it: an answer that comes late
    Never,  // dropped: an answer that never comes
};

struct SdkScript {
    bool Throw = false;       // the call itself throws SdkException with FailureMessage
    bool FailAnswer = false;  // the asynchronous answer reports failure
    std::string FailureMessage = "scripted failure";
    SdkDelivery Delivery = SdkDelivery::Now;
};

}  // namespace Platform::Sdk
