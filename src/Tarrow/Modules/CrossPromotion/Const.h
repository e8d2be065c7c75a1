#pragma once

#include <string_view>

namespace Tarrow::Modules::CrossPromotion {

class Const {
public:
    // The tester companion app; this build is the Android one.
    static constexpr std::string_view TestAppId = "com.tarrow.android.testapp";
};

}  // namespace Tarrow::Modules::CrossPromotion
