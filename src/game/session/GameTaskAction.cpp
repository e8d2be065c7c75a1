/*
 * Runs the given action within StartTask, then reports done; an empty action simply completes.
 */
#include "game/session/GameTaskAction.h"

namespace Hearts {

void GameTaskAction::StartTask() {
    if (action) action();
    done = true;
}

}  // namespace Hearts
