#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "kit/tasks/CancellationToken.h"

namespace kit {

// The owner's side of cancellation. A source is a handle: copies refer to the same
// source, as every holder of the object would in the engine's scripting world,
// so a callback may keep a copy to cancel it later. A default-constructed source
// is a new, uncancelled one.
//
// After Dispose(): Token() and Cancel() throw ObjectDisposedException (callers that
// may hit an old source check IsDisposed() or catch it); IsCancellationRequested()
// still answers; callbacks registered on its tokens are dropped without running;
// a linked source stops listening to its parents.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    // A source that is cancelled as soon as any of `tokens` is (at once when one
    // already is). None tokens are ignored.
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a, const CancellationToken& b) {
        return CreateLinkedTokenSource({a, b});
    }

    CancellationToken Token() const;
    bool IsCancellationRequested() const;
    bool IsDisposed() const;

    // Cancels the source: callbacks of its tokens (and of linked sources) run
    // now, on this stack; waits resume later from the task scheduler. A second
    // Cancel() does nothing.
    void Cancel();
    void Dispose();

    bool operator==(const CancellationTokenSource& other) const { return _state == other._state; }

private:
    std::shared_ptr<detail::CancellationState> _state;
};

} // namespace kit
