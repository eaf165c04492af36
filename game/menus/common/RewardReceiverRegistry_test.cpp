/*
 * Checks the registry's choice among receivers, first with plain objects over a table of
 * priorities, then with components inside an engine, one of which is destroyed while still listed.
 * Both tests mix in entries that would win if a check were missing: a lower priority under another
 * identifier, and a better receiver whose object is gone.
 */
#include "game/menus/common/RewardReceiverRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/core/types/CurrencyType.h"
#include "kit/core/MainLoop.h"

namespace Game::Menus::RewardReceiverRegistry_test {
namespace {

using Meta::Shop::RewardIdentifier;
using Data::CurrencyType;

struct Receiver final : IRewardReceiver {
    Receiver(RewardIdentifier id, int32_t priority) : id(std::move(id)), priority(priority) {}
    RewardIdentifier Identifier() const override { return id; }
    engine::Vector2 ScreenPosition() const override { return {}; }
    int32_t Priority() const override { return priority; }
    void ReceivedDoober(const std::shared_ptr<Meta::Shop::RewardData>&) override {}
    RewardIdentifier id;
    int32_t priority;
};

TEST(RewardReceiverRegistry, TheSmallestPriorityWinsAndOfEqualOnesTheLastRegistered) {
    const RewardIdentifier hammers(CurrencyType::GoldHammers);
    const RewardIdentifier zeradov(CurrencyType::Zeradov);
    struct Case {
        const char* what;
        std::vector<int32_t> priorities; // of hammer receivers, in registration order
        int expected;                    // index of the one found; -1 none
    };
    const Case cases[] = {
        {"the only one", {3}, 0},
        {"priority 1 before 5", {5, 1}, 1},
        {"priority 1 before 5, registered first", {1, 5}, 0},
        {"equal: the last registered", {2, 2, 2}, 2},
        {"none registered", {}, -1},
    };
    kit::MainLoop loop;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new registry for each case keeps the receivers of one case out of the next.
        RewardReceiverRegistry registry(loop);
        // Has the lowest priority value of the table but another identifier, so it would be found
        // if identifiers were not compared.
        Receiver other(zeradov, -10);
        registry.Register(other);
        // The registry refers to receivers by address; behind unique_ptr they stay put when the
        // vector grows.
        std::vector<std::unique_ptr<Receiver>> receivers;
        for (int32_t priority : c.priorities) {
            receivers.push_back(std::make_unique<Receiver>(hammers, priority));
            registry.Register(*receivers.back());
            // Twice is once.
            registry.Register(*receivers.back());
        }
        // The extra one is other. With three receivers 4 are expected; listing duplicates would
        // give 7.
        EXPECT_EQ(registry.Receivers().size(), receivers.size() + 1);
        IRewardReceiver* found = registry.GetReceiver(hammers);
        EXPECT_EQ(found, c.expected < 0 ? nullptr : receivers[c.expected].get());
        if (c.expected >= 0) {
            // Once the winner has left, the next best or nothing may be found, but not the winner
            // again.
            registry.Unregister(*receivers[c.expected]);
            EXPECT_NE(registry.GetReceiver(hammers), receivers[c.expected].get());
        }
        EXPECT_EQ(registry.GetReceiver(RewardIdentifier(CurrencyType::Key)), nullptr);
    }
}

// A counter on a screen that is torn down without leaving the registry.
class Counter final : public engine::MonoBehaviour, public IRewardReceiver {
public:
    RewardIdentifier Identifier() const override { return RewardIdentifier(CurrencyType::GoldHammers); }
    engine::Vector2 ScreenPosition() const override { return {}; }
    int32_t Priority() const override { return priority; }
    void ReceivedDoober(const std::shared_ptr<Meta::Shop::RewardData>&) override {}
    int32_t priority = 0;
};

TEST(RewardReceiverRegistry, AReceiverWhoseObjectIsGoneIsNeverChosen) {
    engine::Engine engine;
    const RewardIdentifier hammers(CurrencyType::GoldHammers);
    auto* lasting = engine::GameObject::Create("Lasting")->AddComponent<Counter>();
    lasting->priority = 5;
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<Counter>();
    // The smaller value makes this one win while it exists, so the later switch to lasting is due
    // to its destruction.
    gone->priority = 1;
    RewardReceiverRegistry& registry = RewardReceiverRegistry::Of(*lasting);
    registry.Register(*lasting);
    registry.Register(*gone);
    EXPECT_EQ(registry.GetReceiver(hammers), gone);
    engine::Object::Destroy(gone->gameObject());
    // Runs a frame so that the requested destruction has been carried out before the registry is
    // asked.
    engine.Tick(0.02f);
    EXPECT_EQ(registry.GetReceiver(hammers), lasting);
    // gone serves as an address to compare here; Contains does not dereference it.
    EXPECT_FALSE(registry.Contains(gone));
    EXPECT_EQ(registry.Receivers(), std::vector<IRewardReceiver*>{lasting});
}

} // namespace
} // namespace Game::Menus::RewardReceiverRegistry_test
