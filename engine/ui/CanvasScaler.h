#pragma once

#include "engine/math/MathTypes.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sizes a root canvas for the screen. In ScaleWithScreenSize mode the canvas
// keeps the reference resolution's proportions (1080×1920, portrait):
//   MatchWidthOrHeight  blends the width and height ratios (on a log scale)
//                       by matchWidthOrHeight (0 width, 1 height)
//   Expand              the smaller ratio: the canvas is never smaller than
//                       the reference
//   Shrink              the larger ratio: the canvas is never larger
// The UI service applies it to its canvas whenever canvases update.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;
    // ConstantPixelSize only.
    float scaleFactor = 1.0f;
    // ConstantPhysicalSize only: dots per inch assumed when the device reports none.
    float fallbackScreenDPI = 96.0f;
    float defaultSpriteDPI = 96.0f;

    // The canvas scale for a screen of that size and density.
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
};

} // namespace engine
