/*
 * Checks the damage system from the request to the result, with a real container and bus and a
 * test receiver. The fixture installs the system, records the results in the order they fire, and
 * offers helpers that build and fire requests. A table covers the arithmetic and the choice of
 * result; single tests cover the strategy rules, the hooks and the installer. Firing is
 * synchronous, so a test reads the outcome straight after the call. Strategies and their defaults
 * belong to the running main loop, so a loop has to exist before a request is built.
 */
#include "game/battle/weapons/damage/DamageSystemManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/damage/DamageSystemInstaller.h"
#include "game/battle/weapons/damage/HealRegistrationRequestSignal.h"
#include "game/battle/weapons/damage/PreHealthOperationStreamProvider.h"
#include "game/battle/weapons/types/damage/AbsoluteHealStrategy.h"
#include "game/battle/weapons/types/damage/FlatDamageStrategy.h"
#include "game/battle/weapons/types/damage/FlatHealStrategy.h"
#include "game/battle/weapons/types/damage/HealOperationData.h"
#include "game/battle/weapons/types/damage/HealthOperationPriorities.h"
#include "game/battle/weapons/types/damage/HealthOperationSignals.h"
#include "game/battle/weapons/types/damage/OneShotDamageStrategy.h"
#include "game/battle/weapons/types/testing/TestHealthReceiver.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Weapons::DamageSystemManager_test {
namespace {

using Testing::TestHealthReceiver;

// The project container with the damage system, and every result it fires
// by name, in order.
class DamageSystemTest : public ::testing::Test {
protected:
    // Start comes before the first request: the manager is made at once rather than when resolved,
    // and it must have subscribed by then, since no test of this fixture asks for it by name.
    DamageSystemTest() {
        kit::SignalBusInstaller::Install(container);
        container.Install<DamageSystemInstaller>();
        container.Start();
        bus = &container.Resolve<kit::SignalBus>();
        hooks = &container.Resolve<IPreHealthOperationStreamProvider>();
        Record<AffectlessOperationSignal>("Affectless");
        Record<HealOperationSignal>("Heal");
        Record<DamageOperationSignal>("Damage");
        Record<LethalOperationSignal>("Lethal");
        // Subscribes by interface instead of class. A lethal result implements it too, so a kill
        // adds an entry here although the recorder named Damage stays silent.
        subscriptions.Add(bus->Subscribe<IDamageOperationSignal>([this](const IDamageOperationSignal& s) {
            damageInterfaceHeard.push_back(s.OperationInfo()->OperationData()->Amount());
        }));
    }

    template <class T>
    void Record(std::string name) {
        // The name is captured by value because the handler outlives this call. The amount is read
        // when the result arrives, so it shows what the strategy and the hooks made of the
        // request, not what was asked for.
        subscriptions.Add(bus->Subscribe<T>([this, name](const T& s) {
            results.push_back(name);
            resultAmounts.push_back(s.OperationInfo()->OperationData()->Amount());
        }));
    }

    // Takes the size of the hit as a positive number; the data keeps it negated, so 30 is read
    // back as -30 everywhere below.
    DamageRegistrationRequestSignal DamageRequest(uint32_t damage, IHaveHealthPoints* receiver) {
        return DamageRegistrationRequestSignal(
            std::make_shared<DamageOperationInfo>(std::make_shared<DamageOperationData>(damage), receiver));
    }
    HealRegistrationRequestSignal HealRequest(uint32_t amount, IHaveHealthPoints* receiver) {
        return HealRegistrationRequestSignal(
            std::make_shared<HealOperationInfo>(std::make_shared<HealOperationData>(amount), receiver));
    }
    // The temporary request lives until the end of the statement, and the whole operation is over
    // by then.
    void Damage(uint32_t damage, IHaveHealthPoints* receiver) { bus->AbstractFire(DamageRequest(damage, receiver)); }
    void Heal(uint32_t amount, IHaveHealthPoints* receiver) { bus->AbstractFire(HealRequest(amount, receiver)); }

