#include "kit/tween/TweenTasks.h"

#include <memory>
#include <utility>

#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tween/TweenCore.h"

namespace kit {

namespace {

// Keeps a done-watcher registered for as long as the waiting coroutine's frame
// lives, so a killed wait leaves nothing behind on the tween.
class DoneWatch {
public:
    DoneWatch(std::weak_ptr<detail::TweenCore> core, uint64_t id) : _core(std::move(core)), _id(id) {}
    ~DoneWatch() {
        if (auto core = _core.lock()) {
            core->RemoveDoneWatcher(_id);
        }
    }
    DoneWatch(const DoneWatch&) = delete;
    DoneWatch& operator=(const DoneWatch&) = delete;

private:
    std::weak_ptr<detail::TweenCore> _core;
    uint64_t _id;
};

void ApplyCancel(const std::weak_ptr<detail::TweenCore>& weak, TweenCancelBehaviour onCancel) {
    auto core = weak.lock();
    if (!core || onCancel == TweenCancelBehaviour::LeaveRunning) {
        return;
    }
    core->Kill(onCancel == TweenCancelBehaviour::Complete);
}

} // namespace

Task<> WaitForTween(Tween tween, CancellationToken token, TweenCancelBehaviour onCancel) {
    std::shared_ptr<detail::TweenCore> core = detail::TweenAccess::Core(tween);
    std::weak_ptr<detail::TweenCore> weak = core;
    if (token.IsCancellationRequested()) {
        ApplyCancel(weak, onCancel);
        throw OperationCanceledException(token);
    }
    if (!core || core->Done()) {
        co_return;
    }
    TaskCompletionSource<> done;
    auto onDone = [done]() mutable { done.TrySetResult(); };
    DoneWatch watch(weak, core->AddDoneWatcher(onDone));
    core.reset(); // the wait must not keep a finished tween's state alive
    auto onCanceled = [done, token, weak, onCancel]() mutable {
        done.TrySetCanceled(token);
        ApplyCancel(weak, onCancel);
    };
    CancellationTokenRegistration registration = token.Register(onCanceled);
    Task<> pending = done.Task();
    co_await pending;
}

} // namespace kit
