/*
 * Checks what ComponentPool and MultiComponentPool promise their callers: which clone comes out,
 * in what state, and which hooks run when. The fixture registers two prefabs whose Probe
 * components count their own copies, so a test can tell a reused clone from a new one. The pool's
 * hooks write to a journal, which fixes their order and whether the object was active at that
 * moment. Tests that destroy objects tick the engine before they look at the result, and hold the
 * clones through Ref, which reads as empty once its object is gone.
 */
#include "game/core/pools/ComponentPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/core/pools/MultiComponentPool.h"
#include "kit/core/Log.h"

namespace PoolingSystem::source::Pools::ComponentPool_test {
namespace {

// The ticks here let destruction finish; no check depends on the length of the step.
constexpr float Dt = 1.0f / 60.0f;

// Counts its clones (the copy constructor runs once per clone) and what it
// hears as it goes in and out of the pool.
class Probe : public engine::MonoBehaviour {
public:
    Probe() = default;
    // The copy shares the template's counter through the pointer and raises it, so the pointer
    // must be set on a template before anything clones it. The enable count is not copied and
    // starts at 0 in each clone.
    Probe(const Probe& other) : engine::MonoBehaviour(other), clones(other.clones) { ++*clones; }
    int* clones = nullptr;
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};
class LoudProbe : public Probe {};
class Stranger : public engine::MonoBehaviour {};

class ComponentPoolTest : public ::testing::Test {
protected:
    ComponentPoolTest() {
        // The template's own Probe is default-constructed, not copied, so it does not count: after
        // two new clones the counter reads 2, not 3.
        engine.Prefabs().Register("Shell", [this](engine::GameObject& root) { root.AddComponent<Probe>()->clones = &clones; });
        engine.Prefabs().Register("Siren",
                                  [this](engine::GameObject& root) { root.AddComponent<LoudProbe>()->clones = &clones; });
        parent = engine::GameObject::Create("Parent")->transform();
    }
    // For "Siren" this finds the LoudProbe through its base type, which lets one pool type hold
    // both prefabs.
    Probe* Template(const char* name) { return engine.Prefabs().Get(name)->GetComponent<Probe>(); }
    // A pool whose hooks write what they see: which object, whether it was
    // active and where it was.
    ComponentPool<Probe>& MakePool() {
        // Makes one hook per name. A line reads like "release 0 on": the hook, the clone's index
        // and whether the object was active when the hook ran.
        auto note = [this](const char* hook) {
            return [this, hook](Probe* p) {
                journal.push_back(std::string(hook) + " " + std::to_string(Index(p)) +
                                  (p->gameObject()->activeSelf() ? " on" : " off"));
            };
        };
        pool = std::make_unique<ComponentPool<Probe>>(Template("Shell"), note("spawn"), note("get"), note("release"),
                                                      note("destroyed"));
        return *pool;
    }
    // Numbers the clones in the order the hooks first meet them, so the journal can be compared
    // with fixed text instead of addresses. A reused clone keeps its number.
    int Index(Probe* p) {
        for (size_t i = 0; i < seen.size(); ++i) {
            if (seen[i] == p) {
                return static_cast<int>(i);
            }
        }
        seen.push_back(p);
        return static_cast<int>(seen.size()) - 1;
    }

    engine::Engine engine;
    int clones = 0;
    engine::Transform* parent = nullptr;
    std::vector<Probe*> seen;
    std::vector<std::string> journal;
    // Declared last and so destroyed first, while the engine, the journal and the other members
    // its hooks reach through the captured fixture still exist.
    std::unique_ptr<ComponentPool<Probe>> pool;
};

TEST_F(ComponentPoolTest, ADespawnedCloneComesBackActiveNamedAfterTheTemplateBeforeANewOneIsMade) {
    ComponentPool<Probe>& p = MakePool();
    Probe* first = p.Spawn(parent);
    Probe* second = p.Spawn(parent);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "Shell") << "not Shell(Clone)";
    EXPECT_EQ(first->transform()->parent(), parent);

