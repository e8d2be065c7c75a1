#pragma once
// The world-time web service: GET https://<host>/api/timezone/Etc/UTC answers a JSON object whose
// "datetime" holds the time as ISO 8601 text with its offset.
#include <string>

#include "Tarrow/Modules/OnlineTime/OnlineTimeService.h"

namespace Tarrow::Modules::OnlineTime {

class WorldTimeApiService : public OnlineTimeService {
public:
    static constexpr const char* kPath = "/api/timezone/Etc/UTC";

    explicit WorldTimeApiService(std::string host) : host_(std::move(host)) {}

    std::string Url() const override { return "https://" + host_ + kPath; }
    void ParseResponse(const std::string& response) override;

private:
    std::string host_;
};

}  // namespace Tarrow::Modules::OnlineTime
