/*
 * Keeps registered trails a constant size on screen by rescaling them with their distance to the
 * camera, and hides those flying nearly along the view direction. Static calls reach one State per
 * engine. At the end of a frame State copies positions and directions into a job, hands it to a
 * runner and applies the results once the runner reports completion, in the same frame or some
 * frames later. While a job is in flight the drawer list stays frozen, because results are matched
 * to drawers by index; arrivals and departures wait in two side lists.
 */
#include "game/core/services/trails/TrailHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vectors.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/services/trails/ITrailJobRunner.h"
#include "game/core/services/trails/TrailDrawer.h"
#include "kit/core/Disposable.h"
#include "kit/core/MainLoop.h"
#include "kit/reactive/Observables.h"

namespace Game::Core {
namespace {

// The engine's batch jobs finish inside Schedule.
class BatchJobRunner final : public ITrailJobRunner {
public:
    void Schedule(engine::IJobParallelFor& job, int length) override {
        _handle = engine::BatchJobs::Schedule(job, length, 32);
    }
    bool IsCompleted() override { return _handle.IsCompleted(); }
    void Complete() override { _handle.Complete(); }

private:
    engine::JobHandle _handle;
};

// A drawer by identity: instance ids are never reused, so a drawer destroyed
// while it waits is still told apart from one created later at its address.
struct DrawerEntry {
    int id = 0;
    engine::Ref<TrailDrawer> drawer;
};

template <class List>
auto FindEntry(List& list, int id) {
    return std::find_if(list.begin(), list.end(), [id](const DrawerEntry& e) { return e.id == id; });
}

} // namespace

// The handler's state, one per engine.
class TrailHandler::State final : public kit::LoopService {
public:
    explicit State(kit::MainLoop&) {
        drawers.reserve(DrawerCapacity);
        awaitingToBeAdded.reserve(AwaitingCapacity);
        awaitingRemoval.reserve(AwaitingCapacity);
    }
    // The subscription goes first so that no further Calculate can start; then a running job is
    // waited for, since the arrays it works on are members of this object.
    ~State() override {
        subscription.Dispose();
        if (isCalculating) {
            Runner().Complete();
        }
    }

    // Looked up at each call, so setting a null runner falls back to the batch jobs. A runner set
    // from outside is not owned here.
    ITrailJobRunner& Runner() { return runner ? *runner : defaultRunner; }

    // A drawer goes through the waiting list; with no job running it is moved on at once,
    // otherwise it waits there until Finish.
    void Add(TrailDrawer* drawer) {
        const int id = drawer->GetInstanceID();
        if (FindEntry(awaitingToBeAdded, id) == awaitingToBeAdded.end()) {
            awaitingToBeAdded.push_back({id, engine::Ref<TrailDrawer>(drawer)});
        }
        if (!isCalculating) {
            CompleteRegistrations();
        }
    }

    void Remove(TrailDrawer* drawer) {
        const int id = drawer->GetInstanceID();
        // With a job in flight the entry must keep its place: erasing A from A, B, C would hand B
        // the result computed for A. The id is noted instead, and Calculate removes it once the
        // results are applied.
        if (isCalculating) {
            if (FindEntry(awaitingRemoval, id) == awaitingRemoval.end()) {
                awaitingRemoval.push_back({id, engine::Ref<TrailDrawer>(drawer)});
            }
            return;
        }
        RemoveNow(id);
    }

    void RemoveNow(int id) {
        if (auto it = FindEntry(drawers, id); it != drawers.end()) {
            drawers.erase(it);
        } else if (auto waiting = FindEntry(awaitingToBeAdded, id); waiting != awaitingToBeAdded.end()) {
            awaitingToBeAdded.erase(waiting);
        }
    }

    // The waiting registrations, in the order they came.
    void CompleteRegistrations() {
        for (DrawerEntry& entry : awaitingToBeAdded) {
            TrailDrawer* drawer = entry.drawer.Get();
            if (!drawer) {
                continue;
            }
            // The trail stays off until its first result arrives, so it is not drawn at a width
            // that does not fit its distance.
            if (engine::TrailRenderer* trail = drawer->TrailRenderer.Get()) {
                trail->SetEnabled(false);
            }
            drawers.push_back(std::move(entry));
        }
        awaitingToBeAdded.clear();
    }