    // Declared first, so it is made before the container and destroyed after it; the strategies
    // the requests point to need a running loop.
    kit::MainLoop loop;
    kit::DiContainer container{"Project"};
    kit::SignalBus* bus = nullptr;
    IPreHealthOperationStreamProvider* hooks = nullptr;
    // Declared after the container, so it is destroyed before it, while the bus its tokens refer
    // to still exists.
    kit::CompositeDisposable subscriptions;
    std::vector<std::string> results;
    std::vector<int> resultAmounts;
    std::vector<int> damageInterfaceHeard;
};

enum class Kind { Damage, Heal };
// Default sets nothing: the request keeps the flat strategy its constructor chose and does not
// fall back on the defaults of StrategyUtil.
enum class Use { Default, OneShot, AbsoluteHeal };

// One row of the table. The amount is an unsigned size, while changed and depleted list the signed
// amounts the receiver was told: a damage of 30 is expected as -30, and a one-shot damage of 1
// against 37 health as -37.
struct OperationCase {
    const char* name;
    int base;
    int current;
    Kind kind;
    uint32_t amount;
    Use strategy;
    const char* result;
    int healthAfter;
    std::vector<int> changed;
    std::vector<int> depleted;
};

class DamageSystemOperations : public DamageSystemTest, public ::testing::WithParamInterface<OperationCase> {};

// Sends one request to a fresh receiver. Comparing the whole list of results with a single name
// also proves that no second result was fired. The listeners subscribe before the request goes
// out, as nothing is replayed for them here.
TEST_P(DamageSystemOperations, ApplyTheAmountAndFireOneResult) {
    const OperationCase& c = GetParam();
    TestHealthReceiver receiver(c.base, c.current);
    std::vector<int> changedListeners;
    std::vector<int> depletedListeners;
    auto changedToken =
        receiver.OnHealthChangedEvent().Subscribe([&](const IHealthOperationData& d) { changedListeners.push_back(d.Amount()); });
    auto depletedToken = receiver.OnHealthDepletedEvent().Subscribe(
        [&](const IHealthOperationData& d) { depletedListeners.push_back(d.Amount()); });

    if (c.kind == Kind::Damage) {
        DamageRegistrationRequestSignal request = DamageRequest(c.amount, &receiver);
        if (c.strategy == Use::OneShot) {
            request.WithStrategy<OneShotDamageStrategy>();
        }
        bus->AbstractFire(request);
    } else {
        HealRegistrationRequestSignal request = HealRequest(c.amount, &receiver);
        if (c.strategy == Use::AbsoluteHeal) {
            request.WithStrategy<AbsoluteHealStrategy>();
        }
        bus->AbstractFire(request);
    }

    EXPECT_EQ(results, std::vector<std::string>{c.result});
    EXPECT_EQ(receiver.CurrentHealthPoints(), c.healthAfter);
    EXPECT_EQ(receiver.changed, c.changed);
    EXPECT_EQ(receiver.depleted, c.depleted);
    EXPECT_EQ(changedListeners, c.changed) << "the listeners follow the receiver's own reaction";
    EXPECT_EQ(depletedListeners, c.depleted);
}

// Overkill is not trimmed in what is reported: 130 against 100 health leaves 0 but is told as
// -130. In the last two rows 3'000'000'000 does not fit an int, so the heal is held as INT_MAX and
// the damage as INT_MIN; health then stops at the base value and at 0.
INSTANTIATE_TEST_SUITE_P(
    Table, DamageSystemOperations,
    ::testing::Values(
        OperationCase{"DamageOfAHealthyReceiver", 100, 100, Kind::Damage, 30, Use::Default, "Damage", 70, {-30}, {}},
        OperationCase{"DamageBeyondItsHealthKills", 100, 100, Kind::Damage, 130, Use::Default, "Lethal", 0, {}, {-130}},
        OperationCase{"DamageExactlyItsHealthKills", 100, 40, Kind::Damage, 40, Use::Default, "Lethal", 0, {}, {-40}},
        OperationCase{"ADeadReceiverTakesNoDamage", 100, 0, Kind::Damage, 10, Use::Default, "Affectless", 0, {}, {}},
        OperationCase{"AHealBringsADeadReceiverBack", 100, 0, Kind::Heal, 50, Use::Default, "Heal", 50, {50}, {}},
        // The receiver is still told: only a zero amount and a damage to the
        // dead stop before the clamp.
        OperationCase{"AHealAtFullHealthChangesNothing", 100, 100, Kind::Heal, 50, Use::Default, "Affectless", 100,
                      {50}, {}},
        OperationCase{"AZeroDamageCallsNobody", 100, 60, Kind::Damage, 0, Use::Default, "Affectless", 60, {}, {}},
        OperationCase{"AZeroHealCallsNobody", 100, 60, Kind::Heal, 0, Use::Default, "Affectless", 60, {}, {}},
        OperationCase{"OneShotTakesAllItsHealth", 100, 37, Kind::Damage, 1, Use::OneShot, "Lethal", 0, {}, {-37}},
        OperationCase{"AbsoluteHealFillsItUp", 80, 20, Kind::Heal, 1, Use::AbsoluteHeal, "Heal", 80, {60}, {}},
        // Both would overflow 32 bits if added there.
        OperationCase{"AHugeHealStopsAtTheMaximum", INT_MAX, 2'000'000'000, Kind::Heal, 3'000'000'000u, Use::Default,
                      "Heal", INT_MAX, {INT_MAX}, {}},
        OperationCase{"AHugeDamageStopsAtZero", INT_MAX, 5, Kind::Damage, 3'000'000'000u, Use::Default, "Lethal", 0, {},
                      {INT_MIN}}),
    [](const auto& info) { return std::string(info.param.name); });

// Amounts are capped, not wrapped, and the two ends of int differ by one: 2'147'483'648 is exactly
// INT_MIN as a damage, but one too many for a heal, which stops at INT_MAX.
TEST(DamageOperationData, AmountsKeepToThirtyTwoBits) {
    struct Case {
        uint32_t given;
        int damage;
        int heal;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{30, -30, 30}, Case{2'147'483'647u, -2'147'483'647, INT_MAX},
                          Case{2'147'483'648u, INT_MIN, INT_MAX}, Case{3'000'000'000u, INT_MIN, INT_MAX},
                          Case{UINT32_MAX, INT_MIN, INT_MAX}}) {
        EXPECT_EQ(DamageOperationData(c.given).Amount(), c.damage) << c.given;
        EXPECT_EQ(HealOperationData(c.given).Amount(), c.heal) << c.given;
    }
}