    first->SetName("renamed by its owner");
    first->transform()->SetParent(nullptr);
    p.DeSpawn(first);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), nullptr) << "a despawn leaves the clone where it is";
    EXPECT_EQ(p.SpawnedObjects().size(), 1u);

    Probe* third = p.Spawn(parent);
    EXPECT_EQ(third, first);
    EXPECT_TRUE(third->gameObject()->activeSelf());
    EXPECT_EQ(third->name(), "Shell");
    EXPECT_EQ(third->transform()->parent(), parent);
    EXPECT_EQ(p.SpawnedObjects().size(), 2u);
    // Three spawns but two copies: the third spawn took the despawned clone.
    EXPECT_EQ(clones, 2);
    EXPECT_EQ(p.Pool().PooledObjectCount(), 2);
    // The hooks run inside the hand-out: a reused clone is still inactive
    // when its get hook hears of it. The release hook runs before the
    // despawn switches the clone off.
    EXPECT_EQ(journal, (std::vector<std::string>{"spawn 0 on", "get 0 on", "spawn 1 on", "get 1 on", "release 0 on",
                                                 "get 0 off"}));
}

TEST_F(ComponentPoolTest, ASecondDespawnRunsNoReleaseHookAndTheCloneStaysInactive) {
    ComponentPool<Probe>& p = MakePool();
    Probe* clone = p.Spawn(parent);
    p.DeSpawn(clone);
    // The pool is asked to release a clone that is already idle. It must neither run the hook
    // again nor store the clone twice, or two later spawns would share one object.
    p.DeSpawn(clone);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "release 0 on"), 1);
    EXPECT_FALSE(clone->gameObject()->activeSelf());
    EXPECT_EQ(p.Pool().AvailableObjectCount(), 1);
    // Handed out once, not twice.
    EXPECT_EQ(p.Spawn(parent), clone);
    EXPECT_NE(p.Spawn(parent), clone);
}

TEST_F(ComponentPoolTest, ClearDespawnsEverySpawnedCloneAndTheNextSpawnsReuseThemLastFirst) {
    ComponentPool<Probe>& p = MakePool();
    Probe* a = p.Spawn(parent);
    Probe* b = p.Spawn(parent);
    Probe* c = p.Spawn(parent);
    // Clear walks a copy of the spawned list, because each despawn erases its clone from the real
    // one.
    p.Clear();
    for (Probe* clone : {a, b, c}) {
        EXPECT_FALSE(clone->gameObject()->activeSelf());
    }
    EXPECT_TRUE(p.SpawnedObjects().empty());
    // Cleared in spawn order, so the last one cleared comes out first.
    EXPECT_EQ(p.Spawn(parent), c);
    EXPECT_EQ(p.Spawn(parent), b);
    EXPECT_EQ(p.Spawn(parent), a);
    EXPECT_EQ(clones, 3);
}

TEST_F(ComponentPoolTest, DisposingAShareDestroysIdleClonesFirstThenTheFirstSpawned) {
    ComponentPool<Probe>& p = MakePool();
    std::vector<engine::Ref<Probe>> idle;
    for (int i = 0; i < 8; ++i) {
        idle.emplace_back(p.Spawn(parent));
    }
    engine::Ref<Probe> firstSpawned(p.Spawn(parent));
    engine::Ref<Probe> lastSpawned(p.Spawn(parent));
    for (const auto& clone : idle) {
        p.DeSpawn(clone.Get());
    }
    journal.clear();

    // Nine of the ten clones go: the eight idle ones first, then one of the two spawned, which is
    // the one spawned first.
    p.DisposePooledObjects(0.9f); // 0.9 x 10 = 9
    engine.Tick(Dt);
    for (const auto& clone : idle) {
        EXPECT_FALSE(clone);
    }
    EXPECT_FALSE(firstSpawned);
    EXPECT_TRUE(lastSpawned);
    EXPECT_EQ(p.Pool().PooledObjectCount(), 1);
    ASSERT_EQ(p.SpawnedObjects().size(), 1u);
    EXPECT_EQ(p.SpawnedObjects()[0].Get(), lastSpawned.Get());
    // Matches the lines that begin with "destroyed", one for each of the eight idle clones and one
    // for the spawned clone.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& line) { return line.rfind("destroyed", 0) == 0; }),
              9);

    p.Dispose();
    engine.Tick(Dt);
    EXPECT_FALSE(lastSpawned);
    EXPECT_EQ(p.Pool().PooledObjectCount(), 0);
}

