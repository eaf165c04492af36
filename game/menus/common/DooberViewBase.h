#pragma once

#include <array>
#include <functional>

#include "engine/math/MathTypes.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UiFwd.h"
#include "game/core/pools/IPoolItem.h"
#include "game/menus/common/DooberAnimationParams.h"
#include "game/menus/types/DooberViewType.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Sequence.h"

namespace Game::Menus {

// One flying reward icon on the doober canvas. It pops out of the start
// point, flies to the end point, lands with a burst and fades, then goes back
// to its pool; the icons of one request take their turns 0.15 s apart. The
// view classes differ only in the values of their flight.
class DooberViewBase : public engine::MonoBehaviour, public IPoolItem {
public:
    // What tells one view class's flight from another's.
    struct Flight {
        engine::Vector3 StartScale;
        // The pop moves the icon sideways only.
        bool PopsSideways = false;
        engine::Vector3 PopScale;
        float FlightSeconds = 0.0f;
        kit::Ease FlightEase = kit::Ease::Linear;
        engine::Vector3 LandingScale;
        // How long it lingers after landing before it goes back to its pool.
        float TailSeconds = 0.0f;
    };

    static constexpr float IndexDelaySeconds = 0.15f;
    static constexpr float PopSeconds = 0.5f;
    static constexpr float FadeInSeconds = 0.35f;
    static constexpr float PopSettleSeconds = 0.25f;
    static constexpr float FlightDelaySeconds = 0.4f;
    static constexpr float LandingScaleSeconds = 0.02f;
    static constexpr float FadeOutSeconds = 0.5f;
    static constexpr float PopReach = 2.5f;
    static constexpr float DefaultSize = 100.0f;
    // The plain icon's flight, after its pop.
    static constexpr float BaseFlightSeconds = 1.1f;

    // The plain reward icon's flight.
    static Flight BaseFlight();

    // Template data.
    DooberViewType _dooberViewType = DooberViewType::LegacyRewardDoober;
    // May be absent: the landing then plays no burst.
    engine::Ref<engine::ParticleSystem> _finalParticle;
    // The icon image on the view's own object.
    engine::Ref<engine::Image> _imageComponent;
    engine::Ref<engine::RectTransform> _rectTransform;
    // Min and max of the random pop offsets.
    engine::Vector2 _dooberRandomRangeX{-10.0f, 10.0f};

    void InitItem() override;
    void TerminateItem() override;
    virtual void PlayFinalParticle();
    virtual void SetSprite(engine::Sprite* sprite);
    virtual void SetIsPlayingState(bool playing);
    // Starts the flight of the index-th icon of a request; onComplete hands
    // the view back once it has lingered after landing.
    virtual void AnimateDoober(const DooberAnimationParams& data, int index, std::function<void()> onComplete);

    // From its pop until it goes back to its pool.
    bool IsPlaying() const { return _isPlaying; }
    // The current flight's start and end in canvas units (index 0 and 2).
    const std::array<engine::Vector3, 3>& MoveVector() const { return *_moveVector; }
    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }

protected:
    void OnDestroy() override;
    void Animate(const DooberAnimationParams& data, int index, std::function<void()> onComplete, const Flight& flight);

private:
    void Land(const std::function<void()>& firstReceived, engine::Vector3 landingScale);

    bool _isPlaying = false;
    engine::Transient<std::array<engine::Vector3, 3>> _moveVector;
    engine::Transient<kit::Sequence> _sequence;
};

} // namespace Game::Menus
