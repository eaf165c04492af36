#pragma once

namespace Game {

// How a switch of the active camera ended, handed with the camera's name to
// the switch's completion callback. The spelling is what the callers match on.
enum class TransitionResult { Incomplete = 0, Overriden = 1, Complete = 2 };

} // namespace Game
