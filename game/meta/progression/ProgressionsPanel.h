#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ITransitionable.h"
#include "game/data/player/ItemUnlockUtility.h"

namespace engine {
class CanvasGroup;
class Transform;
} // namespace engine

namespace Game::Meta {

class BonusProgressView;
class GunProgressView;
class TorpedosProgressView;

// Groups the torpedo, gun and bonus progress views: it starts them once, from
// the experience before the last gain, and shows the group while any of them
// is on. It takes part in its screen's transitions without a tween of its
// own.
class ProgressionsPanel final : public engine::MonoBehaviour, public Lumarth::UIFramework::ITransitionable {
public:
    // Builds the panel with its three views under `parent`, switched off.
    static ProgressionsPanel* Create(engine::Transform* parent);

    engine::Ref<TorpedosProgressView> torpedosProgressView;
    engine::Ref<GunProgressView> gunProgressView;
    engine::Ref<BonusProgressView> bonusProgressView;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // For a panel that reads another player's state than the game's.
    void UseSources(UnlockSources sources) { _state->sources = sources; }

    // Below level 1 the panel switches off. The first time: the torpedo view
    // (on while premium torpedoes are and the leagues are not fused) and
    // the gun view from ProgressData::LastXp, fading in after `delay`, the
    // bonus view from LastXp to Xp. Every time: the group's alpha is 1 while
    // any view is on, else 0.
    void UpdateView(float delay);

    // Visible while the torpedo or the bonus view is on; no tween, no delay.
    Lumarth::UIFramework::TransitionCallbackStruct StartTransitions(bool isIntro) override;
    void OnTransitionFinished() override {}

    bool ViewsInitialized() const { return _state->initialized; }

private:
    UnlockSources Sources() const { return _state->sources ? *_state->sources : UnlockSources::Current(); }
    bool TorpedoViewOn() const;
    bool GunViewOn() const;
    bool BonusViewOn() const;
    void SetVisible(bool visible);

    struct State {
        std::optional<UnlockSources> sources;
        bool initialized = false;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta
