#pragma once
// The wrappers run the game's callbacks and their own events' listeners guarded: what one of them throws
// is logged as an error with the wrapper's text and the ad flow goes on, so a failing caller can neither
// stop an ad's end from being handled nor escape into the ad unit or the blocker.

#include <functional>
#include <string_view>

#include "Tarrow/Events/Event.h"

namespace Tarrow::Modules::Advertisement::Wrappers {

class AdCallbackGuard {
public:
    // `format` takes `name` as {0} and the exception as {1}. An empty call does nothing.
    static void Run(std::string_view format, std::string_view name, const std::function<void()>& call);
    // `format` takes `owner` as {0}, `name` as {1} and the exception as {2}.
    static void Run(std::string_view format, std::string_view owner, std::string_view name,
                    const std::function<void()>& call);
    // Each listener on its own, each failure logged as Run logs it.
    static void Raise(const Event<>& event, std::string_view format, std::string_view name);
};

}  // namespace Tarrow::Modules::Advertisement::Wrappers
