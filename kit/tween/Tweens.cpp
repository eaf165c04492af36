#include "kit/tween/Tweens.h"

#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"

namespace kit {

TweenRunner* Tweens::Runner() {
    MainLoop* loop = MainLoop::Current();
    if (!loop) {
        Log::Error("A tween was created with no main loop running; it does nothing");
        return nullptr;
    }
    return &loop->Service<TweenRunner>();
}

namespace {
TweenRunner* ExistingRunner() {
    MainLoop* loop = MainLoop::Current();
    return loop ? loop->FindService<TweenRunner>() : nullptr;
}
} // namespace

Tweener Tweens::Custom(std::unique_ptr<ITweenValue> value, float duration) {
    if (!value) {
        return {};
    }
    TweenRunner* runner = Runner();
    return runner ? runner->CreateTweener(std::move(value), duration) : Tweener();
}

kit::Sequence Tweens::Sequence() {
    TweenRunner* runner = Runner();
    return runner ? runner->CreateSequence() : kit::Sequence();
}

kit::Sequence Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    kit::Sequence sequence = Sequence();
    sequence.AppendInterval(delay).AppendCallback(std::move(callback)).SetUpdate(ignoreTimeScale);
    return sequence;
}

int Tweens::Kill(const void* target, bool complete) {
    TweenRunner* runner = ExistingRunner();
    return runner ? runner->Kill(target, complete) : 0;
}

int Tweens::Complete(const void* target) {
    TweenRunner* runner = ExistingRunner();
    return runner ? runner->Complete(target) : 0;
}

int Tweens::KillAll(bool complete) {
    TweenRunner* runner = ExistingRunner();
    return runner ? runner->KillAll(complete) : 0;
}

bool Tweens::IsTweening(const void* target) {
    TweenRunner* runner = ExistingRunner();
    return runner && runner->IsTweening(target);
}

size_t Tweens::ActiveCount() {
    TweenRunner* runner = ExistingRunner();
    return runner ? runner->ActiveCount() : 0;
}

void Tweens::SetDefaultEase(Ease ease) {
    if (MainLoop* loop = MainLoop::Current()) {
        loop->Service<TweenRunner>().SetDefaultEase(ease);
    }
}

} // namespace kit