// The sign of the amount decides, not the class of the request. Zero has no negative form, so a
// damage of 0 starts with the flat heal strategy, and DamageStrategy, which looks for a damage
// strategy, then gives null.
TEST_F(DamageSystemTest, ARequestStartsWithTheFlatStrategyOfItsAmountsSign) {
    TestHealthReceiver receiver;
    EXPECT_EQ(DamageRequest(5, &receiver).Strategy(), StrategyUtil::Get<FlatDamageStrategy>());
    EXPECT_EQ(DamageRequest(5, &receiver).DamageStrategy(), StrategyUtil::Get<FlatDamageStrategy>());
    EXPECT_EQ(DamageRequest(0, &receiver).Strategy(), StrategyUtil::Get<FlatHealStrategy>())
        << "a zero damage is not below 0";
    EXPECT_EQ(DamageRequest(0, &receiver).DamageStrategy(), nullptr);
    EXPECT_EQ(HealRequest(5, &receiver).HealStrategy(), StrategyUtil::Get<FlatHealStrategy>());

    // A heal info may carry a damage.
    HealRegistrationRequestSignal healOfADamage(
        std::make_shared<HealOperationInfo>(std::make_shared<DamageOperationData>(5), &receiver));
    // The data holds -5, so the base picks the damage strategy even for a heal request.
    // HealStrategy then casts to null, while the info is still a HealOperationInfo and is found.
    EXPECT_EQ(healOfADamage.Strategy(), StrategyUtil::Get<FlatDamageStrategy>());
    EXPECT_EQ(healOfADamage.HealStrategy(), nullptr);
    EXPECT_NE(healOfADamage.HealOperationInfo(), nullptr);
}

// Not a strategy a request may take: abstract.
class HalfwayDamageStrategy : public IDamageStrategy {
public:
    // SetStrategyOfKind asks the type description, not the C++ class, whether a strategy is
    // abstract, and this is where the description says so.
    static void Describe(kit::TypeBuilder<HalfwayDamageStrategy>& type) {
        type.Name("Game.Weapons.Tests.HalfwayDamageStrategy").Implements<IDamageStrategy>().Abstract();
    }
};

// Has a valid type description but implements no strategy interface, so a lookup has to turn it
// down for its kind rather than for a missing type.
struct NotAStrategy {
    static void Describe(kit::TypeBuilder<NotAStrategy>& type) { type.Name("Game.Weapons.Tests.NotAStrategy"); }
};

// A concrete strategy that cannot be made without arguments.
class ScaledDamageStrategy final : public IDamageStrategy {
public:
    explicit ScaledDamageStrategy(int factor) : _factor(factor) {}
    void RegulateDamage(DamageOperationData& data, IHaveHealthPoints&) override {
        data.SetAmount(data.Amount() * _factor);
    }
    // Not marked abstract, so it counts as a usable strategy and fails only when an instance has
    // to be made.
    static void Describe(kit::TypeBuilder<ScaledDamageStrategy>& type) {
        type.Name("Game.Weapons.Tests.ScaledDamageStrategy").Implements<IDamageStrategy>();
    }

private:
    int _factor;
};

// A class given by type has to pass three tests: present, concrete and of the request's kind.
// Failing one leaves the strategy as it was, with no exception and no null in its place. The heal
// strategy in the table is concrete and fails on its kind alone.
TEST_F(DamageSystemTest, WithStrategyByClassTakesOnlyConcreteStrategiesOfTheRequestsKind) {
    TestHealthReceiver receiver;
    struct Case {
        const char* name;
        const kit::TypeInfo* type;
        bool replaces;
    };
    for (const Case& c : {Case{"one shot", &kit::TypeOf<OneShotDamageStrategy>(), true},
                          Case{"the damage interface", &kit::TypeOf<IDamageStrategy>(), false},
                          Case{"the strategy interface", &kit::TypeOf<IHealthOperationStrategy>(), false},
                          Case{"an abstract class", &kit::TypeOf<HalfwayDamageStrategy>(), false},
                          Case{"a heal strategy", &kit::TypeOf<AbsoluteHealStrategy>(), false},
                          Case{"no class", nullptr, false}}) {
        // A new request for each case, so a refused type is compared with the flat strategy and
        // not with one an earlier case put in.
        DamageRegistrationRequestSignal request = DamageRequest(5, &receiver);
        request.WithStrategy(c.type);
        EXPECT_EQ(request.Strategy(), c.replaces ? static_cast<IHealthOperationStrategy*>(
                                                       StrategyUtil::Get<OneShotDamageStrategy>())
                                                 : StrategyUtil::Get<FlatDamageStrategy>())
            << c.name;
    }
    HealRegistrationRequestSignal heal = HealRequest(5, &receiver);
    EXPECT_EQ(heal.WithStrategy(&kit::TypeOf<AbsoluteHealStrategy>()).HealStrategy(),
              StrategyUtil::Get<AbsoluteHealStrategy>());
    // Runs on the request that has just taken the absolute strategy: a refusal must keep that one,
    // not go back to the flat strategy.
    EXPECT_EQ(heal.WithStrategy(&kit::TypeOf<OneShotDamageStrategy>()).HealStrategy(),
              StrategyUtil::Get<AbsoluteHealStrategy>())
        << "a damage strategy leaves a heal request as it was";
}

