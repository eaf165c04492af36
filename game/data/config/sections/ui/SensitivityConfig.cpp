/*
 * Ties the aiming settings to their JSON keys, each key equal to its member's name, so the section
 * can be filled field by field and keep the defaults of the rest.
 */
#include "game/data/config/sections/ui/SensitivityConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void SensitivityConfig::Describe(kit::TypeBuilder<SensitivityConfig>& type) {
    using C = SensitivityConfig;
    type.Name("Pellan.PellanKeltaIntegration.Load.SensitivityConfig");
    type.Field("DragThreshold", &C::DragThreshold).Json("DragThreshold");
    type.Field("ShowSensitivitySettings", &C::ShowSensitivitySettings).Json("ShowSensitivitySettings");
    // Order carries the meaning: by default Low (0) has 0.8, Mid (1) 1.0 and High (2) 1.4. A
    // replacing list needs its factors in the same order.
    type.Field("SensitivityMultipliers", &C::SensitivityMultipliers).Json("SensitivityMultipliers");
    type.Field("MaxZoomSensitivityMultiplier", &C::MaxZoomSensitivityMultiplier).Json("MaxZoomSensitivityMultiplier");
    type.Field("DefaultSensitivity", &C::DefaultSensitivity).Json("DefaultSensitivity");
    type.Field("CameraSpeedHorizontal", &C::CameraSpeedHorizontal).Json("CameraSpeedHorizontal");
    type.Field("CameraSpeedVertical", &C::CameraSpeedVertical).Json("CameraSpeedVertical");
}

} // namespace Pellan::PellanKeltaIntegration::Load