    // End of every frame.
    void Calculate() {
        if (isCalculating) {
            if (!Runner().IsCompleted()) {
                return;
            }
            Finish();
        }
        // Runs after Finish has appended the waiting registrations. A drawer switched off and on
        // again during one job is then listed twice, and RemoveNow drops the first, older entry
        // and leaves the new one.
        for (const DrawerEntry& entry : awaitingRemoval) {
            RemoveNow(entry.id);
        }
        awaitingRemoval.clear();

        engine::Camera* cam = camera.Get();
        if (!shouldDrawTrails || drawers.empty() || !cam) {
            return;
        }
        isCalculating = true;
        const int count = static_cast<int>(drawers.size());
        job.Prepare(count);
        for (int i = 0; i < count; ++i) {
            TrailDrawer* drawer = drawers[static_cast<size_t>(i)].drawer.Get();
            engine::Vector3 position(0.0f);
            engine::Vector3 direction(0.0f);
            // A destroyed drawer still fills its slot, with zeros, so that index i means the same
            // trail in the job and in the list; Apply skips it.
            if (drawer) {
                if (engine::Transform* t = drawer->Transform.Get()) {
                    position = t->position();
                }
                if (engine::Rigidbody* body = drawer->Rigidbody.Get()) {
                    direction = engine::Vectors::Normalize(body->velocity());
                }
            }
            job.Positions[static_cast<size_t>(i)] = position;
            job.Directions[static_cast<size_t>(i)] = direction;
        }
        job.CameraPosition = cam->transform()->position();
        job.CameraForward = cam->transform()->forward();
        job.FieldOfView = cam->fieldOfView;
        Runner().Schedule(job, count);
        // The batch jobs are done by now, so their results are applied in this frame; a slower
        // runner is polled again at the end of the next one.
        if (Runner().IsCompleted()) {
            Finish();
        }
    }

    // Apply reads the results, so it comes before Release; the registrations come last because
    // they change the list the results are matched to. With drawing switched off the results are
    // dropped, but waiting drawers still join.
    void Finish() {
        if (shouldDrawTrails) {
            Apply();
        }
        job.Release();
        isCalculating = false;
        CompleteRegistrations();
    }

    void Apply() {
        const size_t count = std::min(static_cast<size_t>(job.TrailCount), drawers.size());
        for (size_t i = 0; i < count; ++i) {
            const DrawerEntry& entry = drawers[i];
            TrailDrawer* drawer = entry.drawer.Get();
            // Gone, or switched off while the job ran: the results are not its own to take.
            if (!drawer || FindEntry(awaitingRemoval, entry.id) != awaitingRemoval.end()) {
                continue;
            }
            const float ratio = job.SizeRatios[i];
            const bool active = job.Activations[i] != 0;
            if (engine::Transform* t = drawer->Transform.Get()) {
                // The ratio multiplies the size taken at wake-up, not the current one, so it does
                // not build up: a ratio of 2 in two successive frames gives twice the size, not
                // four times.
                t->SetLocalScale(drawer->DefaultScale * ratio);
            }
            if (engine::TrailRenderer* trail = drawer->TrailRenderer.Get()) {
                if (active) {
                    trail->startWidth = drawer->DefaultWidth * ratio;
                } else {
                    // Drops the points gathered so far, so that no old line appears when the trail
                    // is switched on again.
                    trail->Clear();
                }
                trail->SetEnabled(active);
            }
        }
    }

    // The handler's own component is going.
    void Drop() {
        // The job is waited for, but its results are discarded. The camera and the drawing switch
        // outlive this, and with the instance cleared the next Register creates a new handler.
        if (isCalculating) {
            Runner().Complete();
            job.Release();
            isCalculating = false;
        }
        drawers.clear();
        awaitingToBeAdded.clear();
        awaitingRemoval.clear();
        subscription.Dispose();
        instance = nullptr;
    }

    engine::Ref<engine::Camera> camera;
    bool shouldDrawTrails = true;
    std::vector<DrawerEntry> drawers;
    std::vector<DrawerEntry> awaitingToBeAdded;
    std::vector<DrawerEntry> awaitingRemoval;
    engine::Ref<TrailHandler> instance;
    kit::Disposable subscription;
    bool isCalculating = false;
    ResizeCalculationJob job;
    ITrailJobRunner* runner = nullptr;
    BatchJobRunner defaultRunner;
};

void TrailHandler::ResizeCalculationJob::Prepare(int count) {
    TrailCount = std::max(count, 0);
    const auto n = static_cast<size_t>(TrailCount);
    Positions.resize(n);
    Directions.resize(n);
    SizeRatios.assign(n, 0.0f);
    Activations.assign(n, 0);
}

// Clearing a vector keeps its capacity, so a Prepare for the same number of trails needs no new
// allocation.
void TrailHandler::ResizeCalculationJob::Release() {
    TrailCount = 0;
    Positions.clear();
    Directions.clear();
    SizeRatios.clear();
    Activations.clear();
}

// The height of the camera's view at that distance, divided by TargetFocalSize. With a field of
// view of 90 degrees the tangent of 45 is 1, so a distance of 100, if within MaxResizeDistance,
// gives 200 / TargetFocalSize.
float TrailHandler::ResizeCalculationJob::SizeRatio(float distance, float fieldOfView) {
    // NaN compares false with any number, so it needs its own test; it is then sized like the
    // farthest trail.
    if (std::isnan(distance) || distance > MaxResizeDistance) {
        distance = MaxResizeDistance;
    }
    return 2.0f * distance * std::tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad) / TargetFocalSize;
}

