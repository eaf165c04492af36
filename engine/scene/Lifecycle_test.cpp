/*
 * Checks which callbacks a component receives, and in what order, as its object is created,
 * activated, ticked, copied and destroyed. Recorder components append lines to a journal; a table
 * case runs its action on a fresh Fixture and the whole journal is compared, so an extra callback
 * fails the case just as a missing one does. Cases push marker lines such as "--" to show on which
 * side of a step a callback fell. Time moves only when a test ticks the engine, by 0.02 seconds a
 * frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine::Lifecycle_test {
namespace {

using Lines = std::vector<std::string>;

// Writes "<object>.<callback>" for every callback it receives.
class Recorder : public MonoBehaviour {
public:
    // Where new recorders write; set before they are added so that Awake,
    // which runs inside AddComponent, is heard too.
    static inline Lines* sink = nullptr;
    // Taken from sink during construction, so it is set before AddComponent runs Awake. It is null
    // when no Fixture exists, and Note then writes nothing.
    Lines* journal = sink;
    // The hooks run after their callback has been noted, so whatever they cause appears later in
    // the journal, and a hook that throws still leaves its callback's line behind.
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) {
            onAwake(*this);
        }
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (journal) {
            // The name is read at the time of the callback, so even OnDestroy needs gameObject()
            // to be still valid.
            journal->push_back(gameObject()->name() + "." + what);
        }
    }
};

// A component that only reacts to events costs nothing per frame.
class Quiet : public MonoBehaviour {};

// One engine with the journal its recorders write to. Recorder::sink is static, so only one
// Fixture may exist at a time.
struct Fixture {
    // Declared first so it outlives the engine, whose shutdown still reports.
    Lines journal;
    Engine engine;

    Fixture() { Recorder::sink = &journal; }
    // Recorders made later without a Fixture then stay silent instead of writing to a journal that
    // is gone. Existing recorders keep their own pointer, which the engine's shutdown still uses.
    ~Fixture() { Recorder::sink = nullptr; }

    Recorder* Add(GameObject* go) { return go->AddComponent<Recorder>(); }
    // An object whose recorder was added while it was inactive (no callbacks yet).
    Recorder* Dormant(const std::string& name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetActive(false);
        Recorder* recorder = Add(go);
        // Activation runs Awake and OnEnable, and the clear below drops those lines, so under an
        // active parent the returned recorder is awake and enabled but not yet started. The clear
        // also drops anything a case noted earlier.
        go->SetActive(true);
        journal.clear();
        return recorder;
    }
    void Frame() { engine.Tick(0.02f); }
    Lines Take() {
        Lines lines = std::move(journal);
        // A moved-from vector has unspecified contents, so it is cleared before it is used again.
        journal.clear();
        return lines;
    }
};

struct LifecycleCase {
    // Used as the suffix of the test's name, so it must be unique and consist of letters and
    // digits only.
    const char* name;
    std::function<void(Fixture&)> act;
    Lines expected;
};

class LifecycleTable : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTable, OperationCausesTheseCallbacks) {
    Fixture f;
    GetParam().act(f);
    EXPECT_EQ(f.Take(), GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"AddComponentToActiveObjectWakesAtOnce",
     [](Fixture& f) { f.Add(GameObject::Create("A")); },
     {"A.Awake", "A.OnEnable"}},
    {"AddComponentToInactiveObjectWaitsForActivation",
     [](Fixture& f) {
         GameObject* go = GameObject::Create("A");
         go->SetActive(false);
         f.Add(go);
         // Nothing may stand before this marker, which shows that adding to an inactive object ran
         // no callback.
         f.journal.push_back("--");
         go->SetActive(true);
     },
     {"--", "A.Awake", "A.OnEnable"}},
    {"DisabledComponentAwakesButIsNotEnabled",
     [](Fixture& f) {
         GameObject* go = GameObject::Create("A");
         go->SetActive(false);
         Recorder* r = f.Add(go);
         // Awake needs only an active object, while OnEnable and Start also need the component
         // enabled. The frame that passes while it is disabled therefore adds no line.
         r->SetEnabled(false);
         go->SetActive(true);
         f.Frame();
         f.journal.push_back("--");
         r->SetEnabled(true);
         f.Frame();
     },
     {"A.Awake", "--", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
    {"SetActiveTogglesDisableAndEnableWithoutSecondAwake",
     [](Fixture& f) {
         Recorder* r = f.Dormant("A");
         r->gameObject()->SetActive(false);
         r->gameObject()->SetActive(true);
         // The object is already active, so this call must not cause a second OnEnable.
         r->gameObject()->SetActive(true);
     },
     {"A.OnDisable", "A.OnEnable"}},
    {"FirstFrameStartsThenUpdatesFixedStepsFollowFromTheNextFrame",
     [](Fixture& f) {
         f.Dormant("A");
         f.Frame();
         f.Frame();
     },
     {"A.Start", "A.Update", "A.LateUpdate", "A.FixedUpdate", "A.Update", "A.LateUpdate"}},
    {"DeactivatedBeforeFirstFrameNeverStartsUntilBack",
     [](Fixture& f) {
         Recorder* r = f.Dormant("A");
         r->gameObject()->SetActive(false);
         // The object is inactive for this frame, so Start stays pending and runs in the first
         // frame after it is back.
         f.Frame();
         f.journal.push_back("--");
         r->gameObject()->SetActive(true);
         f.Frame();
     },
     {"A.OnDisable", "--", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
    {"DestroyWaitsForTheEndOfTheFrame",
     [](Fixture& f) {
         Recorder* r = f.Dormant("A");
         // Gets Start out of the way; the lines of this frame are then dropped. The first frame
         // after the marker still runs every per-frame callback before the object goes, and the
         // second adds nothing.
         f.Frame();
         f.Take();
         Object::Destroy(r->gameObject());
         f.journal.push_back("--");
         f.Frame();
         f.Frame();
     },
     {"--", "A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}},
    {"DestroyAfterDelayRunsInTheFrameTheDelayEnds",
     [](Fixture& f) {
         Recorder* r = f.Dormant("A");
         // Keeps per-frame lines out of the journal. The OnDisable it causes is dropped by Take,
         // and none follows at destruction because the component is already disabled.
         r->SetEnabled(false);
         f.Take();
         // Frames end at 0.02, 0.04 and 0.06 seconds, so the third is the first to reach 0.05. The
         // frame marker is pushed after each tick, which puts OnDestroy between "frame 2" and
         // "frame 3".
         Object::Destroy(r->gameObject(), 0.05f);
         for (int frame = 1; frame <= 4; ++frame) {
             f.Frame();
             f.journal.push_back("frame " + std::to_string(frame));
         }
     },
     {"frame 1", "frame 2", "A.OnDestroy", "frame 3", "frame 4"}},
    {"DestroyingAParentTakesItsChildren",
     [](Fixture& f) {
         Recorder* parent = f.Dormant("P");
         f.Dormant("C", parent->transform());
         // The hierarchy is gone through twice: OnDisable for parent and child first, then
         // OnDestroy for both.
         Object::DestroyImmediate(parent->gameObject());
     },
     {"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}},
    {"ObjectNeverActiveIsDestroyedSilently",
     [](Fixture& f) {
         GameObject* go = GameObject::Create("A");
         go->SetActive(false);
         f.Add(go);
         // The recorder never woke, so it receives neither OnDisable nor OnDestroy.
         Object::DestroyImmediate(go);
     },
     {}},
    {"DeactivatingAParentDisablesTheChildOnly",
     [](Fixture& f) {
         GameObject* parent = GameObject::Create("P");
         Recorder* child = f.Dormant("C", parent->transform());
         parent->SetActive(false);
         // The child keeps its own active flag and only its state in the hierarchy follows the
         // parent, so reactivating the parent is enough to bring it back.
         EXPECT_TRUE(child->gameObject()->activeSelf());
         EXPECT_FALSE(child->gameObject()->activeInHierarchy());
         parent->SetActive(true);
     },
     {"C.OnDisable", "C.OnEnable"}},
    {"DestroyingAComponentLeavesTheObject",
     [](Fixture& f) {
         Recorder* r = f.Dormant("A");
         // Fetched first, because r must not be used once it is destroyed.
         GameObject* go = r->gameObject();
         Object::DestroyImmediate(r);
         EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
         EXPECT_FALSE(go->IsDestroyed());
     },
     {"A.OnDisable", "A.OnDestroy"}},
    {"InstantiateWakesParentThenChildren",
     [](Fixture& f) {
         GameObject* source = GameObject::Create("T");
         source->SetActive(false);
         f.Add(source);
         GameObject* child = GameObject::Create("K", source->transform());
         f.Add(child);
         // The copy of an inactive source is inactive too, so nothing wakes until SetActive. Each
         // object then runs Awake and OnEnable together before the next one wakes.
         GameObject* copy = Object::Instantiate(source);
         copy->SetActive(true);
     },
     {"T(Clone).Awake", "T(Clone).OnEnable", "K.Awake", "K.OnEnable"}},
    {"SpawnedUnitSetUpWhileInactiveRunsItsFirstFrameLater",
     // Instantiate, deactivate, set fields, activate, first frame later.
     [](Fixture& f) {
         f.engine.Prefabs().Register("Unit", [](GameObject& model) { model.AddComponent<Recorder>(); });
         GameObject* unit = f.engine.Prefabs().Instantiate("Unit");
         // Instantiate has already woken the unit, so this causes OnDisable, and the later
         // activation brings OnEnable without a second Awake. Start still waits for the frame.
         unit->SetActive(false);
         f.journal.push_back("fields set");
         unit->SetActive(true);
         f.journal.push_back("--");
         f.Frame();
     },
     {"Unit(Clone).Awake", "Unit(Clone).OnEnable", "Unit(Clone).OnDisable", "fields set", "Unit(Clone).OnEnable",
      "--", "Unit(Clone).Start", "Unit(Clone).Update", "Unit(Clone).LateUpdate"}},
    {"ObjectCreatedDuringUpdateStartsNextFrame",
     [](Fixture& f) {
         Recorder* r = f.Dormant("A");
         // The hook captures this local by reference, so it may run only while the case is on the
         // stack; both frames are ticked here.
         bool spawned = false;
         r->onUpdate = [&](Recorder&) {
             if (!spawned) {
                 spawned = true;
                 // B wakes in the middle of A's Update but misses the rest of that frame. In the
                 // next one it gets no FixedUpdate, as its Start comes only after the fixed step.
                 f.Add(GameObject::Create("B"));
             }
         };
         f.Frame();
         f.journal.push_back("--");
         f.Frame();
     },
     {"A.Start", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate", "--", "A.FixedUpdate", "B.Start", "A.Update",
      "B.Update", "A.LateUpdate", "B.LateUpdate"}},
    {"AwakeThatDeactivatesItsObjectSkipsOnEnable",
     [](Fixture& f) {
         GameObject* go = GameObject::Create("A");
         go->SetActive(false);
         Recorder* r = f.Add(go);
         // The component was never enabled when its object goes inactive, so OnDisable is absent
         // as well as OnEnable.
         r->onAwake = [](Recorder& self) { self.gameObject()->SetActive(false); };
         go->SetActive(true);
     },
     {"A.Awake"}},
};

INSTANTIATE_TEST_SUITE_P(Lifecycle, LifecycleTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, CallbacksAClassDoesNotOverrideAreNeverScheduled) {
    Engine engine;
    for (int i = 0; i < 10; ++i) {
        GameObject::Create("quiet")->AddComponent<Quiet>();
    }
    GameObject::Create("loud")->AddComponent<Recorder>();
    engine.Tick(0.02f);
    // Ten Quiet components and one Recorder must count as 1, not 11.
    EXPECT_EQ(engine.Components().UpdateCount(), 1u);
}

TEST(Lifecycle, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    Fixture f;
    kit::LogCapture log;
    auto* thrower = f.Add(GameObject::Create("T"));
    // T is added before N and so updates first. N.Update and T.LateUpdate in the expected lines
    // show that the exception ends only the callback that threw it.
    thrower->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    f.Add(GameObject::Create("N"));
    f.Take();
    f.Frame();
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "boom"));
    EXPECT_EQ(f.Take(), (Lines{"T.Start", "N.Start", "T.Update", "N.Update", "T.LateUpdate", "N.LateUpdate"}));
}

TEST(Lifecycle, DestroyedObjectReadsAsDestroyedAfterTheFrame) {
    Engine engine;
    GameObject* go = GameObject::Create("A");
    // A shared copy of the life block, which outlasts the object. After the tick go may already be
    // freed, so the last check reads the block instead.
    auto life = go->Life();
    Object::Destroy(go);
    EXPECT_FALSE(go->IsDestroyed());
    engine.Tick(0.02f);
    EXPECT_EQ(life->object, nullptr);
}

} // namespace
} // namespace engine::Lifecycle_test
