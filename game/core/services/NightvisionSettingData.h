#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "game/core/services/NightvisionFeature.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// Shipped night-vision render settings of a level environment.
struct NightvisionSettingData {
    ::Game::Core::NoiseSettings NoiseSettings;
    float Power = 0.0f;
    float ColorMultiplier = 0.0f;
    engine::Color EffectColor;
    float SkyboxExposureMultiplier = 0.0f;
    float ShipEmissionMultiplier = 0.0f;

    // The skybox shader's "_Exposure" property.
    static int ExposureId();

    NightvisionSettingData() = default;
    NightvisionSettingData(Game::Core::NoiseSettings noise, float power, float colorMultiplier,
                           engine::Color effectColor, float skyboxExposureMultiplier, float shipEmissionMultiplier)
        : NoiseSettings(noise), Power(power), ColorMultiplier(colorMultiplier), EffectColor(effectColor),
          SkyboxExposureMultiplier(skyboxExposureMultiplier), ShipEmissionMultiplier(shipEmissionMultiplier) {}

    // The shipped assets, one resource holding both by name.
    static constexpr const char* ResourceName = "NightvisionSettingData";
    static constexpr const char* DefaultNightVisionName = "DefaultNightVision";
    static constexpr const char* ThermalVisionName = "ThermalVision";
    // The named asset; a missing resource or name is logged and gives the
    // plain night-vision look with no exposure change.
    static NightvisionSettingData LoadShipped(std::string_view name);
    static void Describe(kit::TypeBuilder<NightvisionSettingData>& type);

    // Copies the noise, power, colour multiplier and effect colour from the
    // night-vision feature of the active pipeline; nothing without one.
    void CacheCurrentFeatureSettings();
};

} // namespace Game::Core
