/*
 * Checks and stores the screen values that Screen reads. A custom safe area must be set after the
 * resolution, because an accepted resolution overwrites it.
 */
#include "engine/device/ScreenService.h"

#include <cmath>
#include <string>

#include "kit/core/Log.h"

namespace engine {

ScreenService::ScreenService(kit::MainLoop&) {}

void ScreenService::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        kit::Log::Error("Screen resolution " + std::to_string(width) + "x" + std::to_string(height) +
                        " is not valid; keeping " + std::to_string(_width) + "x" + std::to_string(_height));
        return;
    }
    _width = width;
    _height = height;
    _safeArea = ScreenRect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void ScreenService::SetDpi(float dpi) {
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(dpi) || dpi < 0.0f) {
        kit::Log::Error("Screen dpi " + std::to_string(dpi) + " is not valid; reporting 0 (unknown)");
        dpi = 0.0f;
    }
    _dpi = dpi;
}

void ScreenService::SetSafeArea(ScreenRect area) { _safeArea = area; }

} // namespace engine
