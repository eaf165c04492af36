#pragma once

#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"
#include "kit/tween/Tween.h"

namespace kit {

// What cancelling the wait does to the tween itself.
enum class TweenCancelBehaviour {
    Kill,         // stops it where it is (OnKill runs)
    Complete,     // jumps it to its end (OnComplete, then OnKill)
    LeaveRunning, // only the wait ends
};

// Waits until the tween completes or is killed by anyone, whichever comes
// first; at once for an empty or finished handle. The awaiting task resumes
// from the task scheduler, in the frame the tween ended (after the tweens have
// run). When `token` is cancelled first, the tween is treated as `onCancel`
// says, at the moment of the cancellation, and the wait ends with an
// OperationCanceledException (or true through SuppressCancellationThrow).
Task<> WaitForTween(Tween tween, CancellationToken token = {},
                    TweenCancelBehaviour onCancel = TweenCancelBehaviour::Kill);

} // namespace kit
