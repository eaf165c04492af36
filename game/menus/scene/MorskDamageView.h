#pragma once

#include <functional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/flow/types/MissionProgressType.h"
#include "kit/core/Disposable.h"
#include "kit/di/IInjectable.h"
#include "kit/reactive/ReactiveProperty.h"

namespace engine {
class GameObject;
class Material;
} // namespace engine

namespace kit {
class SignalBus;
}

namespace Game {
class IVehicleHpProvider;
}

namespace Game::Menus {

class VehicleMono;

// One damage level's look of the hull.
struct DamageViewData {
    float DamageVisibilityValue = 0.0f;
    engine::Vector4 DamageMask{0.0f};
    engine::Vector4 DamageUVScale{0.0f};
    engine::Vector4 DamageUVOffset{0.0f};
    engine::Vector4 FireVisibility{0.0f};
    bool ParticleActive = false;
};

// How damaged the menu's vehicle looks: one of three levels from its current
// and base hit points, written to the hull's shader with the fire shown or
// not. It keeps no level of its own: every enable, HP change and change of
// progression evaluates afresh.
class MorskDamageView : public engine::MonoBehaviour, public kit::IInjectable {
public:
    static constexpr const char* DamageValue = "_DamageValue";
    static constexpr const char* FireRange = "_FireRange";
    static constexpr const char* DamageMask = "_DamageMask";
    static constexpr const char* UVOffset = "_UVOffset";
    static constexpr const char* UVScale = "_UVScale";
    static constexpr const char* BaseColor = "_BaseColor";

    // Asset fields.
    engine::Ref<VehicleMono> _vehicleMono;
    engine::Ref<engine::Material> _morskMat;
    std::vector<DamageViewData> _damageViewDefinitions;
    engine::Ref<engine::GameObject> _fireParticles;
    std::vector<engine::Ref<engine::Material>> _particleMaterials;

    struct Services {
        kit::SignalBus* bus = nullptr;
        const kit::IReadOnlyReactiveProperty<Core::MissionProgressType>* progression = nullptr;
        // The HP of the progression's vehicles; null when none answers.
        std::function<IVehicleHpProvider*(Core::MissionProgressType)> hpProviderFor;
    };
    void Inject(kit::DiContainer& container) override;
    void Use(Services services);

    void SetDamage();
    void DetermineDamageLevel(float ratio);
    void SetDamageLevel(int level);
    void SetParticleMaterialOpacity(float value);
    void CacheCurrentMaterialState();
    void PlayRepairVfx() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct State {
        Services services;
        bool injected = false;
        kit::Disposable hpChanged;
        kit::Disposable progressionChanged;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
