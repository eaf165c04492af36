/*
 * Forwards the static input calls to the InputDevice of the loop that Require returns, looked up
 * on every call. The state getters are not plain reads: the first one in a new frame makes the
 * device apply its queued events.
 */
#include "engine/device/Input.h"

#include "engine/device/InputDevice.h"

namespace engine {
namespace {
InputDevice& Device() { return kit::MainLoop::Require().Service<InputDevice>(); }
} // namespace

int Input::touchCount() { return Device().TouchCount(); }
Touch Input::GetTouch(int index) { return Device().GetTouch(index); }
std::vector<Touch> Input::touches() { return Device().Touches(); }
bool Input::multiTouchEnabled() { return Device().MultiTouchEnabled(); }
// Takes effect at once, without waiting for a frame, because the device applies the limit when
// touches are read.
void Input::SetMultiTouchEnabled(bool enabled) { Device().SetMultiTouchEnabled(enabled); }

bool Input::GetMouseButton(int button) { return Device().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return Device().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return Device().GetMouseButtonUp(button); }
glm::vec3 Input::mousePosition() { return Device().MousePosition(); }

bool Input::GetKey(KeyCode key) { return Device().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return Device().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Device().GetKeyUp(key); }
std::string Input::inputString() { return Device().InputString(); }

} // namespace engine
