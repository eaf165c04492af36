#pragma once

// Forward declarations of engine/core, for headers that only name its types.

namespace engine {

class Engine;
class SteadyClock;
class Time;

} // namespace engine
