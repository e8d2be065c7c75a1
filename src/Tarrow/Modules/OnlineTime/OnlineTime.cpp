#include "Tarrow/Modules/OnlineTime/OnlineTime.h"

#include <algorithm>

#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/OnlineTime/WorldTimeApiService.h"
#include "Tarrow/Native/Native.h"
#include "engine/Routine.h"
#include "engine/Wait.h"
#include "platform/IHttpClient.h"

namespace Tarrow::Modules::OnlineTime {

DateTime OnlineTime::NowUtc() const {
    // In ticks: the elapsed device time added exactly, also to the zero stamps before the first answer.
    return DateTime(_originTime.Ticks() + (DateTime::UtcNow().Ticks() - _localTime.Ticks()), DateTimeKind::Utc);
}

void OnlineTime::Start() {
    services_.clear();
    const TarrowConfig* config = TarrowConfig::Instance();
    const std::string host = config ? config->WorldTimeHost : TarrowConfig::kDefaultWorldTimeHost;
    // No host: no service, nothing is asked and the device clock serves.
    if (!host.empty()) services_.push_back(std::make_shared<WorldTimeApiService>(host));
    FetchTime();
}

void OnlineTime::OnApplicationFocus(bool focused) {
    if (focused) FetchTime();
}

void OnlineTime::FetchTime() {
    if (services_.empty() || _isFetching) return;
    StartRoutine(FetchUntilSuccessAsync());
}

Engine::Routine OnlineTime::FetchUntilSuccessAsync() {
    _isFetching = true;
    double pause = kFirstRetryPauseSeconds;
    while (true) {
        _fetchedCount = 0;
        _fetchUpdateOpen = true;
        roundAsked_ = false;
        const ServiceList round = services_;
        for (const auto& service : round) StartRoutine(FetchFromServiceAsync(service));
        co_await Engine::Wait::Until([this, count = round.size()] { return _fetchedCount >= count; });
        // Once answered in this run a fetch ends after one round; an earlier answer stays in force.
        if (isAvailable_) break;
        if (roundAsked_) {
            co_await Engine::Wait::SecondsUnscaled(pause);
            pause = std::min(pause * 2, kLongestRetryPauseSeconds);
        } else {
            co_await Engine::Wait::NextFrame();
        }
    }
    _isFetching = false;
}

Engine::Routine OnlineTime::FetchFromServiceAsync(std::shared_ptr<OnlineTimeService> service) {
    if (Native::IsNetworkAvailable()) {
        roundAsked_ = true;
        co_await Engine::Wait::For(
            StartRoutine(service->DownloadAsync(ServiceLocator<Platform::IHttpClient>::Instance().get())));
        if (service->IsAvailable() && _fetchUpdateOpen) {
            isAvailable_ = true;
            _originTime = service->NowUtc();
            _localTime = DateTime::UtcNow();
            _fetchUpdateOpen = false;
        }
    }
    ++_fetchedCount;
}

}  // namespace Tarrow::Modules::OnlineTime
