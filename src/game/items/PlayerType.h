#pragma once
#include <cstdint>

namespace Hearts {

// Set from outside the game: only Vip changes what the table charges.
enum class PlayerType : int32_t { Free = 0, Premium = 1, Vip = 2 };

}  // namespace Hearts