TEST_F(ComponentPoolTest, ClonesDestroyedByOthersAreSkippedAndForgotten) {
    ComponentPool<Probe>& p = MakePool();
    engine::Ref<Probe> idle(p.Spawn(parent));
    engine::Ref<Probe> out(p.Spawn(parent));
    p.DeSpawn(idle.Get());
    engine::Object::Destroy(idle->gameObject());
    engine::Object::Destroy(out->gameObject());
    engine.Tick(Dt);

    Probe* fresh = p.Spawn(parent);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(clones, 3) << "the destroyed idle clone is not handed out";
    // SpawnedComponents leaves out dead references. SpawnedObjects may still hold the one of the
    // destroyed clone until the next despawn or disposal sweeps the list, so its size would not be
    // a fair check here.
    ASSERT_EQ(p.SpawnedComponents().size(), 1u);
    EXPECT_EQ(p.SpawnedComponents()[0], fresh);
}

TEST_F(ComponentPoolTest, TheUntypedFaceRefusesComponentsOfAnotherType) {
    ComponentPool<Probe>& p = MakePool();
    Interfaces::IComponentPool& untyped = p;
    engine::Component* clone = untyped.Spawn(parent);
    ASSERT_TRUE(dynamic_cast<Probe*>(clone));
    EXPECT_EQ(untyped.PooledObjectType(), typeid(Probe));

    auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<Stranger>();
    kit::LogCapture log;
    untyped.DeSpawn(stranger);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Given Object(Stranger) is not convertable to Probe!"));
    EXPECT_TRUE(stranger->gameObject()->activeSelf());

    log.Clear();
    // The single form above logs a component of the wrong type; the list form drops it and still
    // despawns the rest, even when the stranger comes first.
    untyped.DeSpawn(std::vector<engine::Component*>{stranger, clone});
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u) << "a list skips the strangers silently";
    EXPECT_FALSE(clone->gameObject()->activeSelf());
    EXPECT_TRUE(untyped.SpawnedComponents().empty());
}

