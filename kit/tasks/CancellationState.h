#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "kit/tasks/CancellationToken.h"

namespace kit::detail {

// The shared state behind a CancellationTokenSource and its tokens. Internal to
// kit/tasks: game code goes through the source and its tokens.
class CancellationState : public std::enable_shared_from_this<CancellationState> {
public:
    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;
    ~CancellationState();

    bool Canceled() const { return _canceled; }
    bool Disposed() const { return _disposed; }

    // False when already cancelled (the node stays unregistered). On a disposed,
    // uncancelled state the node is accepted but never called.
    bool Register(CancellationNode& node);
    void Unregister(CancellationNode& node);

    // Runs every callback in registration order, each taken off the list before
    // it runs; a callback that throws does not stop the others, and the first
    // exception is rethrown at the end.
    void Cancel();
    void Dispose();
    // Cancels this state whenever `parent` is cancelled.
    void LinkTo(const CancellationToken& parent);

private:
    // Registered on a parent token; cancels this state. Owned by it, so it goes
    // (and unregisters) with it.
    struct ParentLink final : CancellationNode {
        explicit ParentLink(CancellationState* child) : child(child) {}
        void OnCanceled() override;
        CancellationState* child;
    };
    void DetachAll();

    IntrusiveLink _callbacks;
    std::vector<std::unique_ptr<ParentLink>> _parents;
    bool _canceled = false;
    bool _disposed = false;
};

} // namespace kit::detail
