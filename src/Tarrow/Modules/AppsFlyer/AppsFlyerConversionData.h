#pragma once
// The attribution SDK's conversion report, read from its JSON by field name. Fields the report leaves
// out or sets to null stay empty; a field of the wrong type makes the whole report unreadable.

#include <string>
#include <string_view>

namespace Tarrow {

struct AppsFlyerConversionData {
    std::string adgroup;
    std::string campaign;
    std::string media_source;
    std::string retargeting_conversion_type;
    std::string adset_id;
    std::string campaign_id;
    std::string iscache;
    std::string install_time;
    bool is_first_launch = false;
    std::string adgroup_id;
    std::string af_sub5l;
    std::string click_time;
    std::string agency;
    std::string cost_cents_USD;
    std::string advertising_id;
    std::string adset;
    std::string af_sub3;
    std::string af_siteid;
    std::string http_referrer;
    std::string orig_cost;
    std::string af_sub4;
    std::string af_cpi;
    std::string af_sub1;
    std::string af_click_lookback;
    std::string af_sub2;
    std::string af_status;
    std::string af_keywords;

    // Raises std::runtime_error for a text that is no JSON object or has a field of the wrong type.
    static AppsFlyerConversionData FromJson(std::string_view json);
};

}  // namespace Tarrow
