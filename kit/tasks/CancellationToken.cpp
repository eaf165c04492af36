/*
 * Implements tokens as thin handles over a shared CancellationState, where a null state means a
 * token that is never cancelled. Register wraps a std::function in a heap node owned by the
 * returned registration, while RegisterNode links a node the caller owns. Destroying either node
 * takes it off the state's list.
 */
#include "kit/tasks/CancellationToken.h"

#include "kit/tasks/CancellationState.h"
#include "kit/tasks/OperationCanceledException.h"

namespace kit {

struct CancellationTokenRegistration::CallbackNode final : detail::CancellationNode {
    explicit CallbackNode(std::function<void()> callback) : callback(std::move(callback)) {}
    void OnCanceled() override {
        // The callback may destroy the registration that owns this node.
        auto run = std::move(callback);
        if (run) {
            run();
        }
    }
    std::function<void()> callback;
};

// Defaulted here rather than in the header, because unique_ptr needs the complete CallbackNode to
// destroy it.
CancellationTokenRegistration::CancellationTokenRegistration() = default;
CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&&) noexcept = default;
CancellationTokenRegistration& CancellationTokenRegistration::operator=(CancellationTokenRegistration&&) noexcept = default;
CancellationTokenRegistration::~CancellationTokenRegistration() = default;

void CancellationTokenRegistration::Dispose() { _node.reset(); }

bool CancellationTokenRegistration::Active() const { return _node && _node->Registered(); }

bool CancellationToken::IsCancellationRequested() const { return _state && _state->Canceled(); }

// Cancellation outlasts disposal: a source cancelled and then disposed still gives true.
bool CancellationToken::CanBeCanceled() const { return _state && (_state->Canceled() || !_state->Disposed()); }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException(*this);
    }
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    CancellationTokenRegistration registration;
    if (!_state || !callback) {
        return registration;
    }
    if (_state->Canceled()) {
        // Runs before the caller has the registration, which comes back inactive.
        callback();
        return registration;
    }
    registration._node = std::make_unique<CancellationTokenRegistration::CallbackNode>(std::move(callback));
    // A disposed state accepts the node without linking it, so Active() is then false.
    _state->Register(*registration._node);
    return registration;
}

bool CancellationToken::RegisterNode(detail::CancellationNode& node) const {
    if (!_state) {
        return true;
    }
    return _state->Register(node);
}

} // namespace kit