// Compares pointers throughout, because requests hold bare pointers to shared instances: asking
// twice, by template or by type, has to give the same object. Types that cannot serve as a
// strategy give null.
TEST_F(DamageSystemTest, StrategiesAreOneInstancePerClassFoundByTypeOrName) {
    auto* oneShot = StrategyUtil::Get<OneShotDamageStrategy>();
    ASSERT_NE(oneShot, nullptr);
    EXPECT_EQ(StrategyUtil::Get<OneShotDamageStrategy>(), oneShot);
    EXPECT_EQ(StrategyUtil::Get(&kit::TypeOf<OneShotDamageStrategy>()), oneShot);
    EXPECT_EQ(StrategyUtil::Get<HalfwayDamageStrategy>(), nullptr);
    EXPECT_EQ(StrategyUtil::Get(&kit::TypeOf<HalfwayDamageStrategy>()), nullptr);
    EXPECT_EQ(StrategyUtil::Get(&kit::TypeOf<IHealStrategy>()), nullptr);
    EXPECT_EQ(StrategyUtil::Get(&kit::TypeOf<NotAStrategy>()), nullptr) << "not a strategy";
    EXPECT_EQ(StrategyUtil::Get(nullptr), nullptr);

    // A concrete strategy that cannot be built is reported by an exception, unlike the null given
    // above for an abstract class, a class of another kind or no type at all. The message is
    // compared in full, with its second line.
    try {
        StrategyUtil::Get(&kit::TypeOf<ScaledDamageStrategy>());
        ADD_FAILURE() << "a strategy without a parameterless constructor cannot be made";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()),
                  "[Damage System] Strategy type should have a parameterless constructor!\nParameter name: strategyType");
    }
    // Unless an instance was given.
    auto scaled = std::make_shared<ScaledDamageStrategy>(2);
    // Files the instance under its own class, so the lookup that threw above now finds it and has
    // nothing to construct.
    StrategyUtil::Set(scaled);
    EXPECT_EQ(StrategyUtil::Get(&kit::TypeOf<ScaledDamageStrategy>()), scaled.get());
    // Giving null is ignored; it does not remove the instance set before.
    StrategyUtil::Set(nullptr);
    EXPECT_EQ(StrategyUtil::Get(&kit::TypeOf<ScaledDamageStrategy>()), scaled.get());

    // Both the short class name and the full name with its namespace find the type, and an unknown
    // name gives null instead of throwing.
    EXPECT_EQ(StrategyUtil::FindStrategyType("OneShotDamageStrategy"), &kit::TypeOf<OneShotDamageStrategy>());
    EXPECT_EQ(StrategyUtil::FindStrategyType("Game.Weapons.AbsoluteHealStrategy"), &kit::TypeOf<AbsoluteHealStrategy>());
    EXPECT_EQ(StrategyUtil::FindStrategyType("NoSuchStrategy"), nullptr);
    EXPECT_EQ(StrategyUtil::FindStrategyType(""), nullptr);
}

// The manager turns to the defaults only when a request's strategy is null, hence the two calls
// that clear it. The numbers tell the strategies apart: from 50 health a flat damage of 1 would
// leave 49, but the one-shot default leaves 0; from 0 a flat heal of 1 would give 1, but the
// absolute default gives 100.
TEST_F(DamageSystemTest, ARequestWithoutStrategyTakesTheDefaultOfItsDataAndDefaultsCanChange) {
    TestHealthReceiver receiver(100, 50);
    StrategyUtil::SetDefaultDamageStrategy<OneShotDamageStrategy>();
    StrategyUtil::SetDefaultDamageStrategy<HalfwayDamageStrategy>(); // abstract: ignored
    StrategyUtil::SetDefaultHealStrategy<AbsoluteHealStrategy>();
    EXPECT_EQ(StrategyUtil::DefaultDamageStrategy(), StrategyUtil::Get<OneShotDamageStrategy>());

    DamageRegistrationRequestSignal damage = DamageRequest(1, &receiver);
    damage.SetStrategy(nullptr);
    bus->AbstractFire(damage);
    EXPECT_EQ(receiver.CurrentHealthPoints(), 0) << "the one-shot default";

    HealRegistrationRequestSignal heal = HealRequest(1, &receiver);
    heal.SetStrategy(nullptr);
    bus->AbstractFire(heal);
    EXPECT_EQ(receiver.CurrentHealthPoints(), 100) << "the absolute default";
}

