#pragma once

#include "app/snapshots/Raster.h"
#include "engine/math/Rect.h"

namespace engine {
class Engine;
class GameObject;
class Text;
} // namespace engine

namespace app {

// A picture of the UI as boxes and labels: every visible graphic of the open
// canvases, bottom first, as a box in its colour (mixed by its alpha and the
// canvas groups' above it), texts in the bitmap font in their colour, and
// buttons outlined, grey when they would not take a finger. Switched-off and
// faded-out subtrees are left out, and masks clip what lies below them.
// Half the screen's size, so the canvas's 1080 × 1920 is 540 × 960.
class UiSnapshotDrawer {
public:
    static constexpr float Scale = 0.5f;
    static constexpr Rgb Background{18, 20, 26};
    static constexpr Rgb ButtonOutline{255, 255, 255};
    static constexpr Rgb DisabledButtonOutline{128, 128, 128};

    struct Counts {
        int boxes = 0;
        int labels = 0;
        int buttons = 0;
    };

    explicit UiSnapshotDrawer(engine::Engine& engine, float scale = Scale);

    // The whole open UI, or only what lies under `root`.
    Raster Draw(const engine::GameObject* root = nullptr);
    // What the last Draw put in.
    const Counts& Drawn() const { return _counts; }

    // A screen rectangle (y up) as picture pixels (y down).
    struct Pixels {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
    };
    Pixels ToPixels(const engine::Rect& screen) const;

private:
    void DrawText(Raster& picture, const engine::Text& text, const Pixels& box, const Pixels& clip);

    engine::Engine& _engine;
    float _scale;
    int _screenHeight = 0;
    Counts _counts;
};

} // namespace app
