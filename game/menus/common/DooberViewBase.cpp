/*
 * Plays one icon's flight as a tween sequence: pop out, fly, land, linger, hand the view back.
 * AnimateDoober picks the flight values and Animate builds the sequence from them; Land runs when
 * the flight tween completes. Views are reused, so a new flight kills the previous sequence first
 * and resets size, scale, position and alpha before its own tweens run.
 */
#include "game/menus/common/DooberViewBase.h"

#include <utility>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/util/scene/SceneObjectExtensions.h"
#include "game/menus/common/DooberCollectionView.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

// With these values the first icon leaves at 0.4 s, lands at 1.5 s and is handed back at 2.15 s.
DooberViewBase::Flight DooberViewBase::BaseFlight() {
    Flight flight;
    flight.StartScale = engine::Vector3(0.5f);
    flight.PopScale = engine::Vector3(1.2f);
    flight.FlightSeconds = BaseFlightSeconds;
    flight.FlightEase = kit::Ease::InBack;
    flight.LandingScale = engine::Vector3(0.95f);
    flight.TailSeconds = 0.65f;
    return flight;
}

void DooberViewBase::InitItem() {
    transform()->SetLocalScale(engine::Vector3(1.0f));
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        // Anchored positions count from the canvas's bottom-left corner.
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(0.0f));
    }
}

// The burst is hidden rather than destroyed, since the view can fly again.
void DooberViewBase::TerminateItem() {
    SetIsPlayingState(false);
    if (engine::ParticleSystem* particle = _finalParticle.Get()) {
        particle->gameObject()->SetActive(false);
    }
}

void DooberViewBase::PlayFinalParticle() {
    if (engine::ParticleSystem* particle = _finalParticle.Get()) {
        Core::SceneObjectExtensions::Reset(*particle->gameObject());
    }
}

// preserveAspect keeps a sprite that is not square from being stretched to the icon's rect.
void DooberViewBase::SetSprite(engine::Sprite* sprite) {
    if (engine::Image* image = _imageComponent.Get()) {
        image->SetSprite(sprite);
        image->preserveAspect = true;
    }
}

void DooberViewBase::SetIsPlayingState(bool playing) {
    _isPlaying = playing;
}

void DooberViewBase::AnimateDoober(const DooberAnimationParams& data, int index, std::function<void()> onComplete) {
    Animate(data, index, std::move(onComplete), BaseFlight());
}

// Stops the sequence from driving a destroyed view.
void DooberViewBase::OnDestroy() {
    _sequence->Kill();
}

void DooberViewBase::Animate(const DooberAnimationParams& data, int index, std::function<void()> onComplete,
                             const Flight& flight) {
    _sequence->Kill();
    SetSprite(data.Sprite);
    engine::Transform* self = transform();
    self->SetLocalScale(flight.StartScale);
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) {
        rect = GetComponent<engine::RectTransform>();
    }
    if (rect) {
        // A size of about zero means none was given: (0, 0) becomes 100 by 100, while (64, 32) is
        // used as it is.
        const float squared = data.SpriteSize.x * data.SpriteSize.x + data.SpriteSize.y * data.SpriteSize.y;
        rect->SetSizeDelta(squared < 1e-10f ? engine::Vector2(DefaultSize) : data.SpriteSize);
    }
    kit::EngineRandom& random = kit::EngineRandom::Shared();
    const float r1 = random.Range(_dooberRandomRangeX.x, _dooberRandomRangeX.y);
    const float r2 = random.Range(_dooberRandomRangeX.x, _dooberRandomRangeX.y);

    const auto [start, end] = DooberCollectionView::GetTranslatedScreenPositions(*this, data);
    const engine::Canvas* canvas = DooberCollectionView::DooberCanvas(*this);
    float factor = canvas ? canvas->scaleFactor() : 1.0f;
    // Keeps the divisions below from using a zero or negative scale.
    if (factor <= 0.0f) {
        factor = 1.0f;
    }
    // Turns screen pixels into canvas units: at a factor of 2, (700, 1800) becomes (350, 900).
    const engine::Vector3 s = start / factor;
    const engine::Vector3 e = end / factor;
    (*_moveVector)[0] = s;
    (*_moveVector)[2] = e;

    engine::Image* image = _imageComponent.Get();
    // Invisible at the start point until its turn.
    if (image) {
        engine::Color color = image->color();
        color.a = 0.0f;
        image->SetColor(color);
    }
    if (rect) {
        rect->SetAnchoredPosition(engine::Vector2(s.x, s.y));
    }

    // For index 3 the pop starts at 0.45 s, and a base flight leaves at 0.85 s and lands at 1.95
    // s.
    const float t0 = static_cast<float>(index) * IndexDelaySeconds;
    // Offsets of 4 and -6 move the icon by (10, -15), or by (10, 0) when it pops sideways.
    const engine::Vector2 pop(r1, flight.PopsSideways ? 0.0f : r2);
    const engine::Vector2 popEnd = engine::Vector2(s.x, s.y) + PopReach * pop;
    // Callbacks hold a Ref and check it, as the view may be destroyed before they run.
    engine::Ref<DooberViewBase> view(this);
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.SetTarget(this);
    sequence.Insert(t0, engine::UiTweens::DOAnchorPos(rect, popEnd, PopSeconds)
                            .SetEase(kit::Ease::OutQuad)
                            .OnStart([view] {
                                if (DooberViewBase* live = view.Get()) {
                                    live->SetIsPlayingState(true);
                                }
                            }));
    sequence.Join(engine::UiTweens::DOFade(image, 1.0f, FadeInSeconds));
    const engine::Vector3 popScale = flight.PopScale;
    engine::Ref<engine::Transform> scaled(self);
    sequence.Join(engine::TransformTweens::DOScale(self, popScale, PopSeconds)
                      .SetEase(kit::Ease::OutBounce)
                      .OnComplete([scaled, popScale] {
                          engine::TransformTweens::DOScale(scaled.Get(), popScale, PopSettleSeconds);
                      }));
    // Only the first icon of a request reports its landing.
    std::function<void()> first = index == 0 ? data.FirstDooberReceived : std::function<void()>();
    // Keeps its own copies, because data and flight belong to the caller and may be gone by the
    // landing.
    auto landing = [view, first = std::move(first), landingScale = flight.LandingScale] {
        if (DooberViewBase* live = view.Get()) {
            live->Land(first, landingScale);
        }
    };
    sequence.Insert(t0 + FlightDelaySeconds,
                    engine::UiTweens::DOAnchorPos(rect, engine::Vector2(e.x, e.y), flight.FlightSeconds)
                        .SetEase(flight.FlightEase)
                        .OnComplete(std::move(landing)));
    // Without this tail the view would be handed back at the landing, cutting off the burst and
    // the 0.5 s fade.
    sequence.AppendInterval(flight.TailSeconds);
    sequence.OnComplete(std::move(onComplete));
    *_sequence = sequence;
}

// firstReceived is empty for every icon but the first, so later landings only play their effects.
void DooberViewBase::Land(const std::function<void()>& firstReceived, engine::Vector3 landingScale) {
    if (firstReceived) {
        firstReceived();
    }
    PlayFinalParticle();
    engine::TransformTweens::DOScale(transform(), landingScale, LandingScaleSeconds);
    engine::UiTweens::DOFade(_imageComponent.Get(), 0.0f, FadeOutSeconds);
}

} // namespace Game::Menus
