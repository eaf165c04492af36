/*
 * Computes a canvas scale from the screen's size or density and changes no state.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize, float dpi) const {
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor;
    case ScaleMode::ConstantPhysicalSize: {
        // A 192 dpi screen against a sprite density of 96 gives 2.
        const float screenDpi = dpi > 0.0f ? dpi : fallbackScreenDPI;
        return defaultSpriteDPI > 0.0f ? screenDpi / defaultSpriteDPI : 1.0f;
    }
    case ScaleMode::ScaleWithScreenSize:
        break;
    }
    // A degenerate reference or screen leaves the canvas unscaled rather than
    // dividing by zero.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return 1.0f;
    }
    const float widthRatio = screenSize.x / referenceResolution.x;
    const float heightRatio = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
        return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Averaging logarithms gives a weighted geometric mean, so opposite ratios cancel: 0.5 and 2
    // at match 0.5 give 2^(-0.5 + 0.5) = 1, where a plain average would give 1.25.
    const float logScale = std::log2(widthRatio) * (1.0f - match) + std::log2(heightRatio) * match;
    return std::exp2(logScale);
}

} // namespace engine
