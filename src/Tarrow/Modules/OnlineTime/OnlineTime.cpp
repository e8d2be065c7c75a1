#include "Tarrow/Modules/OnlineTime/OnlineTime.h"

#include <algorithm>

#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/OnlineTime/WorldTimeApiService.h"
#include "Tarrow/Native/Native.h"
#include "engine/Routine.h"
#include "engine/Wait.h"
#include "platform/IHttpClient.h"

namespace Tarrow::Modules::OnlineTime {

namespace {

// No answer before this can be true on a device running this build.
const DateTime& Earliest() {
    static const DateTime earliest = DateTime::FromCivil(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    return earliest;
}

}  // namespace

DateTime OnlineTime::NowUtc() const {
    // In ticks: the elapsed device time added exactly, also to the zero stamps before the first answer.
    const DateTime now(_originTime.Ticks() + (DateTime::UtcNow().Ticks() - _localTime.Ticks()), DateTimeKind::Utc);
    // A device clock set back must not turn the time used back either.
    if (isAvailable_ && floor_ < now) floor_ = now;
    return isAvailable_ && now < floor_ ? floor_ : now;
}

// One behind the floor is taken: the time handed out stays at the floor until it catches up, where
// refusing it would leave the device clock in charge.
std::string OnlineTime::Refusal(const DateTime& answer) const {
    if (answer < Earliest()) return "it is before " + Earliest().ToIsoString();
    if (accepted_) {
        const double elapsed = GetWorld().GetTime().UnscaledTime() - acceptedAt_;
        if (answer.SecondsSince(acceptedAnswer_) > elapsed + kToleranceSeconds)
            return "it runs " + std::to_string(static_cast<long long>(answer.SecondsSince(acceptedAnswer_))) +
                   " s ahead of the last answer, " + std::to_string(static_cast<long long>(elapsed)) +
                   " s of monotonic time later";
    }
    return {};
}

void OnlineTime::Accept(const DateTime& answer) {
    isAvailable_ = true;
    _originTime = answer;
    _localTime = DateTime::UtcNow();
    accepted_ = true;
    acceptedAnswer_ = answer;
    acceptedAt_ = GetWorld().GetTime().UnscaledTime();
    if (floor_ < answer) floor_ = answer;
    SaveFloor();
}

void OnlineTime::SaveFloor() const {
    if (floor_.Ticks() > 0) DataCacheLite::SaveString(FloorKey, std::to_string(floor_.Ticks()));
}

void OnlineTime::Start() {
    try {
        const std::string stored = DataCacheLite::LoadString(FloorKey);
        if (!stored.empty()) {
            std::size_t used = 0;
            const long long ticks = std::stoll(stored, &used);
            if (used != stored.size() || ticks < 0 || ticks > DateTime::kMaxTicks)
                throw std::invalid_argument("not a time");
            floor_ = DateTime(ticks, DateTimeKind::Utc);
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("OnlineTime: the stored ") + FloorKey + " does not read, none is used (" +
                        e.what() + ")");
    }
    services_.clear();
    const TarrowConfig* config = TarrowConfig::Instance();
    const std::string host = config ? config->WorldTimeHost : TarrowConfig::kDefaultWorldTimeHost;
    // No host: no service, nothing is asked and the device clock serves.
    if (!host.empty()) services_.push_back(std::make_shared<WorldTimeApiService>(host));
    FetchTime();
}

void OnlineTime::OnApplicationFocus(bool focused) {
    if (focused)
        FetchTime();
    else
        SaveFloor();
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
        if (!service->IsAvailable()) {
            // Once until a service answers again: a failing server is asked every minute.
            if (!failureLogged_)
                Debug::LogWarning("OnlineTime: " + service->Url() + " failed: " + service->RetrievingError());
            failureLogged_ = true;
        } else if (_fetchUpdateOpen) {
            failureLogged_ = false;
            const DateTime answer = service->NowUtc();
            if (const std::string why = Refusal(answer); !why.empty()) {
                Debug::LogWarning("OnlineTime: the answer " + answer.ToIsoString() + " of " + service->Url() +
                                  " is refused: " + why);
            } else {
                Accept(answer);
                _fetchUpdateOpen = false;
            }
        }
    }
    ++_fetchedCount;
}

}  // namespace Tarrow::Modules::OnlineTime
