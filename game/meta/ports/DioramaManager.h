#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/flow/IDioramaDisplay.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Sequence.h"

namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class TransientData;
}
namespace Pellan::PellanKeltaIntegration::Load {
class MetaGameConfiguration;
}

namespace Game::Meta {

class Diorama;
class DioramaBuilding;
class MetaUI;
class PortsManager;

// The port scene's diorama: it builds the viewed port's scene from the
// template PortsManager chooses, turns each held build step into fill and
// committed hammers, spends them when the hold ends, finishes buildings and
// ports, slides between ports as the player browses and keeps the port
// screen told. A step never fills past what the committed hammers pay for,
// so a short balance stops the building where it ends.
class DioramaManager : public engine::MonoBehaviour, public Core::IDioramaDisplay {
public:
    static constexpr float CompleteAt = 0.999f;
    static constexpr float SlideSeconds = 0.25f;
    static constexpr float SlideBackSeconds = 0.5f;
    static constexpr float OldSlideDelay = 0.01f;

    // Editor fields.
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::Camera> _metaCamV2;
    engine::Vector3 _dioramaSwitchPosition{5.0f, 0.0f, 0.0f};
    // What the buildings' renderers draw with.
    engine::Ref<engine::Material> _buildingMaterial;

    struct Services {
        PortsManager* Ports = nullptr;
        kit::SignalBus* Bus = nullptr;
        Core::UIManager* UI = nullptr;
        Data::TransientData* Transient = nullptr;
        Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration* MetaGame = nullptr;
    };
    // The services, when the manager is made outside the meta scene (tests).
    void Use(const Services& services);
    void Inject(kit::DiContainer& container);

    // The meta scene's diorama: the manager at the scene's origin, the camera
    // that looks at the buildings, the completion burst and the buildings'
    // material. It wakes (and registers itself) as it is made.
    static DioramaManager* CreateInScene();

    void OnShow() override;
    void OnHide() override;

    void ProgressBuilding();
    void StopProgressBuilding();
    void SwitchDiorama(bool next);

    Diorama* CurrentDiorama() const;
    bool IsShown() const { return _state->shown; }
    bool IsProgressionBlocked() const { return _state->blockProgression; }
    int32_t HammerSpentInProgress() const { return _state->hammerSpentInProgress; }
    int32_t PrevBuildingPrice() const { return _state->prevBuildingPrice; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Hide();
    void SetLevel();
    void InitDiorama(int32_t index);
    void InitBuildings(bool switching);
    void InitPrice(bool bounce);
    void SpendCurrency(bool capped);
    void SendCoins(DioramaBuilding& building);
    void UpdateBonus();
    void SetBonusProgress();
    float PaidUpTo() const;
    int32_t RemainingPrice() const;
    bool ScreenPosition(engine::Vector3 world, engine::Vector3& screen);
    MetaUI* Screen() const;

    struct State {
        Services services;
        bool injected = false;
        bool shown = false;
        bool bonusEnabled = false;
        bool blockProgression = false;
        int32_t hammerSpentInProgress = 0;
        int32_t prevBuildingPrice = 0;
        int32_t tick = 0;
        bool loggedNoCamera = false;
        kit::DiContainer* registeredIn = nullptr;
        engine::Ref<Diorama> currentDiorama;
        engine::Ref<Diorama> oldDiorama;
        engine::Ref<MetaUI> metaUI;
        kit::Sequence switchSeq;
        kit::CompositeDisposable subscriptions;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta
