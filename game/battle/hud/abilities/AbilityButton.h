#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UIEvent.h"
#include "game/battle/player/types/AbilityType.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace Game::Core {
class CooldownHandler;
class IrregularFillHandler;
} // namespace Game::Core
namespace Game::Menus {
class ButtonBase;
}
namespace Game::Player {
class PlayerAbilityCooldownHandler;
}

namespace Game::Core::UI {

// One ability's button: its cooldown drawn as a fill, pressable (full size,
// full colour) once the ability is ready, a flash when the level's events
// fill the cooldown by a big step at once, and a use request when pressed.
// Pooled: each spawn is initialised for one ability, and switching it off
// lets go of everything it listened to.
class AbilityButton : public engine::MonoBehaviour {
public:
    static constexpr std::string_view TemplateName = "AbilityButton";
    static constexpr float NotReadyScale = 0.8f;
    static constexpr float NotReadyTint = 0.8f;
    static constexpr float FeedbackSeconds = 1.0f;

    // Editor fields.
    engine::Ref<Menus::ButtonBase> button;
    engine::Ref<IrregularFillHandler> fillHandler;
    engine::Ref<engine::GameObject> readyImage;
    // A fill step above this flashes the feedback.
    float cooldownReducedFeedbackThreshold = 0.1f;
    engine::Ref<engine::GameObject> cooldownReducedFeedback;
    // Optional.
    engine::Ref<engine::Image> _art;

    // The shipped default template, under TemplateName; registered once per
    // engine.
    static void RegisterTemplate(engine::Engine& engine);

    void Inject(kit::DiContainer& container);
    void Initialize(AbilityType type);

    AbilityType Type() const { return _state->abilityType; }
    bool IsInteractable() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();
    void SetViewState();
    void SubscribeToTimer();
    void OnClicked();
    void LetGo();

    struct State {
        kit::SignalBus* signalBus = nullptr;
        Player::PlayerAbilityCooldownHandler* abilityCooldownHandler = nullptr;
        AbilityType abilityType = AbilityType::Unidentified;
        std::shared_ptr<CooldownHandler> cooldownHandler;
        kit::Disposable timerUpdateHandle;
        kit::Disposable abilityUseStreamHandle;
        engine::UIEvent<>::ListenerId clickListener = 0;
        kit::Sequence blinkSeq;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
