#pragma once
// The iOS side, which this build does not have: nothing is written.

#include "Tarrow/Modules/NativeLogger/NativeLoggerDummy.h"

namespace Tarrow::Modules::NativeLogger {

class NativeLoggerIos final : public NativeLoggerDummy {};

}  // namespace Tarrow::Modules::NativeLogger
