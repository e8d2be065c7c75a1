#pragma once

#include <cstdint>

namespace Hearts {

// A tagged task changes what the table allows while it is queued or running.
enum class GameTaskTag : int32_t { None = 0, LockUndo = 1 };

}  // namespace Hearts
