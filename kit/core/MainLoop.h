#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace kit {

enum class Phase { FixedUpdate = 0, Update = 1, LateUpdate = 2, EndOfFrame = 3 };

// Where a facility runs inside its phase. Lower runs first; equal orders run in
// the order they were added.
namespace PhaseOrder {
inline constexpr int Components = 0;    // FixedUpdate / Start+Update / LateUpdate of scene objects
inline constexpr int Tasks = 100;       // coroutines waiting on the phase
inline constexpr int Streams = 200;     // per-frame reactive streams
inline constexpr int Tweens = 300;      // tweens (scaled, then unscaled)
inline constexpr int Physics = 400;     // fixed phase only: integration and contact callbacks
inline constexpr int Destruction = 900; // end of frame only: destroyed objects are removed
} // namespace PhaseOrder

// The loop's notion of time for one frame.
struct TimeState {
    float deltaTime = 0.0f;         // scaled; fixedDeltaTime while a fixed step runs
    float unscaledDeltaTime = 0.0f; // the frame's dt
    double time = 0.0;              // scaled seconds since start (fixedTime inside a fixed step)
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double fixedTime = 0.0; // scaled time at the current or last fixed step
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    int64_t frameCount = 0;
    bool inFixedTimeStep = false;
};

// Where real time comes from. Tests and the fast-forward runner use none (real
// time then advances by the frame's dt); the live runner injects the wall clock.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since an arbitrary, fixed origin.
    virtual double Now() const = 0;
};

// Keeps a phase hook registered for as long as it lives.
class PhaseHook {
public:
    PhaseHook() = default;
    ~PhaseHook();
    PhaseHook(PhaseHook&& other) noexcept;
    PhaseHook& operator=(PhaseHook&& other) noexcept;
    PhaseHook(const PhaseHook&) = delete;
    PhaseHook& operator=(const PhaseHook&) = delete;

    void Reset();
    bool Active() const;

private:
    friend class MainLoop;
    struct Entry;
    explicit PhaseHook(std::shared_ptr<Entry> entry) : _entry(std::move(entry)) {}
    std::shared_ptr<Entry> _entry;
};

// A per-loop facility (a scheduler, a tween runner, ...), created on first use
// with the loop it serves and destroyed with it, in reverse creation order,
// before the loop's hooks go.
class LoopService {
public:
    virtual ~LoopService() = default;
};

// The main loop. One frame: time advances, 0..n fixed steps, update, late
// update, end of frame. Everything runs on the calling thread; Tick(dt) with a
// fixed dt makes a run exactly repeatable. The engine builds on it; kit's
// schedulers (tasks, streams, tweens) plug into its phases.
class MainLoop {
public:
    MainLoop();
    virtual ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // The loop that static accessors (Time, the log's frame stamp, schedulers)
    // use: the most recently constructed one that is still alive.
    static MainLoop* Current();
    static MainLoop& Require();

    void Tick(float dt);
    // Steps `frames` frames of `dt` each.
    void Run(int64_t frames, float dt);

    // A hook runs once per phase pass (once per fixed step for FixedUpdate).
    // Hooks added during a pass first run on the next pass; a hook reset during
    // a pass is not called later in it.
    [[nodiscard]] PhaseHook AddHook(Phase phase, int order, std::function<void()> callback);

    TimeState& GetTime() { return _time; }
    const TimeState& GetTime() const { return _time; }
    void SetClock(const IClock* clock);

    bool InPhase() const { return _inPhase; }
    Phase CurrentPhase() const { return _currentPhase; }

    // The loop's single T (T derives from LoopService and is constructible from
    // MainLoop&), created on first use.
    template <typename T>
    T& Service() {
        const std::type_index key(typeid(T));
        for (auto& [type, service] : _services) {
            if (type == key) {
                return static_cast<T&>(*service);
            }
        }
        auto created = std::make_unique<T>(*this);
        T& ref = *created;
        _services.emplace_back(key, std::move(created));
        return ref;
    }

    template <typename T>
    T* FindService() {
        const std::type_index key(typeid(T));
        for (auto& [type, service] : _services) {
            if (type == key) {
                return static_cast<T*>(service.get());
            }
        }
        return nullptr;
    }

private:
    void RunPhase(Phase phase);

    TimeState _time;
    double _fixedAccumulator = 0.0;
    const IClock* _clock = nullptr;
    double _clockOrigin = 0.0;
    std::vector<std::shared_ptr<PhaseHook::Entry>> _hooks[4];
    uint64_t _nextSequence = 0;
    bool _inPhase = false;
    Phase _currentPhase = Phase::Update;
    MainLoop* _previous = nullptr;
    std::vector<std::pair<std::type_index, std::unique_ptr<LoopService>>> _services;
};

} // namespace kit
