#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/ui/LayerInfo.h"

namespace Lumarth::UIFramework {

class UIFrame;

// The screen framework's settings: the frame's canvas and scaler, the colour
// of the popup backgrounds and the layers with their screen registrations.
// The shipped settings are game data (see GameUISettings); the defaults here
// are those of new settings.
class UISettings {
public:
    engine::RenderMode renderMode = engine::RenderMode::ScreenSpaceOverlay;
    std::string sortingLayerName = "UI";
    int orderInLayer = 10000;
    engine::CanvasScaler::ScreenMatchMode screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    engine::Vector2 referenceResolution{1080.0f, 1920.0f};
    float referencePixelsPerUnit = 100.0f;
    float matchWidthOrHeight = 0.0f;
    engine::Color backgroundBlockerColor{0.0f, 0.0f, 0.0f, 0.75f};
    // Bottom first.
    std::vector<LayerInfo> layers;

    // Makes the "[UIFrame]" canvas object and its frame, with a copy of these
    // settings. The frame is not initialised yet.
    UIFrame* BuildUIFrame() const;

    // What the authoring tools do on every edit: a screen class registered
    // again (in any later record of any layer) loses its template and its
    // flags, so that each class is registered once. Returns how many records
    // were cleared.
    int Validate();
};

} // namespace Lumarth::UIFramework
