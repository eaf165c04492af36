/*
 * Passes the address on to the running loop's BrowserService, which keeps it.
 */
#include "engine/device/Browser.h"

namespace engine {

void Browser::OpenURL(std::string url) { kit::MainLoop::Require().Service<BrowserService>().Open(std::move(url)); }

} // namespace engine
