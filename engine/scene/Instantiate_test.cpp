/*
 * Copies scene objects and templates and compares each copy with what it was made from: its name,
 * references, pose, active state and the moment its components wake. Tests construct an Engine
 * first, then build objects with GameObject::Create or register a builder with the engine's prefab
 * registry. Turret is the probe component: it holds references inside and outside its hierarchy,
 * plain data, transient data and a log that Awake writes to. Destruction of a referenced object
 * and the logged failures are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Transient.h"
#include "kit/core/Log.h"

namespace engine::Instantiate_test {
namespace {

// A turret that points at a barrel of its own hierarchy and at a shared
// target outside it, like a template's serialised references.
class Turret : public MonoBehaviour {
public:
    Ref<Transform> barrel;
    Ref<GameObject> target;
    // References inside a container, so remapping is checked for vector elements as well as for
    // plain fields.
    std::vector<Ref<Transform>> mounts;
    int damage = 5;
    Transient<std::vector<int>> shotsFired;
    // Filled by the beforeAwake hook. Awake logs the value it finds, so an empty entry would mean
    // that Awake ran ahead of the hook.
    std::string injected;
    // Not owned. The pointer value is carried into copies, so components copied from a template
    // write to the same vector; null makes Awake record nothing.
    std::vector<std::string>* awakeSaw = nullptr;

protected:
    void Awake() override {
        if (awakeSaw) {
            awakeSaw->push_back(injected);
        }
    }
};

TEST(Instantiate, NamesTheCopyAfterTheOriginal) {
    Engine engine;
    // The builder gives the template a child, so the checks can tell the renamed root from a child
    // that keeps its name.
    engine.Prefabs().Register("Destroyer", [](GameObject& root) { GameObject::Create("Hull", root.transform()); });
    struct Case {
        const char* what;
        GameObject* copy;
        const char* expected;
    };
    GameObject* original = GameObject::Create("Boat");
    GameObject* copy = Object::Instantiate(original);
    // The suffix is added to whatever name the original has at that moment, so copying
    // "Boat(Clone)" gives "Boat(Clone)(Clone)".
    const Case cases[] = {
        {"scene object", copy, "Boat(Clone)"},
        {"copy of a copy", Object::Instantiate(copy), "Boat(Clone)(Clone)"},
        {"template", engine.Prefabs().Instantiate("Destroyer"), "Destroyer(Clone)"},
    };
    for (const auto& c : cases) {
        // Ends the test on a null copy, because the next line dereferences it.
        ASSERT_NE(c.copy, nullptr) << c.what;
        EXPECT_EQ(c.copy->name(), c.expected) << c.what;
    }
    // Children keep their names; the template itself is untouched.
    EXPECT_EQ(cases[2].copy->transform()->GetChild(0)->name(), "Hull");
    EXPECT_EQ(engine.Prefabs().Get("Destroyer")->name(), "Destroyer");
}

TEST(Instantiate, UnknownTemplateOrNullOriginalIsLoggedAndGivesNothing) {
    Engine engine;
    kit::LogCapture log;
    EXPECT_EQ(engine.Prefabs().Instantiate("Nope"), nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Template 'Nope' is not registered"));
    // The cast picks the GameObject overload, which must test for null before copying because it
    // reads the engine from the original.
    EXPECT_EQ(Object::Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "The Object you want to instantiate is null."));
    // Both calls pass a null builder, so the name alone decides: the first call claims it and the
    // second is refused.
    EXPECT_TRUE(engine.Prefabs().Register("Twice", nullptr));
    EXPECT_FALSE(engine.Prefabs().Register("Twice", nullptr));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Template 'Twice' is already registered; the first one stays"));
}

TEST(Instantiate, ReferencesIntoTheCopiedHierarchyFollowTheCopy) {
    Engine engine;
    GameObject* enemy = GameObject::Create("Enemy");
    GameObject* model = GameObject::Create("Turret");
    Transform* barrel = GameObject::Create("Barrel", model->transform())->transform();
    Transform* mount = GameObject::Create("Mount", model->transform())->transform();
    auto* turret = model->AddComponent<Turret>();
    turret->barrel = barrel;
    turret->target = enemy;
    // The checks rely on this order: index 0 must become the copy's Mount, and index 1 the same
    // copied transform as barrel.
    turret->mounts = {mount, barrel};
    turret->damage = 12;
    // Without an entry here, the emptiness check on the copy would pass even if the vector were
    // copied.
    turret->shotsFired->push_back(1);

    // Passing a component clones its whole object, children included, and returns the Turret of
    // the clone.
    auto* copy = Object::Instantiate(turret);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, turret);
    EXPECT_EQ(copy->gameObject()->name(), "Turret(Clone)");
    // Children keep their names, so a search below the copy's own transform finds the copied
    // Barrel and not the original.
    EXPECT_EQ(copy->barrel.Get(), copy->transform()->Find("Barrel"));
    EXPECT_EQ(copy->mounts[0].Get(), copy->transform()->Find("Mount"));
    EXPECT_EQ(copy->mounts[1].Get(), copy->barrel.Get());
    EXPECT_EQ(copy->target.Get(), enemy);  // outside the hierarchy: kept
    EXPECT_EQ(copy->damage, 12);
    EXPECT_TRUE(copy->shotsFired->empty());  // runtime state is not copied
    EXPECT_EQ(turret->barrel.Get(), barrel); // the original is untouched
}

TEST(Instantiate, RefsTurnNullWhenTheTargetIsDestroyed) {
    Engine engine;
    GameObject* go = GameObject::Create("Doomed");
    Ref<GameObject> ref = go;
    Ref<Transform> transformRef = go->transform();
    EXPECT_TRUE(ref);
    Object::Destroy(go);
    EXPECT_TRUE(ref);  // until the end of the frame
    // Destroy only queued the object; the end of this tick carries it out. From here on go must
    // not be dereferenced, and only the Refs are asked.
    engine.Tick(0.02f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.IsMissing());
    EXPECT_EQ(transformRef.Get(), nullptr);
    EXPECT_THROW((void)ref->name(), std::logic_error);
}

TEST(Instantiate, BeforeAwakeSeesTheWholeCopyBeforeAnyComponentWakes) {
    Engine engine;
    std::vector<std::string> awakeSaw;
    engine.Prefabs().Register("Gun", [&](GameObject& root) {
        // The template's component gets the address, and the components copied from it log through
        // the same pointer.
        root.AddComponent<Turret>()->awakeSaw = &awakeSaw;
        GameObject::Create("Sight", root.transform())->AddComponent<Turret>()->awakeSaw = &awakeSaw;
    });
    InstantiateParams params;
    params.beforeAwake = [](GameObject& copy) {
        EXPECT_FALSE(copy.activeInHierarchy());
        // Passing true includes inactive objects, which matters because the copy is still inactive
        // while the hook runs.
        for (Turret* t : copy.GetComponentsInChildren<Turret>(true)) {
            t->injected = "injected into " + t->gameObject()->name();
        }
    };
    GameObject* copy = engine.Prefabs().Instantiate("Gun", params);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    // The first entry already has the "(Clone)" suffix, so renaming comes before the hook, and the
    // root wakes before its child.
    EXPECT_EQ(awakeSaw, (std::vector<std::string>{"injected into Gun(Clone)", "injected into Sight"}));
    // The template never woke.
    EXPECT_FALSE(engine.Prefabs().Get("Gun")->GetComponent<Turret>()->HasAwoken());
}

TEST(Instantiate, PlacesTheCopy) {
    Engine engine;
    GameObject* original = GameObject::Create("Buoy");
    Transform* holder = GameObject::Create("Holder")->transform();
    original->transform()->SetParent(holder);
    original->transform()->SetLocalPosition({1, 0, 0});
    // Moving and scaling the holder after the child was placed leaves the local position at (1, 0,
    // 0) but makes the world position (0, 0, 10) + 2 * (1, 0, 0) = (2, 0, 10).
    holder->SetPosition({0, 0, 10});
    holder->SetLocalScale({2, 2, 2});
    Transform* parent = GameObject::Create("Parent")->transform();
    // With the parent at x = 100, a kept local pose lands at 100 + 1 = 101 and a kept world pose
    // stays at x = 2, so the two modes give clearly different results.
    parent->SetPosition({100, 0, 0});

    // No parent: the original's world pose.
    EXPECT_EQ(Object::Instantiate(original)->transform()->position(), Vector3(2, 0, 10));
    // Under a parent: the original's local pose...
    EXPECT_EQ(Object::Instantiate(original, parent)->transform()->position(), Vector3(101, 0, 0));
    // ...or its world pose.
    EXPECT_EQ(Object::Instantiate(original, parent, true)->transform()->position(), Vector3(2, 0, 10));
    // An explicit world pose.
    GameObject* placed = Object::Instantiate(original, Vector3(5, 5, 5), Rotations::Euler(0, 90, 0), parent);
    EXPECT_EQ(placed->transform()->parent(), parent);
    // The given pose is in world space, so the parent's offset of 100 must not appear in x. The
    // tolerance absorbs floating-point rounding.
    EXPECT_NEAR(placed->transform()->position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(placed->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST(Instantiate, AnInactiveOriginalGivesAnInactiveCopy) {
    Engine engine;
    GameObject* original = GameObject::Create("Popup");
    // Deactivated before the component is added; on an active object AddComponent would wake the
    // turret at once and the last check would fail.
    original->SetActive(false);
    auto* turret = original->AddComponent<Turret>();
    GameObject* copy = Object::Instantiate(original);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->GetComponent<Turret>()->HasAwoken());
    copy->SetActive(true);
    EXPECT_TRUE(copy->GetComponent<Turret>()->HasAwoken());
    EXPECT_FALSE(turret->HasAwoken());
}

} // namespace
} // namespace engine::Instantiate_test
