#pragma once

// Forward declarations of engine/camera, for headers that only name its types.

namespace engine {

struct CameraImpulseDefinition;
struct CameraImpulseEvent;
class CameraImpulseListener;
class CameraImpulseSource;
class CameraImpulses;

} // namespace engine
