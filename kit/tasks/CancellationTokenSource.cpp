/*
 * Owns a CancellationState jointly with its tokens, so they stay usable after the source is gone.
 * Token and Cancel throw once it is disposed, while the queries and Dispose can still be called.
 */
#include "kit/tasks/CancellationTokenSource.h"

#include "kit/tasks/CancellationState.h"
#include "kit/tasks/ObjectDisposedException.h"

namespace kit {

namespace {
constexpr const char* kObjectName = "CancellationTokenSource";
} // namespace

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource source;
    for (const auto& token : tokens) {
        // A token that is already cancelled cancels the new source right here, so it is returned
        // cancelled.
        source._state->LinkTo(token);
    }
    return source;
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    for (const auto& token : tokens) {
        source._state->LinkTo(token);
    }
    return source;
}

CancellationToken CancellationTokenSource::Token() const {
    // Refuses only new tokens; those handed out earlier still report whether the source was
    // cancelled.
    if (_state->Disposed()) {
        throw ObjectDisposedException(kObjectName);
    }
    return CancellationToken(_state);
}

bool CancellationTokenSource::IsCancellationRequested() const { return _state->Canceled(); }

bool CancellationTokenSource::IsDisposed() const { return _state->Disposed(); }

void CancellationTokenSource::Cancel() {
    if (_state->Disposed()) {
        throw ObjectDisposedException(kObjectName);
    }
    _state->Cancel();
}

// Drops pending callbacks without running them, along with the links to parent tokens.
void CancellationTokenSource::Dispose() { _state->Dispose(); }

} // namespace kit
