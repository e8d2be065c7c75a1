/*
 * Builds the waits that carry a payload; a While is an Until with until_ flipped, so both share
 * Kind::Condition and IsOver compares the predicate's result with until_.
 */
#include "engine/Wait.h"

#include <utility>

namespace Engine {

Wait Wait::Timed(Kind kind, double seconds) {
    Wait wait(kind);
    wait.seconds_ = seconds;
    return wait;
}

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait(Kind::Condition);
    wait.condition_ = std::move(condition);
    return wait;
}

Wait Wait::While(std::function<bool()> condition) {
    Wait wait = Until(std::move(condition));
    wait.until_ = false;
    return wait;
}

Wait Wait::For(RoutineHandle routine) {
    Wait wait(Kind::Routine);
    wait.routine_ = routine;
    return wait;
}

}  // namespace Engine
