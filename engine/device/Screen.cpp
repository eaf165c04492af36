/*
 * Forwards each static call to the ScreenService of the current main loop; nothing is cached, so a
 * changed resolution shows on the next read.
 */
#include "engine/device/Screen.h"

namespace engine {
namespace {
ScreenService& S() { return kit::MainLoop::Require().Service<ScreenService>(); }
} // namespace

int Screen::width() { return S().Width(); }
int Screen::height() { return S().Height(); }
float Screen::dpi() { return S().Dpi(); }
ScreenRect Screen::safeArea() { return S().SafeArea(); }
int Screen::sleepTimeout() { return S().SleepTimeoutSetting(); }
void Screen::SetSleepTimeout(int timeout) { S().SetSleepTimeout(timeout); }

} // namespace engine
