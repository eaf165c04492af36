#include "backends/signin/DelayedCalls.h"

#include <algorithm>

namespace backends {

DelayedCalls::DelayedCalls(kit::MainLoop& loop) : _loop(loop) {
    _hook = loop.AddHook(kit::Phase::Update, Order, [this] { Run(); });
}

void DelayedCalls::Post(int frames, std::function<void()> call) {
    const int64_t due = _loop.GetTime().frameCount + std::max(frames, 1);
    _calls.push_back({due, _nextSequence++, std::move(call)});
}

void DelayedCalls::Run() {
    const int64_t now = _loop.GetTime().frameCount;
    std::vector<Call> due;
    for (auto it = _calls.begin(); it != _calls.end();) {
        if (it->dueFrame <= now) {
            due.push_back(std::move(*it));
            it = _calls.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.dueFrame != b.dueFrame ? a.dueFrame < b.dueFrame : a.sequence < b.sequence;
    });
    for (auto& c : due) {
        c.call();
    }
}

} // namespace backends
