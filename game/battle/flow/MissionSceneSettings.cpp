/*
 * Reads the look presets from a text resource and writes a chosen one into the engine. The
 * Describe functions tie fields and enumeration values to their JSON names, and LoadShipped
 * populates a PresetList through them and hands out its vector. ApplySettings then writes to two
 * places: the fog to the active render settings, the clearing to the camera it is given.
 */
#include "game/battle/flow/MissionSceneSettings.h"

#include <utility>

#include "engine/device/Resources.h"
#include "kit/json/Json.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace engine {

// The engine leaves its enumerations undescribed; the presets are the only
// data that names them.
static void Describe(kit::EnumBuilder<FogMode>& e) {
    e.Name("engine.FogMode");
    // These strings are the spellings used in the presets' JSON, so changing one stops it from
    // matching data already written.
    e.Values({{FogMode::Linear, "Linear"},
              {FogMode::Exponential, "Exponential"},
              {FogMode::ExponentialSquared, "ExponentialSquared"}});
}

// Stands in namespace engine so that argument-dependent lookup can find it: the builder's template
// argument is an engine type, which adds this namespace to the search. The same holds for the
// FogMode overload.
static void Describe(kit::EnumBuilder<CameraClearFlags>& e) {
    e.Name("engine.CameraClearFlags");
    e.Values({{CameraClearFlags::Skybox, "Skybox"},
              {CameraClearFlags::SolidColor, "SolidColor"},
              {CameraClearFlags::Depth, "Depth"},
              {CameraClearFlags::Nothing, "Nothing"}});
}

} // namespace engine

namespace Game {
namespace {

// Mirrors the root object of the JSON and lives only while LoadShipped reads it.
struct PresetList {
    std::vector<MissionSceneSettings> _missionSceneSettings;

    static void Describe(kit::TypeBuilder<PresetList>& type) {
        type.Name("Game.MissionSceneController+Presets");
        type.Field("_missionSceneSettings", &PresetList::_missionSceneSettings).Json("_missionSceneSettings");
    }
};

} // namespace

// All the fog fields are written even when the fog is off, so no value of an earlier preset stays
// behind.
void FogSettings::Apply() const {
    engine::RenderSettings& render = engine::RenderSettings::Active();
    render.fog = FogEnabled;
    render.fogColor = FogColor;
    render.fogDensity = FogDensity;
    render.fogStartDistance = StartDistance;
    render.fogEndDistance = EndDistance;
    render.fogMode = FogMode;
}

void FogSettings::Describe(kit::TypeBuilder<FogSettings>& type) {
    type.Name("Game.FogSettings");
    type.Field("FogEnabled", &FogSettings::FogEnabled).Json("FogEnabled");
    // The engine's JSON form of a colour: {"r", "g", "b", "a"}.
    type.Field("FogColor", &FogSettings::FogColor).Json("FogColor");
    type.Field("FogDensity", &FogSettings::FogDensity).Json("FogDensity");
    type.Field("StartDistance", &FogSettings::StartDistance).Json("StartDistance");
    type.Field("EndDistance", &FogSettings::EndDistance).Json("EndDistance");
    type.Field("FogMode", &FogSettings::FogMode).Json("FogMode");
}

void CameraSettings::Apply(engine::Camera& camera) const {
    camera.clearFlags = ClearFlags;
    camera.backgroundColor = BackgroundColor;
}

void CameraSettings::Describe(kit::TypeBuilder<CameraSettings>& type) {
    type.Name("Game.CameraSettings");
    type.Field("ClearFlags", &CameraSettings::ClearFlags).Json("ClearFlags");
    type.Field("BackgroundColor", &CameraSettings::BackgroundColor).Json("BackgroundColor");
}

void MissionSceneSettings::ApplySettings(engine::Camera& camera) const {
    // Inside this class FogSettings and CameraSettings name the members, which hide the types of
    // the same names. The battle configuration is not applied here; callers read it from the
    // preset.
    FogSettings.Apply();
    CameraSettings.Apply(camera);
}

std::vector<MissionSceneSettings> MissionSceneSettings::LoadShipped() {
    // The store logs a missing resource itself.
    if (std::shared_ptr<const engine::TextAsset> asset = engine::Resources::LoadText(ResourceName)) {
        PresetList read;
        if (kit::Json::Populate(asset->text, read, {asset->path})) {
            // The explicit move matters: a member of a local object is not moved implicitly on
            // return, so the whole vector would be copied.
            return std::move(read._missionSceneSettings);
        }
    }
    // Reached both without a resource and when populating fails; presets read before the failure
    // are dropped along with the local list.
    return {};
}

// The nested groups have their own Describe, so a new fog or camera field is added there and not
// here.
void MissionSceneSettings::Describe(kit::TypeBuilder<MissionSceneSettings>& type) {
    type.Name("Game.MissionSceneSettings");
    type.Field("EnvironmentType", &MissionSceneSettings::EnvironmentType).Json("EnvironmentType");
    type.Field("FogSettings", &MissionSceneSettings::FogSettings).Json("FogSettings");
    type.Field("CameraSettings", &MissionSceneSettings::CameraSettings).Json("CameraSettings");
    type.Field("CoreGameConfig", &MissionSceneSettings::CoreGameConfig).Json("CoreGameConfig");
    type.Field("HighQuality", &MissionSceneSettings::HighQuality).Json("HighQuality");
}

} // namespace Game
