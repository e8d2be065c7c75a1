#pragma once
// Asynchronous HTTP GET. The transfer runs off the main thread; its result comes back to the main
// thread through MainThreadQueue, once per request, so callers touch their state only there.

#include <functional>
#include <string>

#include "HttpResult.h"

namespace Platform {

class IHttpClient {
public:
    using Completion = std::function<void(const HttpResult&)>;

    virtual ~IHttpClient() = default;

    // `done` runs in a later drain of the main-thread queue. Requests still running when the client is
    // destroyed are dropped without a call.
    virtual void Get(const std::string& url, Completion done) = 0;
};

}  // namespace Platform