TEST(StrategyUtil, TheCacheAndTheDefaultsBelongToOneEngine) {
    // Held by the test beyond the first loop, so its address cannot be used again for the second
    // loop's instance, which could make the comparison below fail by chance.
    auto replaced = std::make_shared<OneShotDamageStrategy>();
    {
        // The inner scope ends this loop before the second one is made, so the two never exist
        // together.
        kit::MainLoop first;
        StrategyUtil::Set(replaced);
        StrategyUtil::SetDefaultHealStrategy<AbsoluteHealStrategy>();
        EXPECT_EQ(StrategyUtil::Get<OneShotDamageStrategy>(), replaced.get());
    }
    kit::MainLoop second;
    // The second loop builds its own instance on demand, and the heal default is the flat strategy
    // again.
    EXPECT_NE(StrategyUtil::Get<OneShotDamageStrategy>(), replaced.get());
    EXPECT_EQ(StrategyUtil::DefaultHealStrategy(), StrategyUtil::Get<FlatHealStrategy>());
}

// Subscribing in the order 100, 1, 99 shows that priority sets the order, lowest first. The
// one-shot strategy turns the asked 1 into -37, the hook at 99 halves it to -18, as integer
// division drops the fraction, and 37 less 18 leaves 19, so a killing hit ends as plain damage.
TEST_F(DamageSystemTest, HooksRunByPriorityBetweenStrategyAndReceiver) {
    TestHealthReceiver receiver(100, 37);
    std::vector<int> order;
    std::vector<kit::Disposable> tokens;
    for (int priority : {100, 1, 99}) {
        tokens.push_back(hooks->Subscribe(
            [&order, priority](const IHealthOperationInfo& info) {
                order.push_back(priority);
                if (priority == 99) {
                    EXPECT_EQ(info.OperationData()->Amount(), -37) << "after the strategy";
                    // The info is const, but the data it points to is not; this is how a hook
                    // changes the amount. Hooks after it and the receiver see the new value.
                    info.OperationData()->SetAmount(info.OperationData()->Amount() / 2);
                }
            },
            priority));
    }
    // WithStrategy returns a reference to the temporary request, which is valid here because the
    // fire ends within the same statement.
    bus->AbstractFire(DamageRequest(1, &receiver).WithStrategy<OneShotDamageStrategy>());
    EXPECT_EQ(order, (std::vector<int>{1, 99, 100}));
    EXPECT_EQ(receiver.CurrentHealthPoints(), 19);
    EXPECT_EQ(results, std::vector<std::string>{"Damage"});
    EXPECT_EQ(resultAmounts, std::vector<int>{-18}) << "the result carries the amount as the hooks left it";
}

// The receiver is still asked to apply the operation, but a zero amount makes it stop before it
// tells anyone. Health is 100 before and after, so a result is fired all the same.
TEST_F(DamageSystemTest, AHookTurningTheAmountToZeroLeavesTheReceiverAlone) {
    TestHealthReceiver receiver;
    auto token = hooks->Subscribe([](const IHealthOperationInfo& info) { info.OperationData()->SetAmount(0); },
                                  HealthOperationPriorities::Absolute);
    Damage(500, &receiver);
    EXPECT_EQ(receiver.CurrentHealthPoints(), 100);
    EXPECT_TRUE(receiver.changed.empty());
    EXPECT_EQ(results, std::vector<std::string>{"Affectless"});
}