TEST_F(ComponentPoolTest, AGoneTemplateMakesSpawnFailWithTheRegistrationError) {
    engine::GameObject* holder = engine::GameObject::Create("Loose");
    auto* loose = holder->AddComponent<Probe>();
    loose->clones = &clones;
    ComponentPool<Probe> p(loose);
    engine::Object::Destroy(holder);
    engine.Tick(Dt);

    kit::LogCapture log;
    // With the template gone the pool's spawn function returns an empty reference, and Spawn gives
    // up before it adds anything to the spawned list.
    EXPECT_EQ(p.Spawn(parent), nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Couldn't register object!\n"));
    EXPECT_TRUE(p.SpawnedObjects().empty());
}

// Several templates under names.
class MultiPoolTest : public ComponentPoolTest {
protected:
    MultiPoolTest() : shellTemplate(Template("Shell")), multi({{"shell", shellTemplate}, {"siren", Template("Siren")}}) {
        multi.OnRelease = [this](Probe* p) { journal.push_back("release " + p->name()); };
    }
    // Must stay declared before multi, whose initializer reads it; members are initialized in
    // order of declaration.
    Probe* shellTemplate;
    MultiComponentPool<Probe> multi;
};

TEST_F(MultiPoolTest, NamesPickTheirTemplateAndUnknownOnesAreLoggedErrors) {
    Probe* shell = multi.Spawn("shell", parent);
    Probe* siren = multi.Spawn("siren", parent);
    ASSERT_TRUE(shell && siren);
    EXPECT_EQ(shell->name(), "Shell");
    EXPECT_TRUE(dynamic_cast<LoudProbe*>(siren));

    kit::LogCapture log;
    EXPECT_EQ(multi.Spawn("torpedo", parent), nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Couldn't find the prefab: torpedo!"));

    // Each handler over one blueprint registers its template again: no error.
    multi.AddTemplate("shell", shellTemplate);
    EXPECT_FALSE(log.Contains(kit::LogLevel::Error, "Couldn't add prefab(shell)"));

    multi.AddTemplate("shell", Template("Siren"));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Couldn't add prefab(shell)"));
    EXPECT_FALSE(dynamic_cast<LoudProbe*>(multi.Spawn("shell", parent))) << "the first template stays";

    // Through the interface a component of another type is no template.
    Interfaces::IMultiComponentPool& untyped = multi;
    untyped.AddTemplate("stranger", engine::GameObject::Create("Stranger")->AddComponent<Stranger>());
    EXPECT_FALSE(multi.HasTemplate("stranger"));
}

TEST_F(MultiPoolTest, OnlyObjectsItSpawnedAreDespawnedEachIntoItsOwnTemplate) {
    Probe* shell = multi.Spawn("shell", parent);
    Probe* siren = multi.Spawn("siren", parent);
    auto* foreign = engine::GameObject::Create("Foreign")->AddComponent<Probe>();

    // The object has the right type, so only the record of what was spawned here can refuse it. A
    // plain ComponentPool would have deactivated it.
    multi.DeSpawn(foreign);
    EXPECT_TRUE(foreign->gameObject()->activeSelf()) << "never spawned here: left alone";

    multi.DeSpawn(siren);
    multi.DeSpawn(siren);
    EXPECT_EQ(journal, (std::vector<std::string>{"release Siren"}));
    EXPECT_EQ(multi.Spawn("siren", parent), siren);
    EXPECT_NE(multi.Spawn("shell", parent), siren);

    std::vector<engine::Component*> spawned = multi.SpawnedObjects();
    // Two shells and one siren. The siren was handed out before the second shell yet comes last,
    // since the list goes template by template and not by time.
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_EQ(spawned[0], shell) << "the first template's objects come first";
    EXPECT_EQ(spawned[2], siren);

    multi.Clear();
    EXPECT_TRUE(multi.SpawnedObjects().empty());
    EXPECT_FALSE(shell->gameObject()->activeSelf());
    journal.clear();
    multi.DeSpawn(shell);
    EXPECT_TRUE(journal.empty()) << "Clear forgot who came from where";
}

TEST_F(MultiPoolTest, ShareDisposalReachesTheTemplatesOfThatTypeAndItsSubtypes) {
    engine::Ref<Probe> shell(multi.Spawn("shell", parent));
    engine::Ref<Probe> siren(multi.Spawn("siren", parent));
    // The shell's template is a plain Probe and not a LoudProbe, so a share of 1, meaning all
    // clones, leaves it alone. Asking for Probe below reaches both templates.
    multi.DisposePooledObjects<LoudProbe>(1.0f);
    engine.Tick(Dt);
    EXPECT_TRUE(shell);
    EXPECT_FALSE(siren);

    multi.DisposePooledObjects<Probe>(1.0f);
    engine.Tick(Dt);
    EXPECT_FALSE(shell);
    EXPECT_TRUE(multi.SpawnedObjects().empty());
}

TEST_F(MultiPoolTest, DisposeObjectDestroysOneSpawnedObjectAndRefusesStrangers) {
    engine::Ref<Probe> shell(multi.Spawn("shell", parent));
    Interfaces::IMultiComponentPool& untyped = multi;
    kit::LogCapture log;
    untyped.DisposeObject(engine::GameObject::Create("Stranger")->AddComponent<Stranger>());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Given Object(Stranger) is not convertable to Probe!"));

    untyped.DisposeObject(shell.Get());
    engine.Tick(Dt);
    EXPECT_FALSE(shell);
    EXPECT_NE(multi.Spawn("shell", parent), nullptr);
    // The first shell and its replacement: a disposed clone is not reused, and disposing it leaves
    // the template able to make another.
    EXPECT_EQ(clones, 2);
}

} // namespace
} // namespace PoolingSystem::source::Pools::ComponentPool_test
