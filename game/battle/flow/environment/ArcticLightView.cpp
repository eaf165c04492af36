/*
 * Checks on every enable that the light's material uses the expected shader, then draws a tint and
 * a heading at random. A failed check switches the whole object off before anything is drawn.
 */
#include "game/battle/flow/environment/ArcticLightView.h"

#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game {

void ArcticLightView::OnEnable() {
    static const int tint = engine::Shader::PropertyToID("Color_A02DDA31");
    const engine::Shader* arctic = engine::Shader::Find(ArcticShaderName);
    // Shaders are compared by pointer, so the material must use the very shader that Find
    // returned.
    if (!_lightMaterial || !arctic || _lightMaterial->shader() != arctic) {
        kit::Log::Error("Arctic effect requires arctic shader, aborting.");
        gameObject()->SetActive(false);
        return;
    }
    kit::EngineRandom& random = kit::EngineRandom::Shared();
    // With no options, the material keeps the tint it has.
    if (!_tintOptions.empty()) {
        const int32_t pick = random.Range(0, static_cast<int32_t>(_tintOptions.size()));
        _lightMaterial->SetColor(tint, _tintOptions[static_cast<size_t>(pick)]);
    }
    if (_lightTransform) {
        _lightTransform->SetEulerAngles(engine::Vector3(0.0f, random.Range(_rotationRange.x, _rotationRange.y), 0.0f));
    }
}

} // namespace Game
