/*
 * Reads the time out of the service's JSON answer. Each check throws with its own message, which
 * DownloadAsync stores as the retrieving error, and nowUtc_ is assigned last, so a bad answer
 * leaves the previous time untouched.
 */
#include "Tarrow/Modules/OnlineTime/WorldTimeApiService.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Tarrow::Modules::OnlineTime {

void WorldTimeApiService::ParseResponse(const std::string& response) {
    // With exceptions switched off, malformed text comes back as a discarded value and is reported
    // by the check below.
    const auto json = nlohmann::json::parse(response, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw std::runtime_error("The answer is not a JSON object");
    const auto field = json.find("datetime");
    if (field == json.end() || !field->is_string()) throw std::runtime_error("The answer has no \"datetime\"");
    const auto parsed = DateTime::ParseIso(field->get<std::string>());
    if (!parsed) throw std::runtime_error("Unreadable \"datetime\": " + field->get<std::string>());
    nowUtc_ = parsed->ToUniversalTime();
}

}  // namespace Tarrow::Modules::OnlineTime
