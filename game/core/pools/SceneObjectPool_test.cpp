/*
 * Follows clones of one component through SceneObjectPool's Pull, Push and PushAllAlive. Each
 * clone writes its InitItem and TerminateItem calls to a journal shared with the fixture, so the
 * tests can check both the order of the calls and whether the object was active at that moment.
 */
#include "game/core/pools/SceneObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "kit/core/Log.h"

namespace SceneObjectPool_test {

namespace {

// Writes down what it hears, and whether it was active then.
class Doober : public engine::MonoBehaviour, public IPoolItem {
public:
    // Set on the prefab by the fixture; while it is null, nothing is written.
    std::vector<std::string>* journal = nullptr;
    void InitItem() override { Note("init"); }
    void TerminateItem() override { Note("terminate"); }

private:
    // An entry joins the call, the object's name and its active state, as in "init Coin 2 on".
    void Note(const char* what) {
        if (journal) {
            journal->push_back(std::string(what) + " " + name() + (gameObject()->activeSelf() ? " on" : " off"));
        }
    }
};

class PlainSceneObjectPoolTest : public ::testing::Test {
protected:
    PlainSceneObjectPoolTest() {
        engine.Prefabs().Register("Coin", [this](engine::GameObject& root) {
            root.AddComponent<Doober>()->journal = &journal;
        });
        parent = engine::GameObject::Create("Rewards")->transform();
    }
    Doober* Template() { return engine.Prefabs().Get("Coin")->GetComponent<Doober>(); }

    engine::Engine engine;
    engine::Transform* parent = nullptr;
    std::vector<std::string> journal;
};

TEST_F(PlainSceneObjectPoolTest, PullNamesOnlyWhenANameIsGivenAndInitialisesOnceActive) {
    SceneObjectPool<Doober> pool(Template(), parent);
    Doober* kept = pool.Pull();
    Doober* named = pool.Pull("Coin 2");
    EXPECT_EQ(kept->name(), "Coin(Clone)") << "an empty name keeps the clone's own";
    EXPECT_EQ(named->name(), "Coin 2");
    EXPECT_EQ(kept->transform()->parent(), parent);
    EXPECT_EQ(pool.Alive().size(), 2u);
    // The name is set before InitItem runs, so the second entry already reads "Coin 2".
    EXPECT_EQ(journal, (std::vector<std::string>{"init Coin(Clone) on", "init Coin 2 on"}));
    EXPECT_EQ(pool.GetRealType(), typeid(Doober));
}

TEST_F(PlainSceneObjectPoolTest, PushTerminatesInactiveUnderTheParentAndThePushedCloneComesBackFirst) {
    SceneObjectPool<Doober> pool(Template(), parent);
    Doober* a = pool.Pull();
    Doober* b = pool.Pull();
    // Taken off the parent so that the check after Push proves the clone was put back under it.
    a->transform()->SetParent(nullptr);
    // Drops the two init entries, leaving only what Push causes.
    journal.clear();

    pool.Push(a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform()->parent(), parent);
    EXPECT_EQ(journal, (std::vector<std::string>{"terminate Coin(Clone) off"}));
    ASSERT_EQ(pool.Alive().size(), 1u);
    EXPECT_EQ(pool.Alive()[0].Get(), b);
    EXPECT_EQ(pool.Pull(), a);

    pool.PushAllAlive();
    EXPECT_TRUE(pool.Alive().empty());
    // Both clones are idle again: a was pulled once more just above, and b had been alive
    // throughout.
    EXPECT_EQ(pool.Pool().size(), 2u);
    EXPECT_FALSE(b->gameObject()->activeSelf());
}

TEST_F(PlainSceneObjectPoolTest, AMissingCloneAndASecondPushAreRefused) {
    SceneObjectPool<Doober> pool(Template(), parent);
    Doober* a = pool.Pull();
    kit::LogCapture log;
    pool.Push(nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "value can't be null"));

    pool.Push(a);
    journal.clear();
    // Refused before TerminateItem is called, which is why the journal stays empty.
    pool.Push(a);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "is already in the pool"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(pool.Pool().size(), 1u);
    EXPECT_EQ(pool.Pull(), a);
    // The single idle entry was used up by the pull before, so this one makes a new clone. Had the
    // second push been stacked, it would return a again.
    EXPECT_NE(pool.Pull(), a) << "handed out to one owner only";

}

} // namespace

} // namespace SceneObjectPool_test
