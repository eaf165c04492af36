/*
 * Tests component and object searches on a small ship hierarchy, and the layer names an engine
 * holds. The Lookups fixture builds a new engine and the same four objects for each test, with
 * Deck switched off so that active and inactive results differ. The Layers tests need no hierarchy
 * and make their own engines. Refused calls are checked through captured log errors as well as
 * through the unchanged state.
 */
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace engine::GameObject_test {
namespace {

// Not a component class, so a look-up by this type succeeds only through the dynamic_cast to
// whatever the component also implements.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual int Hit() = 0;
};

// With two bases, the IDamageable part may sit at another address than the Hull, so the tests
// below cast before comparing pointers.
class Hull : public MonoBehaviour, public IDamageable {
public:
    int Hit() override { return 1; }
};
class Gun : public MonoBehaviour {};

// Comparing names checks the order of the results as well as their number.
std::vector<std::string> Names(const std::vector<Hull*>& hulls) {
    std::vector<std::string> names;
    for (Hull* h : hulls) {
        names.push_back(h->gameObject()->name());
    }
    return names;
}

// Ship (Hull) > Deck (Hull, inactive) > Turret (Hull, Gun); Ship > Keel (Hull).
class Lookups : public ::testing::Test {
protected:
    Lookups() {
        // The engine member is already constructed when this body runs, so Create has one to work
        // with.
        ship = GameObject::Create("Ship");
        ship->AddComponent<Hull>();
        deck = GameObject::Create("Deck", ship->transform());
        deck->AddComponent<Hull>();
        turret = GameObject::Create("Turret", deck->transform());
        turret->AddComponent<Hull>();
        turret->AddComponent<Gun>();
        keel = GameObject::Create("Keel", ship->transform());
        keel->AddComponent<Hull>();
        // Turret's own switch stays on; it is inactive only through Deck.
        deck->SetActive(false);
    }
    Engine engine;
    GameObject* ship = nullptr;
    GameObject* deck = nullptr;
    GameObject* turret = nullptr;
    GameObject* keel = nullptr;
};

TEST_F(Lookups, ChildrenDepthFirstWithOrWithoutInactiveObjects) {
    // Turret is missing although its own switch is on, because the search stops at Deck.
    EXPECT_EQ(Names(ship->GetComponentsInChildren<Hull>()), (std::vector<std::string>{"Ship", "Keel"}));
    EXPECT_EQ(Names(ship->GetComponentsInChildren<Hull>(true)),
              (std::vector<std::string>{"Ship", "Deck", "Turret", "Keel"}));
    EXPECT_EQ(ship->GetComponentInChildren<Gun>(), nullptr);
    EXPECT_EQ(ship->GetComponentInChildren<Gun>(true), turret->GetComponent<Gun>());
    EXPECT_EQ(deck->GetComponentInChildren<Hull>(), nullptr);  // itself inactive
}

TEST_F(Lookups, ParentsFromSelfUpwards) {
    EXPECT_EQ(Names(turret->GetComponentsInParent<Hull>(true)),
              (std::vector<std::string>{"Turret", "Deck", "Ship"}));
    // Turret and Deck are passed over, yet the walk still reaches Ship.
    EXPECT_EQ(turret->GetComponentInParent<Hull>(), ship->GetComponent<Hull>());  // skips the inactive ones
    EXPECT_EQ(keel->GetComponentInParent<Gun>(true), nullptr);
}

TEST_F(Lookups, ByInterface) {
    IDamageable* target = nullptr;
    // The type searched for is deduced from the pointer passed in.
    EXPECT_TRUE(keel->TryGetComponent(target));
    EXPECT_EQ(target->Hit(), 1);
    EXPECT_EQ(ship->GetComponentsInChildren<IDamageable>(true).size(), 4u);
    // Asked through the Gun, the search starts at the object that holds it, so Turret's own Hull
    // answers before Deck's.
    EXPECT_EQ(turret->GetComponent<Gun>()->GetComponentInParent<IDamageable>(true),
              static_cast<IDamageable*>(turret->GetComponent<Hull>()));
}

// Look-ups are remembered per object; every change of the object's list of
// components must show in the next answer, a remembered miss included.
TEST_F(Lookups, AnswersFollowAddedRemovedAndCopiedComponents) {
    // Leaves a remembered miss for Gun, which the AddComponent below has to drop.
    EXPECT_EQ(keel->GetComponent<Gun>(), nullptr);
    Gun* gun = keel->AddComponent<Gun>();
    EXPECT_EQ(keel->GetComponent<Gun>(), gun) << "a miss is forgotten when a component is added";
    EXPECT_EQ(keel->GetComponent<IDamageable>(), static_cast<IDamageable*>(keel->GetComponent<Hull>()));

    Object::DestroyImmediate(gun);
    EXPECT_EQ(keel->GetComponent<Gun>(), nullptr) << "a removed component is not handed out";
    Object::DestroyImmediate(keel->GetComponent<Hull>());
    EXPECT_EQ(keel->GetComponent<IDamageable>(), nullptr);
    // The check above stored a miss under IDamageable. Adding a Hull must drop it too, though the
    // two types have different keys.
    keel->AddComponent<Hull>();
    EXPECT_NE(keel->GetComponent<IDamageable>(), nullptr);

    // A copy answers with its own components, never the original's.
    EXPECT_NE(turret->GetComponent<Gun>(), nullptr);
    GameObject* copy = Object::Instantiate(turret);
    // Asserted rather than expected, because the pointer is dereferenced below.
    ASSERT_NE(copy->GetComponent<Gun>(), nullptr);
    EXPECT_NE(copy->GetComponent<Gun>(), turret->GetComponent<Gun>());
    EXPECT_EQ(copy->GetComponent<Gun>()->gameObject(), copy);
    // Goes through the copied transform, which must point at the copy and not at Turret.
    EXPECT_EQ(copy->transform()->GetComponent<Hull>(), copy->GetComponent<Hull>());
}

TEST_F(Lookups, TemplatesAreSearchedByTheirOwnSwitches) {
    engine.Prefabs().Register("Boat", [](GameObject& root) {
        GameObject* off = GameObject::Create("Off", root.transform());
        off->AddComponent<Gun>();
        off->SetActive(false);
    });
    GameObject* boat = engine.Prefabs().Get("Boat");
    EXPECT_TRUE(boat->IsTemplate());
    EXPECT_FALSE(boat->activeInHierarchy());
    // The root's switch is on and Off's is off, so only the second search, which includes inactive
    // objects, reaches the Gun.
    EXPECT_EQ(boat->GetComponentInChildren<Gun>(), nullptr);
    EXPECT_NE(boat->GetComponentInChildren<Gun>(true), nullptr);
}

TEST_F(Lookups, FindByNamePathAndTag) {
    keel->SetTag("Torpedo");
    EXPECT_EQ(GameObject::Find("Keel"), keel);
    EXPECT_EQ(GameObject::Find("Ship/Keel"), keel);
    // Turret exists, but Find looks at active objects only.
    EXPECT_EQ(GameObject::Find("Turret"), nullptr);  // inactive
    EXPECT_EQ(GameObject::FindWithTag("Torpedo"), keel);
    EXPECT_TRUE(keel->CompareTag("Torpedo"));
    EXPECT_EQ(ship->tag(), "Untagged");
    EXPECT_NE(ship->GetInstanceID(), keel->GetInstanceID());
}

TEST(Layers, ByNumberAndName) {
    Engine engine;
    LayerMask::SetLayerName(12, "Ship");
    LayerMask::SetLayerName(13, "ShipAttachment");
    EXPECT_EQ(LayerMask::NameToLayer("Ship"), 12);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(13), "ShipAttachment");
    // 4096 + 8192 = 12288, and the complement of n is -n - 1, which gives the -12289 below.
    EXPECT_EQ(LayerMask::GetMask({"Ship", "ShipAttachment"}), (1 << 12) | (1 << 13));
    // Every layer but 12 and 13.
    EXPECT_EQ(~LayerMask::GetMask({"Ship", "ShipAttachment"}), -12289);

    GameObject* go = GameObject::Create("Unit");
    go->SetLayer(LayerMask::NameToLayer("Ship"));
    EXPECT_EQ(go->layer(), 12);
    kit::LogCapture log;
    // 32 is the first number past the range. The range check returns at once, so exactly one error
    // is logged.
    go->SetLayer(32);
    EXPECT_EQ(go->layer(), 12);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

TEST(Layers, AnUnnamedLayerIsRefusedAndNamesBelongToOneEngine) {
    Engine engine;
    GameObject* go = GameObject::Create("Shell");
    {
        // The capture lives in its own block, so it holds only the errors of this step.
        kit::LogCapture log;
        go->SetLayer(17);
        EXPECT_EQ(go->layer(), 0);
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Layer 17 has no name; 'Shell' stays on layer 0"));
    }
    LayerMask::SetLayerName(17, "Projectile");
    go->SetLayer(17);
    EXPECT_EQ(go->layer(), 17);
    {
        kit::LogCapture log;
        LayerMask::SetLayerName(18, "Projectile"); // taken
        LayerMask::SetLayerName(19, "");
        // One error for the name already taken, one for the empty name.
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 2u);
        EXPECT_EQ(LayerMask::LayerToName(18), "");
    }
    {
        // While this second engine lives, the static calls answer from its names: "Projectile" is
        // unknown, though "UI" is there unasked. Once it is gone, the first engine's names answer
        // again.
        Engine other;
        EXPECT_EQ(LayerMask::NameToLayer("Projectile"), -1);
        EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Projectile"), 17);
}

} // namespace
} // namespace engine::GameObject_test
