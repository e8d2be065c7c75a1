/*
 * Rethrows the caught exception to reach its what() text, since an exception_ptr gives no direct
 * access to it; a type outside std::exception is logged as "unknown exception".
 */
#include "engine/Guard.h"

#include <string>

#include "platform/LogSink.h"

namespace Engine {

void Guard::Log(std::string_view where, std::string_view context, const std::exception_ptr& error) {
    std::string text(where);
    text += ": ";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text += e.what();
    } catch (...) {
        text += "unknown exception";
    }
    Platform::LogSink::Instance().Write(Platform::LogLevel::Exception, text, context);
}

}  // namespace Engine
