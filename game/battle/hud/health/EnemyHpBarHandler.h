#pragma once

#include <memory>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Weapons {
class IDamageOperationSignal;
class IHaveHealthPoints;
class IHealthOperationInfo;
class IPreHealthOperationStreamProvider;
} // namespace Game::Weapons

namespace Game::Core::UI {

class EnemyHealthBarStylesContainer;
class EnemyHealthView;

// Shows an enemy's health bar when the player's side damages it: before each
// health operation it picks the bar of the receiver's unit type (one bar per
// style, made under the handler the first time the style is needed) and
// notes the receiver's health, and once the damage is applied it shows that
// bar counting down from there. The player's own vehicle gets no enemy bar.
class EnemyHpBarHandler : public engine::MonoBehaviour {
public:
    // Editor field; when none is set, the mission container's is taken.
    std::shared_ptr<EnemyHealthBarStylesContainer> _enemyHealthBarStylesContainer;

    void Inject(kit::DiContainer& container);

    // The bar made for a style, or null while none has been needed.
    EnemyHealthView* InstanceOf(const EnemyHealthView* style) const;
    size_t InstanceCount() const { return _state->hpBarInstances.size(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static bool Qualifies(const Weapons::IHaveHealthPoints* receiver);
    void OnPreHealthOperation(const Weapons::IHealthOperationInfo& info);
    void OnTargetDamaged(const Weapons::IDamageOperationSignal& signal);

    struct State {
        Weapons::IPreHealthOperationStreamProvider* streamProvider = nullptr;
        kit::SignalBus* signalBus = nullptr;
        kit::Disposable preHealthStreamHandle;
        kit::Disposable damageHandle;
        std::unordered_map<const EnemyHealthView*, engine::Ref<EnemyHealthView>> hpBarInstances;
        engine::Ref<EnemyHealthView> currentHpBar;
        int prevHp = 0;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
