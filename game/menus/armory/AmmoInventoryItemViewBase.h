#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Text.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/menus/doobers/RewardReceiver.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class GameObject;
}
namespace Game::Weapons {
class AmmoBlueprint;
}

namespace Game::Menus {

enum class AmmoInventoryViewState : int32_t { Enabled = 0, UnlockRequired = 1, ComingSoon = 2 };

// One premium ammunition in an inventory: its name, and either the rounds
// owned (unlocked) or what unlocks it (locked). Its reward receiver takes that
// ammunition's icons; while they fly the count holds, and counts up to the
// new value when they land.
class AmmoInventoryItemViewBase : public engine::MonoBehaviour {
public:
    using ViewState = AmmoInventoryViewState;
    static constexpr float CountUpSeconds = 0.5f;

    engine::Ref<RewardReceiver> _rewardReceiver;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _numText;
    engine::Ref<engine::Text> _lockedText;
    std::vector<engine::Ref<engine::GameObject>> _lockedViews;
    std::vector<engine::Ref<engine::GameObject>> _unlockedViews;
    // The title from the long name instead of the short one.
    bool _useFullName = false;
    engine::Ref<engine::GameObject> highlightUnlock;

    virtual std::string ReturnLocalizedLockedText(
        const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& unlockConfig) const;
    virtual std::string GetComingSoonLocKey() const { return "menu_specialTorpedos_comingSoon"; }
    virtual void Initialize(const Weapons::AmmoBlueprint& ammo, ViewState state,
                            const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& unlockConfig);
    virtual void UpdateLabels(const Weapons::AmmoBlueprint& ammo, ViewState state,
                              const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& unlockConfig);

    void UpdateLockedText(ViewState state, const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& unlockConfig);
    // Locked cards ignore counts; with icons on their way only the target moves.
    void SetCount(int32_t count);
    // The icons landed: the label counts from what it shows to the target.
    void OnReceivedReward();
    void HighlightUnlock();

    const std::string& AmmoId() const { return _ammoId; }
    ViewState State() const { return _state; }
    int32_t WrittenAmount() const { return _writtenAmount; }
    int32_t FinalAmount() const { return _finalAmount; }
    bool Counting() const;

protected:
    void OnDestroy() override;

    std::string _ammoId;
    ViewState _state = ViewState::Enabled;
    int32_t _writtenAmount = 0;
    int32_t _finalAmount = 0;

private:
    void StopListening();

    struct Runtime {
        Core::ObservableEvent<>::Handler onReceived;
        engine::Ref<RewardReceiver> listenedTo;
        std::unique_ptr<kit::TaskGroup> counting = std::make_unique<kit::TaskGroup>();
    };
    engine::Transient<Runtime> _runtime;
};

} // namespace Game::Menus
