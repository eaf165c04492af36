/*
 * Steps time frame by frame and calls the hooks registered for each phase. AddHook puts a shared
 * entry in the phase's sorted list and hands a second reference to a PhaseHook; resetting that
 * hook only marks the entry dead, and the next pass over the phase sweeps it out. Live loops form
 * a chain through g_current and _previous, and the newest gives the log its frame number. Nothing
 * here takes a lock.
 */
#include "kit/core/MainLoop.h"

#include <algorithm>
#include <stdexcept>

#include "kit/core/Log.h"

namespace kit {

struct PhaseHook::Entry {
    Phase phase;
    int order;
    uint64_t sequence;
    std::function<void()> callback;
    bool alive = true;
};

PhaseHook::~PhaseHook() { Reset(); }

PhaseHook::PhaseHook(PhaseHook&& other) noexcept : _entry(std::move(other._entry)) {}

PhaseHook& PhaseHook::operator=(PhaseHook&& other) noexcept {
    if (this != &other) {
        // Without this, the entry held so far would stay alive in its loop with no owner to stop
        // it.
        Reset();
        _entry = std::move(other._entry);
    }
    return *this;
}

void PhaseHook::Reset() {
    if (_entry) {
        _entry->alive = false;
        _entry->callback = nullptr;
        _entry.reset();
    }
}

bool PhaseHook::Active() const { return _entry && _entry->alive; }

namespace {
MainLoop* g_current = nullptr;
} // namespace

MainLoop::MainLoop() : _previous(g_current) {
    g_current = this;
    // Reads g_current at each call instead of capturing this loop, so the source stays valid once
    // the loop is gone and then gives the outer loop's frame, or 0.
    Log::SetFrameSource([] { return g_current ? g_current->GetTime().frameCount : 0; });
}

MainLoop::~MainLoop() {
    while (!_services.empty()) {
        // Taken out of the list before it is destroyed, so a lookup made from a service's
        // destructor can't find the service itself.
        auto last = std::move(_services.back());
        _services.pop_back();
        last.second.reset();
    }
    if (g_current == this) {
        g_current = _previous;
    } else {
        // Destroyed out of order: unlink from the chain of live engines.
        for (MainLoop* e = g_current; e; e = e->_previous) {
            if (e->_previous == this) {
                e->_previous = _previous;
                break;
            }
        }
    }
    // Hooks may outlive the loop; their shared entries remain and now report inactive.
    for (auto& list : _hooks) {
        for (auto& entry : list) {
            entry->alive = false;
        }
    }
}

MainLoop* MainLoop::Current() { return g_current; }

MainLoop& MainLoop::Require() {
    if (!g_current) {
        throw std::logic_error("No main loop is running");
    }
    return *g_current;
}

void MainLoop::SetClock(const IClock* clock) {
    _clock = clock;
    if (_clock) {
        // Picks the origin so that real time goes on from its present value: at 2.0 with Now() at
        // 1000 the origin is 998, and a later 1003.5 gives 5.5.
        _clockOrigin = _clock->Now() - _time.realtimeSinceStartup;
    }
}

PhaseHook MainLoop::AddHook(Phase phase, int order, std::function<void()> callback) {
    auto entry = std::make_shared<PhaseHook::Entry>(PhaseHook::Entry{phase, order, _nextSequence++, std::move(callback)});
    auto& list = _hooks[static_cast<int>(phase)];
    auto pos = std::upper_bound(list.begin(), list.end(), entry, [](const auto& a, const auto& b) {
        return a->order != b->order ? a->order < b->order : a->sequence < b->sequence;
    });
    list.insert(pos, entry);
    return PhaseHook(std::move(entry));
}

void MainLoop::RunPhase(Phase phase) {
    auto& list = _hooks[static_cast<int>(phase)];
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return !e->alive; }), list.end());
    // Hooks added while this pass runs wait for the next one.
    auto snapshot = list;
    bool wasInPhase = _inPhase;
    Phase wasPhase = _currentPhase;
    _inPhase = true;
    _currentPhase = phase;
    for (auto& entry : snapshot) {
        if (entry->alive && entry->callback) {
            entry->callback();
        }
    }
    _inPhase = wasInPhase;
    _currentPhase = wasPhase;
}

void MainLoop::Tick(float dt) {
    if (dt < 0.0f) {
        dt = 0.0f;
    }
    auto& t = _time;
    // Counted before any phase runs, so hooks in the first frame see 1.
    t.frameCount++;
    t.unscaledDeltaTime = dt;
    t.deltaTime = dt * t.timeScale;
    t.unscaledTime += dt;
    t.time += t.deltaTime;
    t.realtimeSinceStartup = _clock ? _clock->Now() - _clockOrigin : t.realtimeSinceStartup + dt;

    // Fixed steps consume the scaled time in whole steps; the remainder carries
    // over. The small tolerance keeps 0.02 + 0.02 + ... from losing a step to
    // rounding.
    _fixedAccumulator += t.deltaTime;
    const double frameTime = t.time;
    const float frameDelta = t.deltaTime;
    if (t.fixedDeltaTime > 0.0f) {
        const double step = t.fixedDeltaTime;
        // With a step of 0.02, an accumulator of 0.045 steps at 0.045 and 0.025 and leaves 0.005
        // for the next frame.
        while (_fixedAccumulator + 1e-7 >= step) {
            _fixedAccumulator -= step;
            t.fixedTime += step;
            t.inFixedTimeStep = true;
            // Callbacks in a fixed step see the step's time and delta; the frame's own values,
            // saved above, return after the loop.
            t.time = t.fixedTime;
            t.deltaTime = t.fixedDeltaTime;
            RunPhase(Phase::FixedUpdate);
            t.inFixedTimeStep = false;
        }
        // The tolerance can let the last step take up to 1e-7 more than was there.
        if (_fixedAccumulator < 0.0) {
            _fixedAccumulator = 0.0;
        }
    }
    t.time = frameTime;
    t.deltaTime = frameDelta;

    RunPhase(Phase::Update);
    RunPhase(Phase::LateUpdate);
    RunPhase(Phase::EndOfFrame);
}

void MainLoop::Run(int64_t frames, float dt) {
    for (int64_t i = 0; i < frames; ++i) {
        Tick(dt);
    }
}

} // namespace kit
