#pragma once

namespace engine {

// The device screen the game renders to: pixels with the origin at the
// bottom-left, and the density the device reports (0 while unknown).
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
};

} // namespace engine
