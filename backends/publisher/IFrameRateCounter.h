#pragma once

#include "kit/reflect/ReflectFwd.h"

namespace backends {

// Background measures without drawing; Visible also shows the figure.
enum class FrameRateCounterMode { Off = 0, Background = 1, Visible = 2 };
void Describe(kit::EnumBuilder<FrameRateCounterMode>& e);

// The SDK's debug frame-rate counter.
class IFrameRateCounter {
public:
    virtual ~IFrameRateCounter() = default;

    virtual FrameRateCounterMode Mode() const = 0;
    virtual void SetMode(FrameRateCounterMode mode) = 0;
    // Frames per second of unscaled time over the last whole second measured;
    // 0 until one has passed or while off.
    virtual float CurrentFps() const = 0;
};

} // namespace backends
