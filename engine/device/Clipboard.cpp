/*
 * Sends reads and writes of the copy buffer to the running loop's ClipboardService, looked up
 * again on each call.
 */
#include "engine/device/Clipboard.h"

namespace engine {
namespace {
ClipboardService& C() { return kit::MainLoop::Require().Service<ClipboardService>(); }
} // namespace

std::string Clipboard::systemCopyBuffer() { return C().Text(); }
void Clipboard::SetSystemCopyBuffer(std::string text) { C().SetText(std::move(text)); }

} // namespace engine
