/*
 * Pins down what subscribers of a ReactiveProperty observe: the current value on subscribing, then
 * one call per real or forced change. A table-driven test covers plain runs of assignments. The
 * tests after it change the subscriber list, the value or the property's own lifetime from inside
 * a handler, and the last ones cover value types and the type-checked IReactiveValue access.
 * Subscriptions are held in local Disposables, so where these are declared decides when delivery
 * stops.
 */
#include "kit/reactive/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/reactive/RecordingObserver.h"

namespace kit::ReactiveProperty_test {
namespace {

using testing::RecordingObserver;

// How a subscriber sees a run of assignments: the replayed value first, then
// one delivery per real change (or per forced one).
struct AssignmentCase {
    const char* name;
    int initial;
    std::vector<std::pair<int, bool>> sets; // value, forced
    std::vector<int> expected;
};

void PrintTo(const AssignmentCase& c, std::ostream* os) { *os << c.name; }

class ReactivePropertyAssignments : public ::testing::TestWithParam<AssignmentCase> {};

TEST_P(ReactivePropertyAssignments, DeliverReplayThenChanges) {
    const auto& c = GetParam();
    // Locals die in reverse order, so the subscription ends before the recorder it writes to and
    // before the property. A recorder declared after the subscription would be gone while its
    // observer was still registered.
    IntReactiveProperty property(c.initial);
    RecordingObserver<int32_t> seen;
    Disposable subscription = property.Subscribe(seen.Observe());
    for (const auto& [value, forced] : c.sets) {
        forced ? property.SetValueAndForceNotify(value) : property.SetValue(value);
    }
    EXPECT_EQ(seen.values, c.expected);
    // A silent assignment and a forced one must both leave the last assigned value readable,
    // whatever was delivered.
    EXPECT_EQ(property.Value(), c.sets.empty() ? c.initial : c.sets.back().first);
}

// BackAndForth shows that the comparison is with the current value, not with values seen earlier:
// from 1, setting 2 notifies, setting 1 notifies again, and the second 1 is silent, giving 1, 2,
// 1. ForcedRepeats gets 3 from the replay and twice more from forcing, then 4 as an ordinary
// change.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReactivePropertyAssignments,
    ::testing::Values(AssignmentCase{"ReplayOnly", 7, {}, {7}},
                      AssignmentCase{"ChangesOnly", 0, {{1, false}, {1, false}, {2, false}, {2, false}}, {0, 1, 2}},
                      AssignmentCase{"SameAsInitialIsSilent", 5, {{5, false}}, {5}},
                      AssignmentCase{"ForcedRepeats", 3, {{3, true}, {3, true}, {4, false}}, {3, 3, 3, 4}},
                      AssignmentCase{"BackAndForth", 1, {{2, false}, {1, false}, {1, false}}, {1, 2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReactiveProperty, ReadOnlyViewWatchesAndReadsButCannotSet) {
    LongReactiveProperty balance(100);
    const IReadOnlyReactiveProperty<int64_t>& view = balance;
    std::vector<int64_t> seen;
    Disposable subscription = view.Subscribe([&](int64_t v) { seen.push_back(v); });
    balance.SetValue(250);
    EXPECT_EQ(view.Value(), 250);
    EXPECT_EQ(seen, (std::vector<int64_t>{100, 250}));

    // Operators work on the view directly; Skip(1) drops the replay.
    std::vector<int64_t> changes;
    Disposable onlyChanges = view.Skip(1).Subscribe([&](int64_t v) { changes.push_back(v); });
    balance.SetValue(300);
    EXPECT_EQ(changes, (std::vector<int64_t>{300}));
}

TEST(ReactiveProperty, DisposingTheSubscriptionStopsDelivery) {
    BoolReactiveProperty flag;
    int calls = 0;
    {
        Disposable subscription = flag.Subscribe([&](bool) { ++calls; });
        flag.SetValue(true);
    }
    // Going from true to false is a real change, so only the ended subscription can explain the
    // silence. The two counted calls are the replay and the change to true.
    flag.SetValue(false);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(flag.HasObservers());
}

TEST(ReactiveProperty, SubscriberRemovedDuringNotificationIsNotCalledLaterInIt) {
    IntReactiveProperty property;
    std::vector<std::string> calls;
    // Declared ahead of the first subscription because that handler captures it by reference, and
    // filled in only afterwards. The replay of 0 doesn't touch it, since the handler disposes only
    // on 1.
    Disposable second;
    Disposable first = property.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        if (v == 1) {
            second.Dispose();
        }
    });
    second = property.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    // Drops the two replay entries, so that the expected list holds only what the assignments
    // caused.
    calls.clear();

    property.SetValue(1);
    property.SetValue(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2"}));
}

TEST(ReactiveProperty, SubscriberAddedDuringNotificationGetsTheValueOnceThroughReplay) {
    IntReactiveProperty property;
    std::vector<std::string> calls;
    Disposable late;
    Disposable first = property.Subscribe([&](int v) {
        // The replay of 0 doesn't pass this test, so the late subscriber joins in the middle of
        // the delivery of 1. It must get that 1 from its own replay and not a second time from the
        // delivery still under way.
        if (v == 1 && !late.Active()) {
            late = property.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
        }
    });
    property.SetValue(1);
    property.SetValue(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"late 1", "late 2"}));
}

TEST(ReactiveProperty, ChangeDuringNotificationNeverLeavesASubscriberOnAStaleValue) {
    IntReactiveProperty property;
    std::vector<int> clampSeen;
    std::vector<int> displaySeen;
    // A clamp that corrects the value from inside its handler, and a display
    // subscribed after it: the display must end on the corrected value.
    Disposable clamp = property.Subscribe([&](int v) {
        clampSeen.push_back(v);
        // The nested assignment calls this handler again with 10, which is not above the limit, so
        // the recursion ends there.
        if (v > 10) {
            property.SetValue(10);
        }
    });
    Disposable display = property.Subscribe([&](int v) { displaySeen.push_back(v); });

    // The clamp sees 42 and sets 10 before the display has been called. The nested change brings
    // 10 to both, and the outer delivery must then not hand the old 42 to the display, which would
    // otherwise finish on 42 while the property holds 10.
    property.SetValue(42);
    EXPECT_EQ(clampSeen, (std::vector<int>{0, 42, 10}));
    EXPECT_EQ(displaySeen, (std::vector<int>{0, 10}));
    EXPECT_EQ(property.Value(), 10);
}

TEST(ReactiveProperty, ChangeFromInsideTheReplayReachesTheNewSubscriber) {
    IntReactiveProperty property(1);
    std::vector<int> seen;
    Disposable subscription = property.Subscribe([&](int v) {
        seen.push_back(v);
        if (v == 1) {
            // Runs while Subscribe has not yet returned, so the handler must already be reachable
            // for changes during its own replay. If it were registered only after the replay, it
            // would miss the 2.
            property.SetValue(2);
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(ReactiveProperty, ThrowingSubscriberReachesTheSetterAndLeavesThePropertyUsable) {
    IntReactiveProperty property;
    std::vector<int> after;
    Disposable thrower = property.Subscribe([](int v) {
        if (v == 1) {
            throw std::runtime_error("boom");
        }
    });
    Disposable later = property.Subscribe([&](int v) { after.push_back(v); });
    // The value is stored even though a subscriber throws. The later subscriber misses 1, because
    // the exception ends that delivery, but still receives 2. The thrower lets the replayed 0
    // through, so subscribing itself succeeds.
    EXPECT_THROW(property.SetValue(1), std::runtime_error);
    EXPECT_EQ(property.Value(), 1);
    property.SetValue(2);
    EXPECT_EQ(after, (std::vector<int>{0, 2}));
}

TEST(ReactiveProperty, DisposeCompletesSubscribersAndLaterOnesOnlyComplete) {
    RecordingObserver<float> early;
    RecordingObserver<float> late;
    Disposable lateSubscription;
    {
        FloatReactiveProperty fov(80.0f);
        Disposable subscription = fov.Subscribe(early.Observe());
        // Completes the early subscriber here. Its count must still be 1 after the property's
        // destruction at the end of the block, so completion is told once, not twice.
        fov.Dispose();
        fov.SetValue(30.0f); // still stored, nobody told
        EXPECT_EQ(fov.Value(), 30.0f);
        lateSubscription = fov.Subscribe(late.Observe());
    }
    EXPECT_EQ(early.values, (std::vector<float>{80.0f}));
    EXPECT_EQ(early.completed, 1);
    EXPECT_TRUE(late.values.empty());
    EXPECT_EQ(late.completed, 1);
}

TEST(ReactiveProperty, DestructionCompletesSubscribersAndOutlivedSubscriptionsAreHarmless) {
    RecordingObserver<uint32_t> seen;
    Disposable subscription;
    Observable<uint32_t> stream;
    {
        UIntReactiveProperty level(3);
        subscription = level.Subscribe(seen.Observe());
        // The stream is taken while the property exists but first subscribed to after it is gone.
        // Such a subscriber is expected to be completed, not left waiting.
        stream = level.AsObservable();
    }
    EXPECT_EQ(seen.completed, 1);
    subscription.Dispose();
    RecordingObserver<uint32_t> afterwards;
    Disposable again = stream.Subscribe(afterwards.Observe());
    EXPECT_EQ(afterwards.completed, 1);
}

TEST(ReactiveProperty, SubscriberMayDestroyThePropertyWhileBeingNotified) {
    auto property = std::make_unique<IntReactiveProperty>();
    int calls = 0;
    Disposable first = property->Subscribe([&](int v) {
        ++calls;
        if (v == 1) {
            // Destroys the property while its own SetValue is still on the call stack, so what
            // remains of that delivery must not depend on the property object.
            property.reset();
        }
    });
    Disposable second = property->Subscribe([&](int) { ++calls; });
    // Both replays have already counted, so start again from zero and count only the delivery of
    // 1.
    calls = 0;
    property->SetValue(1);
    // The first handler destroyed it; the second is not called for a value of
    // a property that is gone, and nothing dangles.
    EXPECT_EQ(calls, 1);
}

enum class Mode { Regular = 0, Raid = 1 };

TEST(ReactiveProperty, EnumValuesAndTypesWithoutEquality) {
    // With no initial value given, the first value seen is Mode::Regular, the enumerator with
    // value 0.
    ReactiveProperty<Mode> mode;
    std::vector<Mode> seen;
    Disposable subscription = mode.Subscribe([&](Mode m) { seen.push_back(m); });
    mode.SetValue(Mode::Raid);
    mode.SetValue(Mode::Raid);
    EXPECT_EQ(seen, (std::vector<Mode>{Mode::Regular, Mode::Raid}));

    struct NoEquality {
        int x = 0;
    };
    ReactiveProperty<NoEquality> plain;
    int calls = 0;
    Disposable plainSubscription = plain.Subscribe([&](const NoEquality&) { ++calls; });
    // Equal in content to the stored value, yet still delivered; together with the replay that
    // makes two calls.
    plain.SetValue(NoEquality{});
    EXPECT_EQ(calls, 2); // nothing to compare with: every assignment notifies
}

// Adds nothing to its base. It is there to check that the concept and the value type lookup also
// accept a class derived from a property, not just the property types themselves.
class CurrencyAmount : public LongReactiveProperty {};

static_assert(ReactivePropertyClass<LongReactiveProperty>);
static_assert(ReactivePropertyClass<CurrencyAmount>);
static_assert(ReactivePropertyClass<ReactiveProperty<Mode>>);
static_assert(!ReactivePropertyClass<std::vector<int64_t>>);
static_assert(!ReactivePropertyClass<int64_t>);
static_assert(std::is_same_v<ReactiveValueOf<CurrencyAmount>, int64_t>);
static_assert(std::is_same_v<ReactiveValueOf<UIntReactiveProperty>, uint32_t>);

TEST(IReactiveValue, ReadsAndWritesTheBareValueUnderTheExactTypeRule) {
    CurrencyAmount upgradePoints;
    std::vector<int64_t> seen;
    Disposable subscription = upgradePoints.Subscribe([&](int64_t v) { seen.push_back(v); });

    IReactiveValue& bare = upgradePoints;
    EXPECT_EQ(bare.ValueType(), std::type_index(typeid(int64_t)));
    EXPECT_FALSE(bare.TrySet<int32_t>(5)); // another width is refused
    EXPECT_FALSE(bare.TrySet<double>(5.0));
    EXPECT_TRUE(bare.TrySet<int64_t>(1234567890123));
    EXPECT_TRUE(bare.TrySet<int64_t>(1234567890123)); // same value: no second notification
    ASSERT_NE(bare.TryGet<int64_t>(), nullptr);
    EXPECT_EQ(*bare.TryGet<int64_t>(), 1234567890123);
    // The same width with the other signedness is still a different type, so reading is refused
    // just as writing was.
    EXPECT_EQ(bare.TryGet<uint64_t>(), nullptr);

    const int64_t stored = 7;
    bare.SetValueFrom(&stored);
    // The static_cast checks nothing at run time, so the target type has to match what ValueType()
    // reports.
    EXPECT_EQ(*static_cast<const int64_t*>(bare.ValuePointer()), 7);
    // The refused writes and the repeated one left no trace: there is the replayed 0, one entry
    // for the large value and one for the 7 written through the pointer.
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 1234567890123, 7}));
}

} // namespace
} // namespace kit::ReactiveProperty_test
