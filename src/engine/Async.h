#pragma once
// Awaitables for tasks that run on the main loop: they resume through the continuation queue.

#include "engine/Task.h"

namespace Engine {

// Completes once `milliseconds` of unscaled time have passed, at the frame loop's step 3. Without a
// running world it logs an error and completes at once. A delay still pending when its world ends never
// completes: the tasks awaiting it are freed with the world.
Task<void> Delay(int milliseconds);

// Completes at the next turn of the main loop (the next drain of the continuation queue).
Task<void> Yield();

}  // namespace Engine
