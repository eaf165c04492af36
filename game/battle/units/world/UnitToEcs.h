#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace Game::Units {

class GameBootstrap;

// Puts a unit into the level's entity world: on the unit's first frame it
// finds the mission's battle world, waits frame by frame until that has a
// world, and then lets the unit make its entities (InjectToEcs).
//
// Once per unit instance: switching the unit off and on again does not
// register it again, and a unit destroyed while it still waits never does.
class UnitToEcs : public engine::MonoBehaviour {
public:
    UnitToEcs() = default;
    UnitToEcs(const UnitToEcs& other);
    ~UnitToEcs() override;

    // Units that live in the world override this; called at most once.
    virtual void InjectToEcs(GameBootstrap& gameBootstrap);

    // Whether InjectToEcs has run.
    bool IsRegisteredInEcs() const { return *_registered; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    kit::Task<> RegisterWhenWorldExists(kit::CancellationToken token);

    engine::Ref<GameBootstrap> _gameBootstrap;
    engine::Transient<kit::CancellationTokenSource> _cts;
    engine::Transient<kit::Task<>> _registration;
    engine::Transient<bool> _registered;
};

} // namespace Game::Units
