#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/tween/Sequence.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Transform;
} // namespace engine

namespace kit {
class DiContainer;
}

namespace Game::Menus {

// The glow on the part of a menu model that belongs to the armory section on
// show (torpedo launcher, core, gun), faded from part to part, and the
// brighter glow after an upgrade was bought. Requests before the view has
// started are ignored: the model may be shown before the scene's container
// exists.
class VehicleUpgradesView : public engine::MonoBehaviour {
public:
    // The order is the one the models' camera tables are authored in.
    enum class UpgradeCategory : int32_t { torpedo = 0, main = 1, gun = 2, offFocus = 3 };

    static constexpr const char* ShaderAlpha = "_Alpha";
    static constexpr const char* ShaderGlowPassVal = "_glow_pass_val";
    static constexpr const char* ShaderColorMultiplier = "_ColorMultiplier";

    // Asset fields.
    engine::Ref<engine::GameObject> _torpedoUpgradeObject;
    engine::Ref<engine::GameObject> _coreUpgradeObject;
    engine::Ref<engine::MeshRenderer> _gunUpgradeObject;
    engine::Ref<engine::GameObject> _glowObject;
    engine::Ref<engine::Material> _upgradeObjectMat;
    engine::Ref<engine::Material> _shineMat;
    engine::Ref<engine::Material> _defaultGunMat;
    float _maxAlpha = 0.5f;
    engine::Color _glowColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _inactiveColor{0.0f, 0.0f, 0.0f, 0.0f};

    void ActivateUpgradeView(UpgradeCategory category);
    void SetAllVisualsInactive();
    void OnUpgrade();

    UpgradeCategory CurrentCategory() const { return _state->currentCategory; }
    bool GlowIsActive() const { return _state->glowIsActive; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ActivateVisuals(engine::GameObject* target);
    void SwapVisuals(engine::MeshRenderer* renderer);
    kit::Sequence NewSequence();

    struct State {
        kit::Sequence seq;
        kit::Sequence upgradeSeq;
        engine::Ref<engine::Transform> glowTransform;
        engine::Ref<engine::Transform> mainCam;
        bool glowIsActive = false;
        UpgradeCategory currentCategory = UpgradeCategory::offFocus;
        bool featureIsActive = false;
        kit::Disposable upgradeChanged;
        // The sequences die with the view's object.
        std::shared_ptr<int> lifetime = std::make_shared<int>(0);
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
