#pragma once
// One source of the current UTC time: a web request and the reading of its answer. A request that gets
// no answer within its deadline counts as failed, so a hung transfer never holds the caller.
#include <memory>
#include <string>

#include "Tarrow/Time/DateTime.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Platform {
class IHttpClient;
}

namespace Tarrow::Modules::OnlineTime {

class OnlineTimeService {
public:
    static constexpr double kRequestDeadlineSeconds = 20;

    virtual ~OnlineTimeService() = default;

    DateTime NowUtc() const { return nowUtc_; }
    bool IsAvailable() const { return isAvailable_; }
    const std::string& RetrievingError() const { return retrievingError_; }
    bool HadRetrievingError() const { return !retrievingError_.empty(); }

    virtual std::string Url() const = 0;
    // Sets NowUtc from the answer's text; throws when the text holds no time.
    virtual void ParseResponse(const std::string& response) = 0;

    // One request through `client` (none: a failed request); ends once the answer was handled, never
    // with an error. Runs on the main thread; `client` outlives it.
    Engine::Routine DownloadAsync(Platform::IHttpClient* client);

protected:
    DateTime nowUtc_;

private:
    bool isAvailable_ = false;
    std::string retrievingError_;
};

}  // namespace Tarrow::Modules::OnlineTime
