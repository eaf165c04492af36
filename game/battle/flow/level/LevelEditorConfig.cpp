/*
 * Binds the level editor's display settings to JSON keys and completes the object after a read.
 * Describe registers OnAfterRead, so reading through this description ends with a validation
 * config in place and the dirty flag cleared.
 */
#include "game/battle/flow/level/LevelEditorConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::LevelSystem {

void LevelEditorConfig::OnAfterRead() {
    // A pointer still empty after the read gets a default config; one the read has filled is kept.
    if (!LevelValidationConfig) {
        LevelValidationConfig = std::make_shared<LevelSystem::LevelValidationConfig>();
    }
    // Freshly read values count as unchanged, whatever the flag held before.
    _isDirty = false;
}

void LevelEditorConfig::Describe(kit::TypeBuilder<LevelEditorConfig>& type) {
    using C = LevelEditorConfig;
    type.Name("Game.LevelSystem.LevelEditorConfig").OnAfterRead(&C::OnAfterRead);
    type.Field("EnablePersistentCameraFrustum", &C::EnablePersistentCameraFrustum).Json("EnablePersistentCameraFrustum");
    type.Field("EnableShipBoundsGizmos", &C::EnableShipBoundsGizmos).Json("EnableShipBoundsGizmos");
    type.Field("EnableShipBoundsGlobally", &C::EnableShipBoundsGlobally).Json("EnableShipBoundsGlobally");
    type.Field("ShipBoundsGizmoIntensity", &C::ShipBoundsGizmoIntensity).Json("ShipBoundsGizmoIntensity");
    type.Field("ShowUnselectedPathLines", &C::ShowUnselectedPathLines).Json("ShowUnselectedPathLines");
    type.Field("ShowMaxUnitDistance", &C::ShowMaxUnitDistance).Json("ShowMaxUnitDistance");
    type.Field("ShowCameraRadius", &C::ShowCameraRadius).Json("ShowCameraRadius");
    type.Field("MaxUnitDistanceFromCamera", &C::MaxUnitDistanceFromCamera).Json("MaxUnitDistanceFromCamera");
    type.Field("CameraRadius", &C::CameraRadius).Json("CameraRadius");
    type.Field("LevelValidationConfig", &C::LevelValidationConfig).Json("LevelValidationConfig");
    // Has no JSON key, unlike the fields above; OnAfterRead sets it instead.
    type.Field("_isDirty", &C::_isDirty, kit::MemberAccess::Private);
}

} // namespace Game::LevelSystem
