#pragma once

// Forward declarations of engine/navigation, for headers that only name its types.

namespace engine {

class NavMeshAgent;

} // namespace engine
