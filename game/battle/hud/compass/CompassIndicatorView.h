#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace Game::Core::UI {

// One unit's marker on the compass strip: red for an enemy, green for the
// rest, its distance in metres while the unit is looked at, a blink when the
// unit is hit, a flash when it changes sides, and a swell and fade when it
// leaves the compass. One sequence at a time: each effect completes the one
// before it.
class CompassIndicatorView : public engine::MonoBehaviour {
public:
    static constexpr float FadeSeconds = 0.25f;

    // Editor fields.
    engine::Ref<engine::Image> _indicationImage;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::GameObject> _distanceContainer;
    engine::Ref<engine::Text> _distanceTxt;
    engine::Ref<engine::Text> _shipNameTxt;
    engine::Ref<engine::GameObject> _flashParticle;

    void SetShipName(const std::string& name);
    void ShowDistanceMeter(bool show);
    void SetBehaviorIndicator(bool isEnemy);
    // "1234.5 m", written when the meter shows: every marker measures its
    // unit each frame, only the looked-at ones show it.
    void UpdateDistanceMeter(float distance);
    void BlinkIndicator(int count);
    void TriggerFlash();
    // Joins the sequence of this frame's TriggerFlash (the compass always
    // flashes a marker it removes); the marker ends switched off.
    void DestroyIndicator();

    bool IsDestroyed() const { return _state->isDestroyed; }
    float LastDistance() const { return _state->lastDistance; }
    engine::RectTransform* Rect() const { return _rectTransform.Get(); }

    // A marker's tree under `parent`, left switched off as a template is:
    // the marker image, the distance label in its container, the name label
    // and the flash.
    static CompassIndicatorView* Create(const std::string& name, engine::Transform* parent);

protected:
    void OnDestroy() override { _state->seq.Kill(false); }

private:
    void WriteDistance();

    struct State {
        bool isDestroyed = false;
        float lastDistance = 0.0f;
        // The distance last written on the label.
        float shownDistance = -1.0f;
        kit::Sequence seq;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
