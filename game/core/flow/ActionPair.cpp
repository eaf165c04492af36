/*
 * Wraps either an awaitable or a plain callable with its priority and block type, so that a queue
 * can start both through Run and order them with CompareTo.
 */
#include "game/core/flow/ActionPair.h"

#include <utility>

namespace Game::Core {

// _isValid reads the member, not the parameter, which has been moved from by then; this relies on
// _asyncAction being declared before _isValid.
ActionPair::ActionPair(AsyncAction asyncAction, int32_t priority, InteractionBlockType blockType)
    : _asyncAction(std::move(asyncAction)), _priority(priority), _blockType(blockType), _isAsync(true),
      _isValid(static_cast<bool>(_asyncAction)) {}

ActionPair::ActionPair(Action action, int32_t priority, InteractionBlockType blockType)
    : _action(std::move(action)), _priority(priority), _blockType(blockType), _isAsync(false),
      _isValid(static_cast<bool>(_action)) {}

// The coroutine reads its members through the this pointer, so the pair must outlive the task.
kit::Task<> ActionPair::Run(kit::CancellationToken cancellationToken) const {
    if (!_isValid) {
        co_return;
    }
    if (_isAsync) {
        kit::Task<> running = _asyncAction(std::move(cancellationToken));
        co_await running;
    } else {
        _action();
    }
}

// Priorities 5, 1 and 3 sort to 5, 3, 1, so the action with priority 1 is taken first, from the
// back.
int ActionPair::CompareTo(const ActionPair& other) const {
    if (_priority > other._priority) {
        return -1;
    }
    if (_priority < other._priority) {
        return 1;
    }
    return 0;
}

} // namespace Game::Core