// The order of the hooks is not changed while a pass runs. The late hook has the lowest number, 0,
// and would go first, but in the pass that adds it it runs at the end; the next pass has it in its
// sorted place.
TEST_F(DamageSystemTest, AHookAddedDuringAPassRunsLastThenTakesItsPlace) {
    TestHealthReceiver receiver(1000, 1000);
    std::vector<std::string> order;
    kit::Disposable late;
    auto first = hooks->Subscribe(
        [&](const IHealthOperationInfo&) {
            order.push_back("first");
            // The token is inactive until the first pass subscribes it, so the second pass does
            // not add the hook again.
            if (!late.Active()) {
                late = hooks->Subscribe([&](const IHealthOperationInfo&) { order.push_back("late"); }, 0);
            }
        },
        10);
    auto second = hooks->Subscribe([&](const IHealthOperationInfo&) { order.push_back("second"); }, 20);

    Damage(1, &receiver);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "late"})) << "appended, whatever its priority";
    order.clear();
    Damage(1, &receiver);
    EXPECT_EQ(order, (std::vector<std::string>{"late", "first", "second"}));
}

// Disposing a token during a pass takes effect from the next pass. Whatever a hook captures must
// therefore stay valid until the running pass is over, not just until its token is disposed.
TEST_F(DamageSystemTest, AHookRemovedDuringAPassStillRunsIfNotYetReached) {
    TestHealthReceiver receiver(1000, 1000);
    std::vector<std::string> order;
    // Declared ahead of the first hook, which captures it by reference, and filled only once the
    // second hook is subscribed.
    kit::Disposable second;
    auto first = hooks->Subscribe(
        [&](const IHealthOperationInfo&) {
            order.push_back("first");
            second.Dispose();
        },
        1);
    second = hooks->Subscribe([&](const IHealthOperationInfo&) { order.push_back("second"); }, 2);

    Damage(1, &receiver);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    order.clear();
    Damage(1, &receiver);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    // Both tokens end up disposed more than once; the repeats must do nothing, and the count of 0
    // shows that no hook is left behind.
    second.Dispose();
    first.Dispose();
    first.Dispose();
    EXPECT_EQ(container.Resolve<PreHealthOperationStreamProvider>().Count(), 0u);
}

TEST_F(DamageSystemTest, TheCurrentOperationCanBeGrabbedOnlyDuringAPass) {
    TestHealthReceiver receiver;
    // Starts as a non-null address that is never read through, so the null check below proves that
    // a failed grab clears its out parameter.
    const IHealthOperationInfo* grabbed = reinterpret_cast<const IHealthOperationInfo*>(&receiver);
    EXPECT_FALSE(hooks->TryGrabCurrentEvent(grabbed));
    EXPECT_EQ(grabbed, nullptr);

    const IHealthOperationInfo* seen = nullptr;
    const IHealthOperationInfo* inside = nullptr;
    auto token = hooks->Subscribe(
        [&](const IHealthOperationInfo& info) {
            seen = &info;
            EXPECT_TRUE(hooks->TryGrabCurrentEvent(inside));
        },
        1);
    DamageRegistrationRequestSignal request = DamageRequest(3, &receiver);
    bus->AbstractFire(request);
    // The hook sees the very info object the request shares, not a copy, which is why changes made
    // by hooks reach the receiver and the result.
    EXPECT_EQ(inside, request.OperationInfo().get());
    EXPECT_EQ(seen, inside);
    EXPECT_FALSE(hooks->TryGrabCurrentEvent(grabbed));
}

// The exception leaves the pass before the receiver is asked to apply anything, so no result is
// fired and the caller of the fire gets it. The second half checks that the pass was closed: in an
// open one the new hooks would be appended as subscribed, a then b, whereas b then a shows they
// were sorted.
TEST_F(DamageSystemTest, AFailingHookReachesTheFirerAndLeavesTheHooksUsable) {
    TestHealthReceiver receiver;
    std::vector<std::string> order;
    auto failing = hooks->Subscribe([](const IHealthOperationInfo&) { throw std::runtime_error("hook failed"); }, 50);
    EXPECT_THROW(Damage(1, &receiver), std::runtime_error);
    EXPECT_TRUE(results.empty());
    failing.Dispose();
    auto a = hooks->Subscribe([&](const IHealthOperationInfo&) { order.push_back("a"); }, 2);
    auto b = hooks->Subscribe([&](const IHealthOperationInfo&) { order.push_back("b"); }, 1);
    Damage(1, &receiver);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"})) << "no pass is left open";
}

