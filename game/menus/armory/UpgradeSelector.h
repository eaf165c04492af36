#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "kit/core/Disposable.h"
#include "kit/core/MainLoop.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class UpgradeController;

namespace Game::Menus {

// The upgrade type the armory's selectors last showed as selected; the stat
// rows follow it. One per engine.
class UpgradeSelection final : public kit::LoopService {
public:
    explicit UpgradeSelection(kit::MainLoop&) {}

    Pellan::PellanKeltaIntegration::EAdsPlacementType Current = Pellan::PellanKeltaIntegration::EAdsPlacementType::None;
};

// The armory's button for one upgrade type: a tap selects the type, and its
// marks show whether a level is affordable, whether the type is maxed and
// whether it is the selected one. Every refresh turns the menu camera and the
// model's highlight to the selected type's part of the vehicle.
class UpgradeSelector : public engine::MonoBehaviour {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;

    // Editor fields.
    EAdsPlacementType _upgradeType = EAdsPlacementType::None;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _canUpgrade;
    engine::Ref<engine::GameObject> _selected;
    engine::Ref<engine::GameObject> _selectorMask;
    engine::Ref<engine::GameObject> _idleMask;
    engine::Ref<engine::Text> _buttonText;
    engine::Color _activeColor = engine::Color::white();
    engine::Color _inactiveColor{0.5f, 0.5f, 0.5f, 1.0f};

    EAdsPlacementType UpgradeType() const { return _upgradeType; }
    bool IsUpgradeType(EAdsPlacementType type) const { return type == _upgradeType; }
    void Show(EAdsPlacementType selected);

    // The type the selectors of this object's engine last showed as selected.
    static EAdsPlacementType CurrentlySelectedUpgrade(const engine::Component& component);

    // The section of the vehicle the camera shows for a selected type.
    enum class Section { Gun, Torpedo, Reward, Back };
    static Section SectionOf(EAdsPlacementType type);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Inject();

    struct Services {
        ::UpgradeController* upgrades = nullptr;
        kit::SignalBus* bus = nullptr;
        kit::Disposable click;
    };
    engine::Transient<Services> _services;
};

} // namespace Game::Menus
