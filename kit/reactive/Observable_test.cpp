/*
 * Pushes values by hand through a Subject into a stream under test and compares what a
 * RecordingObserver saw with the expected values, completions and error texts. No main loop is
 * involved: the subjects deliver during OnNext, so the expectations can follow directly after the
 * last push. Simple operator behaviour sits in a table run by one parameterized test. The separate
 * tests cover what the table cannot express, such as errors, nested sends, disposal, several
 * sources and a source that delivers while it is being subscribed.
 */
#include "kit/reactive/Observable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kit/reactive/Observables.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/reactive/RecordingObserver.h"
#include "kit/reactive/Subject.h"

namespace kit::Observable_test {
namespace {

using testing::RecordingObserver;

// One operator chain fed from a subject: the values pushed, whether the
// source then completes, and what the subscriber sees.
struct OperatorCase {
    const char* name;
    std::function<Observable<int>(const Observable<int>&)> chain;
    std::vector<int> input;
    bool completeSource;
    std::vector<int> expected;
    // A count rather than a flag, so a chain that completed twice would fail. Take(2) fed 1, 2, 3
    // has to complete once, at the 2, and stay quiet at the 3.
    int expectedCompleted;
    bool sourceReleased; // the chain let go of the subject by itself
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OperatorCase. Failures then show the case name instead of raw bytes.
void PrintTo(const OperatorCase& c, std::ostream* os) { *os << c.name; }

// Only the TEST_P below uses this fixture. The plain TEST(Operators, ...) tests derive from
// testing::Test, and the table's cases are listed under Cases/Operators, so the shared name does
// not clash.
class Operators : public ::testing::TestWithParam<OperatorCase> {};

TEST_P(Operators, PassOnWhatTheyShould) {
    const auto& c = GetParam();
    Subject<int> source;
    RecordingObserver<int> seen;
    Disposable subscription = c.chain(source.AsObservable()).Subscribe(seen.Observe());
    for (int v : c.input) {
        source.OnNext(v);
    }
    if (c.completeSource) {
        source.OnCompleted();
    }
    EXPECT_EQ(seen.values, c.expected);
    EXPECT_EQ(seen.completed, c.expectedCompleted);
    EXPECT_TRUE(seen.errors.empty());
    // False leaves the release unchecked; it does not assert that the subject still has an
    // observer.
    if (c.sourceReleased) {
        EXPECT_FALSE(source.HasObservers());
    }
}

// The last lambda turns the case names into parts of test names, so they must be unique and free
// of spaces and punctuation. DistinctUntilChanged compares with the previous value only, which is
// why the second run of 1 in its input passes again.
INSTANTIATE_TEST_SUITE_P(
    Cases, Operators,
    ::testing::Values(
        OperatorCase{"Where", [](const auto& s) { return s.Where([](int v) { return v % 2 == 0; }); }, {1, 2, 3, 4}, true,
                     {2, 4}, 1, true},
        OperatorCase{"Select", [](const auto& s) { return s.Select([](int v) { return v * 10; }); }, {1, 2}, false,
                     {10, 20}, 0, false},
        OperatorCase{"First", [](const auto& s) { return s.First(); }, {5, 6, 7}, false, {5}, 1, true},
        OperatorCase{"FirstMatching", [](const auto& s) { return s.First([](int v) { return v > 5; }); }, {5, 6, 7},
                     false, {6}, 1, true},
        OperatorCase{"Take", [](const auto& s) { return s.Take(2); }, {1, 2, 3}, false, {1, 2}, 1, true},
        OperatorCase{"TakeMoreThanComes", [](const auto& s) { return s.Take(5); }, {1, 2}, true, {1, 2}, 1, true},
        OperatorCase{"TakeZero", [](const auto& s) { return s.Take(0); }, {1}, false, {}, 1, true},
        OperatorCase{"Skip", [](const auto& s) { return s.Skip(2); }, {1, 2, 3, 4}, false, {3, 4}, 0, false},
        OperatorCase{"DistinctUntilChanged", [](const auto& s) { return s.DistinctUntilChanged(); },
                     {1, 1, 2, 2, 1, 3, 3}, false, {1, 2, 1, 3}, 0, false},
        OperatorCase{"Chained",
                     [](const auto& s) {
                         // Skip drops 9 and Where drops -1; 4 and 5 become -4 and -5, at which
                         // point Take(2) completes and lets go of the subject. The 6 then finds
                         // nobody listening.
                         return s.Skip(1).Where([](int v) { return v > 0; }).Select([](int v) { return -v; }).Take(2);
                     },
                     {9, -1, 4, 5, 6}, false, {-4, -5}, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Operators, FirstOfACompletedEmptyStreamIsAnError) {
    Subject<int> source;
    RecordingObserver<int> seen;
    Disposable s = source.First().Subscribe(seen.Observe());
    source.OnCompleted();
    EXPECT_TRUE(seen.values.empty());
    EXPECT_EQ(seen.errors, (std::vector<std::string>{"The stream completed without a value"}));
}

// The property registers the observer and replays 4 before its Subscribe returns, so First is done
// before it holds the handle to its own upstream. It still has to dispose that handle when it
// arrives, or HasObservers would stay true.
TEST(Operators, FirstOfAPropertyTakesTheReplayAndLetsGoAtOnce) {
    IntReactiveProperty level(4);
    RecordingObserver<int32_t> seen;
    Disposable s = level.First().Subscribe(seen.Observe());
    EXPECT_EQ(seen.values, (std::vector<int32_t>{4}));
    EXPECT_EQ(seen.completed, 1);
    EXPECT_FALSE(level.HasObservers());
}

// The handler sends 2 while 1 is still being delivered. First must count itself finished before it
// calls the handler; otherwise 2 would reach the handler, which would send 3, and so on without
// end.
TEST(Operators, FirstIgnoresAValueSentWhileItsHandlerRuns) {
    Subject<int> source;
    std::vector<int> seen;
    Disposable s = source.First().Subscribe([&](int v) {
        seen.push_back(v);
        source.OnNext(v + 1);
    });
    source.OnNext(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

// Take(3) has had one of its three values, so it is Dispose and not the operator that detaches the
// subject. Disposing is not completing: the subscriber is not told.
TEST(Operators, DisposingTheChainReleasesTheSourceAndSilencesCompletion) {
    Subject<int> source;
    RecordingObserver<int> seen;
    Disposable s = source.Where([](int) { return true; }).Take(3).Subscribe(seen.Observe());
    source.OnNext(1);
    s.Dispose();
    EXPECT_FALSE(source.HasObservers());
    source.OnNext(2);
    source.OnCompleted();
    EXPECT_EQ(seen.values, (std::vector<int>{1}));
    EXPECT_EQ(seen.completed, 0);
}

// One value from stop is enough, and both subscriptions must go: the one on values, and the one on
// stop that triggered the end.
TEST(Operators, TakeUntilEndsAtTheOthersFirstValue) {
    Subject<int> values;
    Subject<Unit> stop;
    RecordingObserver<int> seen;
    Disposable s = values.TakeUntil(stop.AsObservable()).Subscribe(seen.Observe());
    values.OnNext(1);
    stop.OnNext();
    values.OnNext(2);
    EXPECT_EQ(seen.values, (std::vector<int>{1}));
    EXPECT_EQ(seen.completed, 1);
    EXPECT_FALSE(values.HasObservers());
    EXPECT_FALSE(stop.HasObservers());
}

// Skip(1) has not skipped anything yet when the error comes; errors do not count as values, so it
// passes at once.
TEST(Operators, ErrorsPassThroughTheChain) {
    Subject<int> source;
    RecordingObserver<std::string> seen;
    Disposable s = source.Select([](int v) { return std::to_string(v); }).Skip(1).Subscribe(seen.Observe());
    source.OnError(std::make_exception_ptr(std::runtime_error("broken")));
    EXPECT_EQ(seen.errors, (std::vector<std::string>{"broken"}));
}

TEST(Operators, HandlersMayTakeNothingAndUnitStreamsCarryNoValue) {
    Subject<int> source;
    int presses = 0;
    int completions = 0;
    Disposable s = source.AsUnitObservable().Subscribe([&] { ++presses; }, [&] { ++completions; });
    source.OnNext(3);
    source.OnNext(4);
    source.OnCompleted();
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(completions, 1);
}

TEST(Merge, InterleavesValuesAndCompletesWhenAllHave) {
    Subject<int> a;
    Subject<int> b;
    RecordingObserver<int> seen;
    Disposable s = Observables::Merge(a.AsObservable(), b.AsObservable()).Subscribe(seen.Observe());
    a.OnNext(1);
    b.OnNext(2);
    a.OnCompleted();
    EXPECT_EQ(seen.completed, 0);
    b.OnNext(3);
    b.OnCompleted();
    EXPECT_EQ(seen.values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(seen.completed, 1);

    // With no sources there is no completion to bring Merge's counter down to zero, so it has to
    // complete during Subscribe itself.
    RecordingObserver<int> none;
    Disposable empty = Observables::Merge(std::vector<Observable<int>>{}).Subscribe(none.Observe());
    EXPECT_EQ(none.completed, 1);
}

// The 7 comes from b, yet a must be released too: First cancels the merged stream, and that gives
// up its subscriptions to both subjects.
TEST(Merge, FirstOfAMergeReleasesEverySource) {
    Subject<int> a;
    Subject<int> b;
    RecordingObserver<int> seen;
    Disposable s = Observables::Merge(a.AsObservable(), b.AsObservable()).First().Subscribe(seen.Observe());
    b.OnNext(7);
    EXPECT_EQ(seen.values, (std::vector<int>{7}));
    EXPECT_FALSE(a.HasObservers());
    EXPECT_FALSE(b.HasObservers());
}

TEST(Observable, DefaultConstructedNeverDelivers) {
    Observable<int> nothing;
    RecordingObserver<int> seen;
    Disposable s = nothing.Subscribe(seen.Observe());
    EXPECT_FALSE(s.Active());
    EXPECT_TRUE(seen.values.empty());
}

} // namespace
} // namespace kit::Observable_test
