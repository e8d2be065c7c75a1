#pragma once

namespace Tarrow {

// The declination's slot for game-specific providers; this game has none.
struct GameProviders {};

}  // namespace Tarrow
