#pragma once

// Forward declarations of engine/destruction, for headers that only name its types.

namespace engine {

class DestructibleBody;
class DestructionBomb;
class DestructionEvents;

} // namespace engine
