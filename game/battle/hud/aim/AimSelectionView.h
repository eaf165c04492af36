#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace Game::Core::UI {

// The animated marker an aimed ability puts on its target: arrows and two
// rings that close in, then breathe until the marker is let go. A second
// activation before a deactivation has finished does nothing, nor does a
// second deactivation.
class AimSelectionView : public engine::MonoBehaviour {
public:
    static constexpr const char* TemplateName = "AimSelectionView";

    // Editor fields.
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::Transform> _rootTransform;
    engine::Ref<engine::Transform> _arrowsContainer;
    engine::Ref<engine::CanvasGroup> _arrowsGroup;
    engine::Ref<engine::Image> _crosshair1;
    engine::Ref<engine::Image> _crosshair2;

    void SetPosition(engine::Vector3 worldPosition);
    void SetState(bool show);
    void ActivateCrosshair();
    void DeactivateCrosshair();
    void PlayLoopingSequence();

    static AimSelectionView* Create(engine::Transform* parent);

protected:
    void OnDestroy() override;

private:
    struct State {
        kit::Sequence seq;
        kit::Sequence loopSeq;
        bool activateWasCalled = false;
        bool deactivateWasCalled = false;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
