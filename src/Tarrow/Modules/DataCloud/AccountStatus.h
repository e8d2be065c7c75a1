/*
 * Account states a provider reports; DataCloud empties its cache on the last three.
 */
#pragma once
#include <cstdint>

namespace Tarrow::Modules::DataCloud {

enum class AccountStatus : std::int32_t {
    Unknown = 0,
    LoggedIn = 1,
    LoggedOut = 2,
    LoggedInAnotherAccount = 3,
    LoggedOutFromCurrentAccount = 4,
};

}  // namespace Tarrow::Modules::DataCloud
