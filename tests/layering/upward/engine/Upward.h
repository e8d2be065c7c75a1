#pragma once
// The engine reaching up into the game: the check must name this line.
#include "engine/Object.h"
#include "game/session/GameController.h"
