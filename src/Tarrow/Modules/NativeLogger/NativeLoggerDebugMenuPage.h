#pragma once
// Kept empty on purpose: the system log has no debug page of its own.

namespace Tarrow::Modules::NativeLogger {

class NativeLoggerDebugMenuPage {};

}  // namespace Tarrow::Modules::NativeLogger
