/*
 * Fades a zone's markers by tweening one float, the glow, on the zone's material. SetActive
 * records the new state, then either writes the final glow at once or builds a sequence that
 * starts from the glow as it stands, so a reversal midway carries on from there. One sequence is
 * held at a time, and the destructor kills it.
 */
#include "game/battle/weapons/precision/ZoneVisualContainer.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/MaterialTweens.h"
#include "engine/scene/GameObject.h"
#include "game/battle/weapons/precision/PrecisionZoneShaderWrapper.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Tweener.h"
#include "kit/tween/Tweens.h"

namespace Game::Weapons {

ZoneVisualContainer::ZoneVisualContainer(
    engine::GameObject* zoneObject, const Pellan::PellanKeltaIntegration::Load::PrecisionZoneData* precisionZoneData,
    engine::Material* zoneMaterialInstance)
    : _zoneObject(zoneObject), _zoneData(precisionZoneData), _zoneMaterialInstance(zoneMaterialInstance) {}

ZoneVisualContainer::~ZoneVisualContainer() {
    _seq.Kill();
}

void ZoneVisualContainer::SetActive(bool isActive, bool shouldAnimate) {
    if (isActive == _isActive) {
        return;
    }
    // Has to come before the new fade: a hide left running would switch the object off after a
    // later show.
    _seq.Kill();
    _seq = kit::Sequence();
    _isActive = isActive;
    const float target = isActive ? PrecisionZoneShaderWrapper::ShownGlow : PrecisionZoneShaderWrapper::HiddenGlow;
    engine::Material* material = _zoneMaterialInstance.Get();
    engine::GameObject* object = _zoneObject.Get();
    if (!shouldAnimate) {
        if (material != nullptr) {
            material->SetFloat(PrecisionZoneShaderWrapper::GlowProperty, target);
        }
        if (object != nullptr) {
            object->SetActive(isActive);
        }
        return;
    }
    const float current = material != nullptr ? material->GetFloat(PrecisionZoneShaderWrapper::GlowProperty) : target;
    const float range = PrecisionZoneShaderWrapper::HiddenGlow - PrecisionZoneShaderWrapper::ShownGlow;
    // Hiding from the midpoint of the range takes 2.0 * 0.5 = 1 second. Without a material,
    // current equals target and the duration is zero.
    const float duration = (isActive ? ShowDuration : HideDuration) * std::fabs(target - current) / range;
    if (isActive && object != nullptr) {
        object->SetActive(true);
    }
    kit::Tweener fade = engine::MaterialTweens::DOFloat(material, PrecisionZoneShaderWrapper::GlowProperty, target,
                                                        duration);
    fade.SetEase(isActive ? kit::Ease::OutQuad : kit::Ease::InQuint);
    _seq = kit::Tweens::Sequence();
    _seq.Insert(FadeDelay, fade);
    if (!isActive) {
        // Captures the object's reference rather than this, so the callback stays valid if the
        // container is moved during the fade.
        _seq.OnComplete([zone = _zoneObject] {
            if (engine::GameObject* hidden = zone.Get()) {
                hidden->SetActive(false);
            }
        });
    }
}

} // namespace Game::Weapons
