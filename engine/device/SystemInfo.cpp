/*
 * Reads hardware facts from the current loop's application settings on each call, so reconfigured
 * settings show at once.
 */
#include "engine/device/SystemInfo.h"

namespace engine {
namespace {
const ApplicationSettings& Settings() { return kit::MainLoop::Require().Service<ApplicationService>().Settings(); }
} // namespace

int SystemInfo::systemMemorySize() { return Settings().systemMemorySize; }
GraphicsDeviceType SystemInfo::graphicsDeviceType() { return Settings().graphicsDeviceType; }

} // namespace engine
