#pragma once

#include <functional>
#include <memory>

#include "kit/tasks/IntrusiveLink.h"

namespace kit {

namespace detail {
class CancellationState;

// Something to run when a token is cancelled. Waits embed one, so a cancellable
// wait costs no allocation. A node unregisters itself when destroyed; moving one
// gives a fresh, unregistered node.
class CancellationNode : private IntrusiveLink {
public:
    CancellationNode() = default;
    CancellationNode(CancellationNode&&) noexcept {}
    CancellationNode& operator=(CancellationNode&&) = delete;
    virtual ~CancellationNode() { Unregister(); }

    bool Registered() const { return _state != nullptr; }
    void Unregister();

protected:
    // Runs inside CancellationTokenSource::Cancel(), on the canceller's stack.
    virtual void OnCanceled() = 0;

private:
    friend class CancellationState;
    CancellationState* _state = nullptr;
};
} // namespace detail

// Keeps a callback registered on a token for as long as it lives (or until
// Dispose()).
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration();
    CancellationTokenRegistration(CancellationTokenRegistration&&) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&&) noexcept;
    ~CancellationTokenRegistration();

    void Dispose();
    bool Active() const;

private:
    friend class CancellationToken;
    struct CallbackNode;
    std::unique_ptr<CallbackNode> _node;
};

// A read-only view of a CancellationTokenSource, handed to the work that should
// stop when the source is cancelled. Copies are cheap and refer to the same
// source. A default token (None) is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    // False for None and for tokens of a disposed source that was never cancelled.
    bool CanBeCanceled() const;
    // Throws OperationCanceledException carrying this token when cancelled.
    void ThrowIfCancellationRequested() const;

    // Runs `callback` when the token is cancelled, on the stack of the Cancel()
    // call; at once when it already is. Callbacks run in registration order. A
    // token of a disposed source never calls back.
    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

    // The allocation-free form used by waits: links `node` to the token. Returns
    // false, leaving the node unregistered, when the token is already cancelled.
    bool RegisterNode(detail::CancellationNode& node) const;

    bool operator==(const CancellationToken& other) const { return _state == other._state; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

} // namespace kit
