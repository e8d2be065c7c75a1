/*
 * Turns the report's JSON into a struct by walking a table that pairs each text field's name with
 * its member. The one boolean is read separately afterwards. The struct is returned only when
 * every known field has passed its type check; names outside the table are ignored.
 */
#include "AppsFlyerConversionData.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "Tarrow/Serialization/JsonSerializer.h"

namespace Tarrow {

namespace {

using S = AppsFlyerConversionData;

// A new text field needs a member, a row here and a larger array size. Too small a size does not
// compile; too large a one adds rows with an empty name and a null member.
constexpr std::array<std::pair<std::string_view, std::string S::*>, 26> kTextFields{{
    {"adgroup", &S::adgroup},
    {"campaign", &S::campaign},
    {"media_source", &S::media_source},
    {"retargeting_conversion_type", &S::retargeting_conversion_type},
    {"adset_id", &S::adset_id},
    {"campaign_id", &S::campaign_id},
    {"iscache", &S::iscache},
    {"install_time", &S::install_time},
    {"adgroup_id", &S::adgroup_id},
    {"af_sub5l", &S::af_sub5l},
    {"click_time", &S::click_time},
    {"agency", &S::agency},
    {"cost_cents_USD", &S::cost_cents_USD},
    {"advertising_id", &S::advertising_id},
    {"adset", &S::adset},
    {"af_sub3", &S::af_sub3},
    {"af_siteid", &S::af_siteid},
    {"http_referrer", &S::http_referrer},
    {"orig_cost", &S::orig_cost},
    {"af_sub4", &S::af_sub4},
    {"af_cpi", &S::af_cpi},
    {"af_sub1", &S::af_sub1},
    {"af_click_lookback", &S::af_click_lookback},
    {"af_sub2", &S::af_sub2},
    {"af_status", &S::af_status},
    {"af_keywords", &S::af_keywords},
}};

}  // namespace

AppsFlyerConversionData AppsFlyerConversionData::FromJson(std::string_view json) {
    const auto root = JsonSerializer::Parse(json);
    if (!root.is_object()) throw std::runtime_error("the conversion data is no JSON object");
    AppsFlyerConversionData data;
    for (const auto& [name, member] : kTextFields) {
        const auto it = root.find(name);
        if (it == root.end() || it->is_null()) continue;
        // Numbers are not converted: "af_cpi": "1.5" is accepted, while "af_cpi": 1.5 rejects the
        // report.
        if (!it->is_string()) throw std::runtime_error("the conversion data's " + std::string(name) + " is no text");
        data.*member = it->get<std::string>();
    }
    if (const auto it = root.find("is_first_launch"); it != root.end() && !it->is_null()) {
        if (!it->is_boolean()) throw std::runtime_error("the conversion data's is_first_launch is no bool");
        data.is_first_launch = it->get<bool>();
    }
    return data;
}

}  // namespace Tarrow
