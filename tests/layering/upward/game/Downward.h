#pragma once
// The game using the engine and its own headers: the check must let these pass.
#include <vector>
#include "engine/Object.h"
#include "game/session/GameController.h"