// An object flying straight away from the camera has an angle of 0 and is hidden; one crossing the
// view has 90.
bool TrailHandler::ResizeCalculationJob::IsVisible(engine::Vector3 cameraForward, engine::Vector3 direction) {
    return engine::Vectors::Angle(cameraForward, direction) > MinVisibleAngle;
}

// Writes to its own slot alone, so different indices can run on different threads.
void TrailHandler::ResizeCalculationJob::Execute(int index) {
    const auto i = static_cast<size_t>(index);
    SizeRatios[i] = SizeRatio(engine::Vectors::Distance(CameraPosition, Positions[i]), FieldOfView);
    Activations[i] = IsVisible(CameraForward, Directions[i]) ? 1 : 0;
}

TrailHandler::~TrailHandler() = default;

TrailHandler::State& TrailHandler::StateOf(engine::Engine& engine) { return engine.Service<State>(); }

TrailHandler::State* TrailHandler::FindState(engine::Engine& engine) { return engine.FindService<State>(); }

// Nothing is stored here: the new component enters itself as the instance in Awake.
void TrailHandler::Initialize() {
    State& state = StateOf(engine::Engine::Require());
    if (state.instance) {
        return;
    }
    engine::GameObject* object = engine::GameObject::Create("TrailHandler");
    object->AddComponent<TrailHandler>();
}

void TrailHandler::Awake() {
    State& state = StateOf(gameObject()->engine());
    // A second handler removes itself with its instance flag still unset, so its OnDestroy does
    // not drop the state of the first.
    if (state.instance && state.instance.Get() != this) {
        engine::Object::Destroy(this);
        return;
    }
    *_isInstance = true;
    state.instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    State* target = &state;
    // The callback holds the state, not this component; Drop ends the subscription when the
    // component goes.
    state.subscription = kit::Observables::EveryEndOfFrame().Subscribe([target] { target->Calculate(); });
}

void TrailHandler::OnDestroy() {
    if (!*_isInstance) {
        return;
    }
    *_isInstance = false;
    if (State* state = FindState(gameObject()->engine())) {
        state->Drop();
    }
}

void TrailHandler::Register(TrailDrawer* drawer) {
    if (!drawer || !drawer->gameObject()) {
        return;
    }
    State& state = StateOf(drawer->gameObject()->engine());
    // A drawer enabled while drawing is off is not remembered; it joins the next time it is
    // enabled with drawing on.
    if (!state.shouldDrawTrails) {
        return;
    }
    if (!state.instance) {
        Initialize();
    }
    state.Add(drawer);
}

void TrailHandler::UnRegister(TrailDrawer* drawer) {
    if (!drawer || !drawer->gameObject()) {
        return;
    }
    // The lookup can answer null; there is then no list to leave.
    if (State* state = FindState(drawer->gameObject()->engine())) {
        state->Remove(drawer);
    }
}

void TrailHandler::SetCamera(engine::Camera* camera) {
    // Null is ignored, so the previous camera stays in use; once that one is gone, Calculate
    // schedules nothing.
    if (!camera) {
        return;
    }
    StateOf(camera->gameObject()->engine()).camera = camera;
}

bool TrailHandler::ShouldDrawTrails() { return StateOf(engine::Engine::Require()).shouldDrawTrails; }

void TrailHandler::SetShouldDrawTrails(bool value) { StateOf(engine::Engine::Require()).shouldDrawTrails = value; }

void TrailHandler::SetJobRunner(ITrailJobRunner* runner) { StateOf(engine::Engine::Require()).runner = runner; }

bool TrailHandler::HasInstance() {
    State* state = FindState(engine::Engine::Require());
    return state && state->instance;
}

// Counts the drawers in the list; those still waiting for a job to finish are not included.
int TrailHandler::TrailCount() {
    State* state = FindState(engine::Engine::Require());
    return state ? static_cast<int>(state->drawers.size()) : 0;
}

bool TrailHandler::IsCalculating() {
    State* state = FindState(engine::Engine::Require());
    return state && state->isCalculating;
}

} // namespace Game::Core
