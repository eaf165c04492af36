/*
 * Turns a vehicle's share of remaining hit points into one of three looks and writes that look to
 * the hull material and the fire object. Services arrive once, through Inject or straight through
 * Use, which also subscribes to two signals. From then on OnEnable and both signals run SetDamage,
 * which divides current by base HP from the provider for the present progression;
 * DetermineDamageLevel makes a level of the ratio and SetDamageLevel applies it. Particle opacity
 * and the caching of the material's state stand apart from that path.
 */
#include "game/menus/scene/MorskDamageView.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/health/types/IVehicleHpProvider.h"
#include "game/battle/mission/MissionConfigManager.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/containers/SceneContextType.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/player/IGameFlowProgression.h"
#include "game/menus/types/VehicleMono.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

namespace {

// Both bounds are exclusive: exactly 0.35 is still level 1 and exactly 0.75 is level 0. The heavy
// bound is tested first, so it has to stay the smaller one or level 1 could not be reached.
constexpr float HeavyDamageBelow = 0.35f;
constexpr float LightDamageBelow = 0.75f;

} // namespace

void MorskDamageView::Awake() {
    if (kit::DiContainer* meta = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Meta)) {
        Inject(*meta);
    }
}

// Each service is optional. Without a bus no signal triggers an evaluation, without a progression
// SetDamage assumes Regular, and without the mission manager hpProviderFor stays empty and
// SetDamage does nothing.
void MorskDamageView::Inject(kit::DiContainer& container) {
    Services services;
    services.bus = container.TryResolve<kit::SignalBus>();
    if (auto* flow = container.TryResolve<Data::IGameFlowProgression>()) {
        // The address of the property is kept, not its value, so each later evaluation reads the
        // progression of that moment.
        services.progression = &flow->CurrentProgression();
    }
    if (auto* missions = container.TryResolve<MissionConfigManager>()) {
        services.hpProviderFor = [missions](Core::MissionProgressType type) -> IVehicleHpProvider* {
            // A missing provider shows up as a logic_error. It is logged and turned into null,
            // which SetDamage takes as a reason to keep the present look; other exceptions pass
            // through.
            try {
                return &missions->GetHpProvider(type);
            } catch (const std::logic_error& error) {
                kit::Log::Error(std::string("The menu's damage look finds no HP: ") + error.what());
                return nullptr;
            }
        };
    }
    Use(std::move(services));
}

void MorskDamageView::Use(Services services) {
    State& state = *_state;
    // The first call wins: a later one neither replaces the services nor subscribes the handlers a
    // second time.
    if (state.injected) {
        return;
    }
    state.injected = true;
    // The services are stored before subscribing because the handlers read them from the state.
    // The parameter has been moved from, so the bus is taken from the stored copy.
    state.services = std::move(services);
    if (kit::SignalBus* bus = state.services.bus) {
        state.hpChanged = bus->Subscribe<Core::VehicleHpChangedSignal>([this] { SetDamage(); });
        state.progressionChanged = bus->Subscribe<Core::MissionProgressTypeChangedSignal>([this] { SetDamage(); });
    }
}

void MorskDamageView::OnEnable() {
    SetDamage();
}

void MorskDamageView::OnDestroy() {
    // The handlers capture this, so they must be gone before the view is.
    _state->hpChanged.Dispose();
    _state->progressionChanged.Dispose();
}

void MorskDamageView::SetDamage() {
    const Services& services = _state->services;
    const VehicleMono* vehicle = _vehicleMono.Get();
    if (!services.hpProviderFor || vehicle == nullptr || vehicle->Info == nullptr) {
        return;
    }
    const Core::MissionProgressType progression =
        services.progression ? services.progression->Value() : Core::MissionProgressType::Regular;
    IVehicleHpProvider* provider = services.hpProviderFor(progression);
    if (provider == nullptr) {
        return;
    }
    // Both values become float before the division; dividing whole numbers would turn 74 of 100
    // into 0 and show the heaviest level.
    const auto current = static_cast<float>(provider->GetCurrentHpFor(*vehicle->Info));
    const auto base = static_cast<float>(provider->GetBaseHpFor(*vehicle->Info));
    // A base of 0 gives NaN or infinity, neither of which is below a bound:
    // the undamaged look.
    DetermineDamageLevel(current / base);
}

void MorskDamageView::DetermineDamageLevel(float ratio) {
    int level = 0;
    if (ratio < HeavyDamageBelow) {
        level = 2;
    } else if (ratio < LightDamageBelow) {
        level = 1;
    }
    SetDamageLevel(level);
}

void MorskDamageView::SetDamageLevel(int level) {
    // A level without a definition leaves hull and fire as they are. The size is cast to int so
    // that a negative level is compared as a signed number.
    if (level < 0 || level >= static_cast<int>(_damageViewDefinitions.size())) {
        return;
    }
    const DamageViewData& look = _damageViewDefinitions[static_cast<size_t>(level)];
    // Hull and fire are checked separately, so a view with only one of them set still shows that
    // part.
    if (engine::Material* hull = _morskMat.Get()) {
        hull->SetFloat(DamageValue, look.DamageVisibilityValue);
        hull->SetVector(FireRange, look.FireVisibility);
        hull->SetVector(DamageMask, look.DamageMask);
        hull->SetVector(UVOffset, look.DamageUVOffset);
        hull->SetVector(UVScale, look.DamageUVScale);
    }
    if (engine::GameObject* fire = _fireParticles.Get()) {
        fire->SetActive(look.ParticleActive);
    }
}

void MorskDamageView::SetParticleMaterialOpacity(float value) {
    for (const engine::Ref<engine::Material>& each : _particleMaterials) {
        engine::Material* material = each.Get();
        if (material == nullptr) {
            continue;
        }
        // The opacity comes on a scale of 0 to 255 and loses its fraction: 127.9 becomes 127/255.
        // The other channels are clamped and rounded to the nearest 255th, halves to even by
        // default, so 0.5 (127.5) becomes 128/255.
        const engine::Color colour = material->GetColor(BaseColor);
        const auto channel = [](float c) { return std::nearbyint(engine::Mathf::Clamp01(c) * 255.0f) / 255.0f; };
        const float alpha = std::trunc(value) / 255.0f;
        material->SetColor(BaseColor, engine::Color(channel(colour.r), channel(colour.g), channel(colour.b), alpha));
    }
}

// Appends the hull's present values as the last definition, and the position in the list is the
// level: with two entries there already, the new one is level 2. The fire flag is no material
// property, so it is entered as off.
void MorskDamageView::CacheCurrentMaterialState() {
    const engine::Material* hull = _morskMat.Get();
    if (hull == nullptr) {
        return;
    }
    DamageViewData look;
    look.DamageVisibilityValue = hull->GetFloat(DamageValue);
    look.FireVisibility = hull->GetVector(FireRange);
    look.DamageMask = hull->GetVector(DamageMask);
    look.DamageUVOffset = hull->GetVector(UVOffset);
    look.DamageUVScale = hull->GetVector(UVScale);
    look.ParticleActive = false;
    _damageViewDefinitions.push_back(look);
}

} // namespace Game::Menus
