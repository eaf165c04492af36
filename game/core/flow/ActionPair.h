#pragma once

#include <cstdint>
#include <functional>

#include "game/core/flow/InteractionBlockType.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"

namespace Game::Core {

// One action for the ActionQueue: a popup, a tutorial, a cinematic... that
// must not collide with the others. Smaller priorities run first. The pair is
// also the requester of its own blocks, so hand it over as a shared_ptr and
// keep its address stable.
class ActionPair {
public:
    using AsyncAction = std::function<kit::Task<>(kit::CancellationToken)>;
    using Action = std::function<void()>;

    // Valid when the action is present; an invalid pair runs as a no-op
    // (its blocks still hold for one frame).
    ActionPair(AsyncAction asyncAction, int32_t priority, InteractionBlockType blockType = InteractionBlockType::None);
    ActionPair(Action action, int32_t priority, InteractionBlockType blockType = InteractionBlockType::None);

    int32_t Priority() const { return _priority; }
    InteractionBlockType BlockType() const { return _blockType; }
    bool IsValid() const { return _isValid; }

    // The asynchronous action is called with the token and awaited; the plain
    // one is called. An error comes out of the task.
    kit::Task<> Run(kit::CancellationToken cancellationToken) const;

    // -1 when this priority is greater than the other's, 1 when smaller, 0
    // when equal: sorting with it puts the largest value first, so the next
    // action to run is always the last one.
    int CompareTo(const ActionPair& other) const;

private:
    AsyncAction _asyncAction;
    Action _action;
    int32_t _priority = 0;
    InteractionBlockType _blockType = InteractionBlockType::None;
    bool _isAsync = false;
    bool _isValid = false;
};

} // namespace Game::Core
