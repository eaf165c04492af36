/*
 * Gives the enum builder a qualified type name and a text for each counter mode, spelled exactly
 * like its enumerator.
 */
#include "backends/publisher/IFrameRateCounter.h"

#include "kit/reflect/EnumBuilder.h"

namespace backends {

void Describe(kit::EnumBuilder<FrameRateCounterMode>& e) {
    e.Name("Backends.Publisher.FrameRateCounterMode")
        .Values({{FrameRateCounterMode::Off, "Off"},
                 {FrameRateCounterMode::Background, "Background"},
                 {FrameRateCounterMode::Visible, "Visible"}});
}

} // namespace backends
