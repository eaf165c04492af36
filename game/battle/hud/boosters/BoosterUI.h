#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/boosters/BoosterSlotView.h"
#include "game/battle/hud/boosters/BoosterUIBase.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tween/Sequence.h"

namespace engine {
class GameObject;
}

namespace Game::Core::UI {

class CombinedModePurchaseButton;

// A booster slot with its reel, its purchase button (upgrade points or a
// rewarded video), its locked look and its activation feedback: once taken
// it shrinks the button away, shows the effect and the equipped text, holds
// every input for the feedback and half a second more, and then reports the
// activation.
class BoosterUI : public BoosterUIBase {
public:
    static constexpr float ButtonRevealDuration = 0.25f;
    static constexpr float FeedbackDuration = 0.25f;
    static constexpr float AfterFeedbackWait = 0.5f;

    struct BoosterUILockedState {
        engine::Ref<engine::GameObject> _object;
        engine::Ref<engine::Text> _unlockText;
        std::vector<engine::Ref<engine::Image>> _images;
    };

    // Editor fields.
    engine::Ref<CombinedModePurchaseButton> _purchaseButton;
    engine::Ref<BoosterSlotView> _slot;
    engine::Ref<engine::GameObject> _activationVFX;
    BoosterUILockedState _lockedState;
    engine::Ref<engine::Text> _equippedText;

    void ShowBooster(const BoosterUIProperties& properties) override;
    void SetActivated() override;

    // The slot's title: the booster's title, or for the two load-out
    // boosters their extra torpedoes or shells.
    static std::string Title(const BoosterUIProperties& properties);

    // The slot's tree under `parent`, its fields named children.
    static BoosterUI* Create(engine::Transform* parent);

protected:
    void OnDestroy() override;

private:
    void InitializeSlot(const BoosterUIProperties& properties);
    void InitializePurchaseButton(const BoosterUIProperties& properties);
    void SetLockedState(const BoosterUIProperties& properties);
    kit::Task<> Activate();

    engine::Transient<kit::Sequence> _seq;
    engine::Transient<kit::TaskGroup> _tasks;
};

} // namespace Game::Core::UI
