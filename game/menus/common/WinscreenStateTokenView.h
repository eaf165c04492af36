#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/ui/ITransitionable.h"

namespace engine {
class GameObject;
}

namespace Game::Menus {

// The win screen's victory token in its transition: nothing of its own to
// play, and its sparkle comes on once the token has come in.
class WinscreenStateTokenView : public engine::MonoBehaviour, public Lumarth::UIFramework::ITransitionable {
public:
    engine::Ref<engine::GameObject> _particleSystem;

    Lumarth::UIFramework::TransitionCallbackStruct StartTransitions(bool isIntro) override;
    void OnTransitionFinished() override;
};

} // namespace Game::Menus
