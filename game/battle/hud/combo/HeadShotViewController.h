#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tween/Sequence.h"

namespace engine {
class FeedbackPlayer;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace Game::Core::UI {

// The precision-hit banner of the battle HUD: for every precision strike a
// haptic buzz and a banner that pops in, holds for two seconds and pops out.
// A strike during the banner completes the running one at once and starts
// again from its beginning.
class HeadShotViewController : public engine::MonoBehaviour {
public:
    static constexpr const char* TemplateName = "HeadShotViewController";
    static constexpr const char* TextKey = "core_precision_hit";
    // The banner's length: 0.2 s in, the text's 0.5 s, a hold and 0.2 s out.
    static constexpr float BannerSeconds = 2.9f;

    // Editor fields.
    engine::Ref<engine::Image> _precisionHitImage;
    engine::Ref<engine::Text> _precisionHitText;
    engine::Ref<engine::Image> _precisionHitIcon;
    engine::Ref<engine::GameObject> _particleSystem;
    engine::Ref<engine::GameObject> _extraParticle;
    engine::Ref<engine::FeedbackPlayer> _feedbackPlayer;

    void Initialize();
    void HandleHaptics();
    void PlayPrecisionBannerAnim();

    static HeadShotViewController* Create(engine::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override { _state->precisionShotBannerSeq.Kill(false); }

private:
    struct State {
        kit::Sequence precisionShotBannerSeq;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
