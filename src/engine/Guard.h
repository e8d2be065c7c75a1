#pragma once
// Exceptions never leave a callback, routine step, delayed call or hook: they are logged and the frame goes
// on.

#include <exception>
#include <string_view>

namespace Engine {

class Guard {
public:
    // Logs the exception at exception level as "<where>: <what>" with the given context object name.
    static void Log(std::string_view where, std::string_view context, const std::exception_ptr& error);

    // Runs f; returns false when it threw (after logging).
    template <class F>
    static bool Run(std::string_view where, std::string_view context, F&& f) {
        try {
            f();
            return true;
        } catch (...) {
            Log(where, context, std::current_exception());
            return false;
        }
    }
};

}  // namespace Engine
