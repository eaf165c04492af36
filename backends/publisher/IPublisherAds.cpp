/*
 * Pairs each ad format with its text for the enum builder; the list is written by hand, so a new
 * format needs its own pair.
 */
#include "backends/publisher/IPublisherAds.h"

#include "kit/reflect/EnumBuilder.h"

namespace backends {

void Describe(kit::EnumBuilder<AdFormat>& e) {
    e.Name("Backends.Publisher.AdFormat")
        .Values({{AdFormat::RewardedVideo, "RewardedVideo"},
                 {AdFormat::Interstitial, "Interstitial"},
                 {AdFormat::Banner, "Banner"},
                 {AdFormat::Mrec, "Mrec"},
                 {AdFormat::NativeAds, "NativeAds"},
                 {AdFormat::AppOpen, "AppOpen"}});
}

} // namespace backends
