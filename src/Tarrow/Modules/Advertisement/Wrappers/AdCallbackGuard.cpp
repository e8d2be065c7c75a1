/*
 * Turns exceptions from callbacks into error log entries, with a try block around a single call
 * and per-listener error reports for events, so that one failing listener does not keep the next
 * from running.
 */
#include "Tarrow/Modules/Advertisement/Wrappers/AdCallbackGuard.h"

#include <exception>
#include <string>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"

namespace Tarrow::Modules::Advertisement::Wrappers {

void AdCallbackGuard::Run(std::string_view format, std::string_view name, const std::function<void()>& call) {
    if (!call) return;
    try {
        call();
    } catch (...) {
        // The catch-all also takes thrown values that are not std::exception, and the current
        // exception has to be read here, while it is being handled.
        Debug::LogErrorFormat(format, name, ExceptionText::Full(std::current_exception()));
    }
}

void AdCallbackGuard::Run(std::string_view format, std::string_view owner, std::string_view name,
                          const std::function<void()>& call) {
    if (!call) return;
    try {
        call();
    } catch (...) {
        Debug::LogErrorFormat(format, owner, name, ExceptionText::Full(std::current_exception()));
    }
}

void AdCallbackGuard::Raise(const Event<>& event, std::string_view format, std::string_view name) {
    event.RaiseEach([&](const Event<>::Listener&, const std::exception_ptr& error) {
        Debug::LogErrorFormat(format, name, ExceptionText::Full(error));
    });
}

}  // namespace Tarrow::Modules::Advertisement::Wrappers
