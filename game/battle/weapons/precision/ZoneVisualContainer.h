#pragma once

#include "engine/render/RenderFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "kit/tween/Sequence.h"

namespace Pellan::PellanKeltaIntegration::Load {
class PrecisionZoneData;
}

namespace Game::Weapons {

// One drawn precision zone: its box, the zone it stands for and its own copy
// of the markers' material, whose glow fades it in and out. A new container
// reads as hidden whatever its object shows, so a zone made visible at once
// still fades in on its first switch.
class ZoneVisualContainer {
public:
    // Ease-out over half a second to show, ease-in over two to hide, both
    // scaled by the share of the glow's range still to go.
    static constexpr float ShowDuration = 0.5f;
    static constexpr float HideDuration = 2.0f;
    static constexpr float FadeDelay = 0.01f;

    ZoneVisualContainer(engine::GameObject* zoneObject,
                        const Pellan::PellanKeltaIntegration::Load::PrecisionZoneData* precisionZoneData,
                        engine::Material* zoneMaterialInstance);
    ~ZoneVisualContainer();
    ZoneVisualContainer(ZoneVisualContainer&&) noexcept = default;
    ZoneVisualContainer& operator=(ZoneVisualContainer&&) noexcept = default;
    ZoneVisualContainer(const ZoneVisualContainer&) = delete;
    ZoneVisualContainer& operator=(const ZoneVisualContainer&) = delete;

    // Null once the unit (and the box with it) is gone.
    engine::GameObject* ZoneObject() const { return _zoneObject.Get(); }
    const Pellan::PellanKeltaIntegration::Load::PrecisionZoneData* PrecisionZoneData() const { return _zoneData; }
    engine::Material* ZoneMaterialInstance() const { return _zoneMaterialInstance.Get(); }
    bool IsActive() const { return _isActive; }
    // Whether a fade is under way.
    bool IsFading() const { return _seq.IsActive(); }

    // Nothing when the state is the same. Otherwise the running fade stops
    // and the glow goes to its new value: faded (the box shown at once, or
    // switched off once faded out), or set at once.
    void SetActive(bool isActive, bool shouldAnimate);

private:
    engine::Ref<engine::GameObject> _zoneObject;
    const Pellan::PellanKeltaIntegration::Load::PrecisionZoneData* _zoneData = nullptr;
    engine::Ref<engine::Material> _zoneMaterialInstance;
    kit::Sequence _seq;
    bool _isActive = false;
};

} // namespace Game::Weapons
