#pragma once

#include "kit/core/MainLoop.h"

namespace engine {

// A rectangle in screen pixels, origin at the bottom left.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const ScreenRect&) const = default;
};

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The screen the headless game pretends to draw on: a portrait phone matching
// the UI's reference resolution unless the runner or a test says otherwise.
class ScreenService : public kit::LoopService {
public:
    explicit ScreenService(kit::MainLoop& loop);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Changing the resolution resets the safe area to the whole screen.
    void SetResolution(int width, int height);

    // 0 when the device does not know, as some phones report.
    float Dpi() const { return _dpi; }
    void SetDpi(float dpi);

    const ScreenRect& SafeArea() const { return _safeArea; }
    void SetSafeArea(ScreenRect area);

    int SleepTimeoutSetting() const { return _sleepTimeout; }
    void SetSleepTimeout(int timeout) { _sleepTimeout = timeout; }

private:
    int _width = 1080;
    int _height = 1920;
    float _dpi = 420.0f;
    ScreenRect _safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    int _sleepTimeout = SleepTimeout::SystemSetting;
};

} // namespace engine
