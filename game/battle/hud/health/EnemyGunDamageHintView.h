#pragma once

#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UiFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Sequence.h"

namespace Game {
class MissionSceneController;
}

namespace Game::Core::UI {

// Where the shot that hurt the player came from: a marker flashes at the
// left or right edge of the screen for a source off screen (or behind the
// camera), in the middle for one in view. One hint at a time: a hit while
// one flashes shows nothing new.
class EnemyGunDamageHintView : public engine::MonoBehaviour {
public:
    static constexpr const char* TemplateName = "EnemyGunDamageHintView";
    static constexpr float FadeInDuration = 0.05f;
    static constexpr float FadeOutDuration = 0.5f;

    // Editor fields.
    engine::Ref<engine::Image> left;
    engine::Ref<engine::Image> right;
    engine::Ref<engine::Image> middle;

    void Inject(kit::DiContainer& container);

    // The marker a source at `position` lights, as seen by `camera`.
    static engine::Image* ChooseMarker(const engine::Camera& camera, engine::Vector3 position, engine::Image* left,
                                       engine::Image* right, engine::Image* middle);
    bool IsDamageSequencePlaying() const { return *_isDamageSequencePlaying; }

    // The view with its three markers, switched off until the HUD places it.
    static EnemyGunDamageHintView* Create(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMissionStarted();
    void ShowHint(engine::Vector3 sourcePosition);
    void Flash(engine::Image* marker, kit::Sequence& sequence);

    kit::SignalBus* _signalBus = nullptr;
    MissionSceneController* _missionSceneController = nullptr;
    engine::Transient<kit::Sequence> _leftDamageSequence;
    engine::Transient<kit::Sequence> _rightDamageSequence;
    engine::Transient<kit::Sequence> _middleDamageSequence;
    engine::Transient<bool> _isDamageSequencePlaying;
    engine::Transient<engine::Ref<engine::Camera>> _camera;
    engine::Transient<kit::Disposable> _missionStarted;
    engine::Transient<kit::Disposable> _damageHeard;
};

} // namespace Game::Core::UI