TEST_F(DamageSystemTest, ARequestWithoutReceiverIsDroppedSilently) {
    int hookCalls = 0;
    auto token = hooks->Subscribe([&](const IHealthOperationInfo&) { ++hookCalls; }, 1);
    // Opened before the fire so that it would catch a message from it; the manager returns ahead
    // of the strategy, the hooks and the result without logging.
    kit::LogCapture log;
    Damage(10, nullptr);
    EXPECT_EQ(hookCalls, 0);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DamageSystemTest, AKillAlsoReachesDamageSubscribersAndNestedRequestsRunAtOnce) {
    // A sub-part that passes its killing hit on to its unit, inside the
    // operation that killed it.
    TestHealthReceiver unit(100, 100);
    TestHealthReceiver part(10, 10);
    // Runs while the manager is still inside the part's ApplyOperation. The inner request goes
    // through completely, 100 less 25 leaving 75 and firing Damage, before the outer call reads
    // the part's health again, finds 0 and fires Lethal.
    auto forward = part.OnHealthDepletedEvent().Subscribe([&](const IHealthOperationData&) { Damage(25, &unit); });
    Damage(10, &part);
    EXPECT_EQ(unit.CurrentHealthPoints(), 75);
    EXPECT_EQ(results, (std::vector<std::string>{"Damage", "Lethal"})) << "the unit's result comes first";
    EXPECT_EQ(damageInterfaceHeard, (std::vector<int>{-25, -10}));
}

// A second system in the same chain of containers would handle each request twice, so the
// installer has to notice one in the container itself and in its parents.
TEST(DamageSystemInstaller, InstallsOncePerContainerChain) {
    kit::MainLoop loop;
    kit::DiContainer project("Project");
    kit::SignalBusInstaller::Install(project);
    EXPECT_FALSE(DamageSystemInstaller::IsInstalled(project));
    project.Install<DamageSystemInstaller>();
    project.Install<DamageSystemInstaller>();
    EXPECT_TRUE(DamageSystemInstaller::IsInstalled(project));
    project.Start();
    EXPECT_EQ(project.ResolveAll<DamageSystemManager>().size(), 1u);
    // The interface and the class lead to one object, so hooks subscribed through the interface
    // are the ones the manager runs.
    EXPECT_EQ(&project.Resolve<IPreHealthOperationStreamProvider>(),
              &project.Resolve<PreHealthOperationStreamProvider>());

    auto scene = project.CreateSubContainer("Mission");
    EXPECT_TRUE(DamageSystemInstaller::IsInstalled(*scene));
    scene->Install<DamageSystemInstaller>();
    scene->Start();
    // The local lookup leaves out the parent, whose manager would otherwise be a candidate for the
    // count.
    EXPECT_EQ(scene->ResolveAll<DamageSystemManager>(kit::Lookup::Local).size(), 0u);

    // A request fired from the scene is handled once, by the project's system.
    TestHealthReceiver receiver;
    int results = 0;
    auto& sceneBus = scene->Resolve<kit::SignalBus>();
    auto token = sceneBus.Subscribe<IPostHealthOperationSignal>([&] { ++results; });
    sceneBus.AbstractFire(DamageRegistrationRequestSignal(
        std::make_shared<DamageOperationInfo>(std::make_shared<DamageOperationData>(30), &receiver)));
    // Handled twice, the request would leave 40 health and count two results.
    EXPECT_EQ(receiver.CurrentHealthPoints(), 70);
    EXPECT_EQ(results, 1);
}

TEST(DamageSystemManager, WithoutASignalBusLogsAndStaysInert) {
    kit::MainLoop loop;
    // Made before the manager, because the error is logged by its constructor.
    kit::LogCapture log;
    PreHealthOperationStreamProvider provider;
    DamageSystemManager manager(nullptr, &provider);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "[Damage System] Signal bus can't be null!"));
    // Disposing has to work on a handle that never received a subscription.
    manager.Dispose();
}

} // namespace
} // namespace Game::Weapons::DamageSystemManager_test
