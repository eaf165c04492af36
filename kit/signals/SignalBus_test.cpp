/*
 * Exercises SignalBus on its own and through DiContainer: declaration rules, delivery order,
 * abstract firing, changes made in the middle of a fire, streams, and buses joined from scene to
 * project. Handlers append to a vector where order matters and bump a counter where only the
 * number of calls does. The fixture captures log output, so a test can check that a tolerated call
 * stays silent and a rejected one is logged. A subscription lasts no longer than its Disposable,
 * so tokens are kept in named locals even where nothing reads them.
 */
#include "kit/signals/SignalBus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace kit::SignalBus_test {
namespace {

struct LevelStarted {
    int level = 0;
};
struct LevelEnded {};
struct IMissionStart {
    virtual ~IMissionStart() = default;
    virtual int Mission() const = 0;
};
struct IRevealsPlayer {
    virtual ~IRevealsPlayer() = default;
};
// Two interfaces: the second sits at an offset, so a wrong cast shows.
struct StartButtonPressed : IMissionStart, IRevealsPlayer {
    explicit StartButtonPressed(int m = 0) : mission(m) {}
    int Mission() const override { return mission; }
    int mission;
};
struct RewardTargetDestroyed {
    int points = 0;
};
// Inherits from another signal, so tests can check that a base class is not treated as an
// interface. DeclarationRules uses it as the undeclared signal.
struct CargoDestroyed : RewardTargetDestroyed {};

// Keeps every delivery it saw, in order.
struct Recorder {
    std::vector<std::string> seen;
    // The handler owns a copy of the name but points back at this recorder, so the recorder must
    // outlive the last fire that reaches it. Level 2 heard under the name "first" is stored as
    // "first:2".
    std::function<void(const LevelStarted&)> Named(std::string name) {
        return [this, name](const LevelStarted& s) { seen.push_back(name + ":" + std::to_string(s.level)); };
    }
};

class SignalBusTest : public ::testing::Test {
protected:
    // Built anew for each test, because gtest constructs a separate fixture object per test.
    LogCapture log;
};

TEST_F(SignalBusTest, DeliversInSubscriptionOrderUntilTheTokenGoes) {
    SignalBus bus;
    bus.DeclareSignal<LevelStarted>();
    Recorder recorder;
    Disposable first = bus.Subscribe<LevelStarted>(recorder.Named("first"));
    {
        // Both tokens of this block end at its closing brace, so the fire of 2 reaches only
        // `first`. After first.Dispose() the fire of 3 reaches nobody, which is why the expected
        // list stops at "first:2".
        Disposable second = bus.Subscribe<LevelStarted>(recorder.Named("second"));
        // A handler may leave out the signal parameter, so its entry carries no level.
        Disposable third = bus.Subscribe<LevelStarted>([&recorder] { recorder.seen.push_back("third"); });
        bus.Fire(LevelStarted{1});
    }
    bus.Fire(LevelStarted{2});
    first.Dispose();
    bus.Fire(LevelStarted{3});
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"first:1", "second:1", "third", "first:2"}));
    EXPECT_EQ(log.Entries().size(), 0u);
}

struct Listener {
    void OnStarted(const LevelStarted& s) { levels.push_back(s.level); }
    void OnEnded() { ++ended; }
    std::vector<int> levels;
    int ended = 0;
};

TEST_F(SignalBusTest, MemberHandlersUnsubscribeByOwnerAndMethod) {
    SignalBus bus;
    bus.DeclareSignal<LevelStarted>();
    bus.DeclareSignal<LevelEnded>();
    Listener listener;
    Listener other;
    // The signal type is deduced from the method's parameter. OnEnded takes none, so the next line
    // has to name LevelEnded itself.
    Disposable a = bus.Subscribe(&listener, &Listener::OnStarted);
    Disposable b = bus.Subscribe<LevelEnded>(&listener, &Listener::OnEnded);
    Disposable c = bus.Subscribe(&other, &Listener::OnStarted);
    bus.Fire(LevelStarted{1});
    // Owner and method must both match: `other` subscribed the same method and still hears 2,
    // while `listener` stops at 1.
    bus.Unsubscribe(&listener, &Listener::OnStarted);
    bus.Unsubscribe(&listener, &Listener::OnStarted);           // twice: fine
    bus.Unsubscribe<LevelEnded>(&other, &Listener::OnEnded);    // never subscribed: fine
    bus.Fire(LevelStarted{2});
    bus.Fire<LevelEnded>();
    a.Dispose(); // already gone: fine
    EXPECT_EQ(listener.levels, (std::vector<int>{1}));
    EXPECT_EQ(other.levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(listener.ended, 1);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(SignalBusTest, DeclarationRules) {
    SignalBus bus;
    bus.DeclareSignal<LevelStarted>();
    int heard = 0;
    Disposable token = bus.Subscribe<LevelStarted>([&heard] { ++heard; });
    // The handler is already subscribed here, so `heard` reaching 1 below shows that the repeat
    // neither dropped it nor doubled it.
    bus.DeclareSignal<LevelStarted>(); // tolerated; keeps the subscribers
    bus.DeclareSignal<LevelEnded>();
    bus.Fire<LevelEnded>(); // nobody listens: nothing happens
    EXPECT_TRUE(bus.TryFire(LevelStarted{}));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(log.Entries().size(), 0u);

    EXPECT_FALSE(bus.TryFire(CargoDestroyed{})); // undeclared, asked to be quiet
    EXPECT_EQ(log.Entries().size(), 0u);
    bus.Fire(CargoDestroyed{});
    // The loud Fire and this Subscribe log one error each, which makes the count of 2. The refused
    // subscription returns an inactive token instead of throwing.
    Disposable none = bus.Subscribe<CargoDestroyed>([] {});
    EXPECT_FALSE(none.Active());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    // The expected text holds the fully qualified type name, so renaming the signal or its
    // namespace means changing these strings too.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Fired undeclared signal 'kit::SignalBus_test::(anonymous namespace)::CargoDestroyed'"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Subscribed to undeclared signal 'kit::SignalBus_test::(anonymous namespace)::CargoDestroyed'"));
}

TEST_F(SignalBusTest, AbstractFiringReachesTheDeclaredInterfacesOnly) {
    struct Case {
        const char* name;
        bool abstract;
        std::vector<std::string> expected;
    };
    // In the abstract case "type 7" comes first although the IMissionStart handler is subscribed
    // before it: the signal's own type is served ahead of its interfaces. The plain fire skips the
    // interfaces even though they are declared.
    const Case cases[] = {
        {"plain fire", false, {"type 7"}},
        {"abstract fire", true, {"type 7", "mission 7", "reveals"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignalBus bus;
        bus.DeclareSignalWithInterfaces<StartButtonPressed, IMissionStart, IRevealsPlayer>();
        std::vector<std::string> seen;
        Disposable a = bus.Subscribe<IMissionStart>(
            [&seen](const IMissionStart& s) { seen.push_back("mission " + std::to_string(s.Mission())); });
        Disposable b = bus.Subscribe<StartButtonPressed>(
            [&seen](const StartButtonPressed& s) { seen.push_back("type " + std::to_string(s.mission)); });
        // IRevealsPlayer is the second base, so its address differs from that of the whole signal.
        // Given a correctly adjusted pointer, the dynamic_cast finds the StartButtonPressed again
        // and records "reveals".
        Disposable d = bus.Subscribe<IRevealsPlayer>([&seen](const IRevealsPlayer& s) {
            seen.push_back(dynamic_cast<const StartButtonPressed*>(&s) ? "reveals" : "broken cast");
        });
        StartButtonPressed signal(7);
        if (c.abstract) {
            bus.AbstractFire(signal);
        } else {
            bus.Fire(signal);
        }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(SignalBusTest, ASubclassIsNotHeardThroughItsBaseClass) {
    SignalBus bus;
    // Neither declaration lists an interface, so the inheritance between the two types is unknown
    // to the bus, and even an abstract fire of CargoDestroyed leaves `base` at 0.
    bus.DeclareSignalWithInterfaces<RewardTargetDestroyed>();
    bus.DeclareSignalWithInterfaces<CargoDestroyed>();
    int base = 0;
    int cargo = 0;
    Disposable a = bus.Subscribe<RewardTargetDestroyed>([&base] { ++base; });
    Disposable b = bus.Subscribe<CargoDestroyed>([&cargo] { ++cargo; });
    bus.AbstractFire(CargoDestroyed{});
    EXPECT_EQ(base, 0);
    EXPECT_EQ(cargo, 1);
}

// A nested fire runs to its end before the outer one goes on. Level 1 reaches the first handler,
// which fires LevelEnded, whose handler fires level 2 through both LevelStarted handlers; only
// then does the second handler see level 1, so "second 1" comes last.
TEST_F(SignalBusTest, HandlersMayFireWhileBeingFired) {
    SignalBus bus;
    bus.DeclareSignal<LevelStarted>();
    bus.DeclareSignal<LevelEnded>();
    std::vector<std::string> seen;
    Disposable restart = bus.Subscribe<LevelEnded>([&] {
        seen.push_back("ended");
        bus.Fire(LevelStarted{2});
    });
    Disposable first = bus.Subscribe<LevelStarted>([&](const LevelStarted& s) {
        seen.push_back("first " + std::to_string(s.level));
        // Without this check, level 2 would fire LevelEnded again, which fires level 2 again, and
        // the recursion would not end.
        if (s.level == 1) {
            bus.Fire<LevelEnded>();
        }
    });
    Disposable second =
        bus.Subscribe<LevelStarted>([&](const LevelStarted& s) { seen.push_back("second " + std::to_string(s.level)); });
    bus.Fire(LevelStarted{1});
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "ended", "first 2", "second 2", "second 1"}));
}

TEST_F(SignalBusTest, ChangingSubscriptionsDuringAFire) {
    // Each case: what the first handler does on the first fire, and what the
    // handlers record over two fires.
    struct Case {
        const char* name;
        // The tokens are passed by reference so that a case can dispose the ones held by the loop
        // below, or fill `added`.
        std::function<void(SignalBus&, Disposable& self, Disposable& second, Disposable& added,
                           std::vector<std::string>& seen)>
            firstDoes;
        std::vector<std::string> expected;
    };
    auto addThird = [](SignalBus& bus, std::vector<std::string>& seen) {
        return bus.Subscribe<LevelStarted>([&seen](const LevelStarted& s) {
            seen.push_back("third " + std::to_string(s.level));
        });
    };
    // A later handler disposed during a fire is skipped in that same fire, so "second 1" is
    // missing from the first case. A handler that disposes itself still completes its call, and
    // the handlers after it run as usual.
    const Case cases[] = {
        {"removes a later handler",
         [](SignalBus&, Disposable&, Disposable& second, Disposable&, std::vector<std::string>&) { second.Dispose(); },
         {"first 1", "first 2"}},
        {"removes itself",
         [](SignalBus&, Disposable& self, Disposable&, Disposable&, std::vector<std::string>&) { self.Dispose(); },
         {"first 1", "second 1", "second 2"}},
        {"adds a handler",
         [addThird](SignalBus& bus, Disposable&, Disposable&, Disposable& added, std::vector<std::string>& seen) {
             // Kept in the loop's `added`, since a dropped token would end the subscription at
             // once. The new handler is left out of the fire already running, so its first entry
             // is "third 2".
             added = addThird(bus, seen);
         },
         {"first 1", "second 1", "first 2", "second 2", "third 2"}},
        {"adds a handler, then fires again inside",
         [addThird](SignalBus& bus, Disposable&, Disposable&, Disposable& added, std::vector<std::string>& seen) {
             added = addThird(bus, seen);
             // This fire starts after the third handler was added, so 9 reaches all three. The
             // outer fire of 1 then resumes with the second handler and still leaves the third
             // out.
             bus.Fire(LevelStarted{9});
         },
         {"first 1", "first 9", "second 9", "third 9", "second 1", "first 2", "second 2", "third 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignalBus bus;
        bus.DeclareSignal<LevelStarted>();
        std::vector<std::string> seen;
        // These exist before the first Subscribe because its handler captures all three by
        // reference. Being declared after `bus` and `seen`, they are also destroyed before them.
        Disposable self;
        Disposable second;
        Disposable added;
        // Limits the action to the first call. In the last case the inner fire of 9 enters the
        // same handler again and would otherwise repeat the action without end.
        bool acted = false;
        self = bus.Subscribe<LevelStarted>([&](const LevelStarted& s) {
            seen.push_back("first " + std::to_string(s.level));
            if (!acted) {
                acted = true;
                c.firstDoes(bus, self, second, added, seen);
            }
        });
        second = bus.Subscribe<LevelStarted>(
            [&seen](const LevelStarted& s) { seen.push_back("second " + std::to_string(s.level)); });
        bus.Fire(LevelStarted{1});
        bus.Fire(LevelStarted{2});
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(SignalBusTest, StreamsAreSubscriptionsToTheBus) {
    // Held by pointer so that the test can destroy the bus while the stream is still in use.
    auto bus = std::make_unique<SignalBus>();
    bus->DeclareSignal<LevelStarted>();
    std::vector<int> seen;
    Observable<LevelStarted> stream = bus->GetStream<LevelStarted>();
    Disposable high = stream.Where([](const LevelStarted& s) { return s.level > 1; })
                          .Subscribe([&seen](const LevelStarted& s) { seen.push_back(s.level); });
    // Negated so that the two subscriptions can be told apart. Level 1 fails the filter but is
    // what First() takes, giving -1; levels 2 and 3 pass only the filter. By level 4 neither
    // listens any more.
    Disposable first = stream.First().Subscribe([&seen](const LevelStarted& s) { seen.push_back(-s.level); });
    for (int level = 1; level <= 3; ++level) {
        bus->Fire(LevelStarted{level});
    }
    high.Dispose();
    bus->Fire(LevelStarted{4});
    EXPECT_EQ(seen, (std::vector<int>{-1, 2, 3}));

    bus.reset();
    // The stream has outlived its bus, so subscribing yields an inactive token and, as the log
    // check shows, no error.
    Disposable late = stream.Subscribe([&seen] { seen.push_back(0); });
    EXPECT_FALSE(late.Active());
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(SignalBusTest, TokensMayOutliveTheBus) {
    // Declared outside the block, so it still refers to a subscription after the bus has been
    // destroyed.
    Disposable token;
    {
        SignalBus bus;
        bus.DeclareSignal<LevelStarted>();
        token = bus.Subscribe<LevelStarted>([] {});
    }
    // Getting past this call is the whole check; there is no state left to compare.
    token.Dispose();
    SUCCEED();
}

// --- across containers -----------------------------------------------------

struct ProjectListener {
    void Inject(DiContainer& container) {
        auto& bus = container.Resolve<SignalBus>();
        // The handler captures `this`, so the token is stored in the object itself to keep the
        // subscription from outliving it.
        _tokens.Add(bus.Subscribe(this, &ProjectListener::OnStarted));
    }
    void OnStarted(const LevelStarted& s) { heard.push_back(s.level); }
    std::vector<int> heard;

private:
    CompositeDisposable _tokens;
};

// Answers every LevelStarted with LevelEnded, from inside the scene.
struct SceneService {
    void Inject(DiContainer& container) {
        // Gives the bus of the container doing the injection, so a service bound in a scene gets
        // the scene's bus. It is set before subscribing because the handler fires through it.
        bus = &container.Resolve<SignalBus>();
        _tokens.Add(bus->Subscribe<LevelStarted>([this](const LevelStarted& s) {
            heard.push_back(s.level);
            bus->Fire<LevelEnded>();
        }));
    }
    SignalBus* bus = nullptr;
    std::vector<int> heard;

private:
    CompositeDisposable _tokens;
};

TEST_F(SignalBusTest, ASceneReachesTheProjectsSignalsAndLeavesCleanly) {
    DiContainer project;
    SignalBusInstaller::Install(project);
    DeclareSignal<LevelStarted>(project);
    DeclareSignal<LevelEnded>(project);
    // NonLazy matters here: the test resolves the listener only after both fires, so Start has to
    // build and subscribe it for it to hear them.
    project.Bind<ProjectListener>().AsSingle().NonLazy();
    project.Start();
    auto& projectBus = project.Resolve<SignalBus>();
    int ended = 0;
    Disposable endedToken = projectBus.Subscribe<LevelEnded>([&ended] { ++ended; });

    auto scene = project.CreateSubContainer("Mission");
    DeclareSignal<CargoDestroyed>(*scene);
    scene->Bind<SceneService>().AsSingle().NonLazy();
    scene->Start();
    SceneService& service = scene->Resolve<SceneService>();
    // CopyIntoAllSubContainers gives the scene a bus of its own, with the project's bus as its
    // parent.
    ASSERT_NE(service.bus, &projectBus);
    EXPECT_EQ(service.bus->Parent(), &projectBus);

    // Either bus reaches listeners on both sides. The service answers each of the two fires with a
    // LevelEnded sent from the scene, and the project's handler counts both, so `ended` is 2.
    service.bus->Fire(LevelStarted{1}); // fired in the scene
    projectBus.Fire(LevelStarted{2});   // fired in the project
    EXPECT_EQ(project.Resolve<ProjectListener>().heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(service.heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(ended, 2);

    // The scene's own signal is unknown above it.
    EXPECT_TRUE(service.bus->IsSignalDeclared<CargoDestroyed>());
    EXPECT_FALSE(projectBus.IsSignalDeclared<CargoDestroyed>());

    // Takes the service and its bus along, so `service` must not be used past this line. The fire
    // of 3 then gets no LevelEnded in reply, and `ended` stays at 2.
    scene.reset();
    projectBus.Fire(LevelStarted{3});
    EXPECT_EQ(project.Resolve<ProjectListener>().heard, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// A scene subscription whose service forgot to keep its own tokens tidy:
// the scene's bus removes it when the scene goes.
TEST_F(SignalBusTest, ASceneBusTakesItsSubscriptionsWithIt) {
    DiContainer project;
    SignalBusInstaller::Install(project);
    DeclareSignal<LevelStarted>(project);
    project.Start();
    int calls = 0;
    // Outlives the scene block, so the token is still held during the second fire. Only the fire
    // inside the block is counted, leaving `calls` at 1.
    Disposable leaked;
    {
        auto scene = project.CreateSubContainer("Scene");
        scene->Start();
        leaked = scene->Resolve<SignalBus>().Subscribe<LevelStarted>([&calls] { ++calls; });
        project.Resolve<SignalBus>().Fire<LevelStarted>();
    }
    project.Resolve<SignalBus>().Fire<LevelStarted>();
    EXPECT_EQ(calls, 1);
}

TEST_F(SignalBusTest, AHandlerMayTearDownTheSceneThatFired) {
    DiContainer project;
    SignalBusInstaller::Install(project);
    DeclareSignal<LevelEnded>(project);
    project.Start();
    auto scene = project.CreateSubContainer("Scene");
    DeclareSignal<LevelStarted>(*scene);
    scene->Start();
    SignalBus& sceneBus = scene->Resolve<SignalBus>();
    int after = 0;
    // Destroys the bus while its own Fire is still on the stack. Fire must then stop without
    // touching the bus or calling the next handler, so `after` stays 0. From here on `sceneBus`
    // dangles.
    Disposable unload = sceneBus.Subscribe<LevelStarted>([&scene] { scene.reset(); });
    Disposable later = sceneBus.Subscribe<LevelStarted>([&after] { ++after; });
    later.Release(); // its channel dies with the scene
    sceneBus.Fire<LevelStarted>();
    EXPECT_EQ(scene, nullptr);
    EXPECT_EQ(after, 0);
    // A token whose bus is already gone must still accept Dispose.
    unload.Dispose();
}

TEST_F(SignalBusTest, DeclarationsMadeAfterStartReachTheBus) {
    DiContainer project;
    SignalBusInstaller::Install(project);
    project.Start();
    // Start has already built the bus, so this declaration is not picked up from the stored list
    // but handed to the attached bus by SignalDeclarations::Add.
    DeclareSignal<LevelStarted>(project);
    EXPECT_TRUE(project.Resolve<SignalBus>().IsSignalDeclared<LevelStarted>());
}

// A signal with more interfaces than an abstract fire keeps on the stack.
template <int N> struct Facet {
    virtual ~Facet() = default;
};
struct ManyFacets final : Facet<0>, Facet<1>, Facet<2>, Facet<3>, Facet<4>, Facet<5>, Facet<6>, Facet<7>, Facet<8> {};

// Subscribes one handler per number in the pack. The comma fold runs left to right, so Facet<0>
// comes first. The tokens are returned because dropping them would unsubscribe every handler.
template <int... N>
std::vector<Disposable> CountFacets(SignalBus& bus, std::vector<int>& heard, std::integer_sequence<int, N...>) {
    std::vector<Disposable> subscriptions;
    (subscriptions.push_back(bus.Subscribe<Facet<N>>([&heard] { heard.push_back(N); })), ...);
    return subscriptions;
}

TEST_F(SignalBusTest, AnAbstractFireReachesEveryInterfaceHoweverMany) {
    SignalBus bus;
    bus.DeclareSignalWithInterfaces<ManyFacets, Facet<0>, Facet<1>, Facet<2>, Facet<3>, Facet<4>, Facet<5>, Facet<6>,
                                    Facet<7>, Facet<8>>();
    std::vector<int> heard;
    // The 9 has to match the number of Facet bases, since the sequence supplies the indices 0 to
    // 8.
    std::vector<Disposable> subscriptions = CountFacets(bus, heard, std::make_integer_sequence<int, 9>{});
    int whole = 0;
    Disposable all = bus.Subscribe<ManyFacets>([&whole] { ++whole; });
    // Twice, so the second fire runs on the lists the first one gave back.
    for (int fire = 0; fire < 2; ++fire) {
        // Cleared so that each fire is checked alone, while `whole` adds up over both and ends at
        // 2.
        heard.clear();
        bus.AbstractFire(ManyFacets{});
        EXPECT_EQ(heard, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    }
    EXPECT_EQ(whole, 2);
}

TEST_F(SignalBusTest, LeftSubscriptionsMakeRoomForNewOnesInOrderEvenFromAHandlersDestructor) {
    SignalBus bus;
    bus.DeclareSignal<LevelStarted>();
    Recorder recorder;
    // Declared ahead of `b`, whose handler writes into it when destroyed.
    Disposable replacement;
    // Its destructor subscribes again: it runs while the bus clears out the
    // left subscriptions.
    struct SubscribesWhenGone {
        SignalBus* bus;
        Recorder* recorder;
        Disposable* into;
        // False in a moved-from hook, so however often the handler is moved on its way into the
        // bus, only the final holder subscribes when destroyed.
        bool armed = true;
        SubscribesWhenGone(SignalBus* b, Recorder* r, Disposable* i) : bus(b), recorder(r), into(i) {}
        // Declaring a move constructor removes the copy operations, so the lambda that holds the
        // hook is move-only and the bus has to store it without copying.
        SubscribesWhenGone(SubscribesWhenGone&& other) noexcept
            : bus(other.bus), recorder(other.recorder), into(other.into), armed(std::exchange(other.armed, false)) {}
        ~SubscribesWhenGone() {
            if (armed) {
                *into = bus->Subscribe<LevelStarted>(recorder->Named("replacement"));
            }
        }
    };
    Disposable a = bus.Subscribe<LevelStarted>(recorder.Named("a"));
    Disposable b = bus.Subscribe<LevelStarted>(
        [hook = SubscribesWhenGone(&bus, &recorder, &replacement)](const LevelStarted&) {});
    Disposable c = bus.Subscribe<LevelStarted>(recorder.Named("c"));
    // Destroys the handler of `b` and with it the hook, which subscribes the replacement from
    // inside this call. It therefore lines up after `c`, not in the place `b` had.
    b.Dispose();
    EXPECT_TRUE(replacement.Active());
    // Each token ends with its iteration, so three subscriptions come and go before `d` is added.
    // None of them may be called or disturb the order of those still live.
    for (int round = 0; round < 3; ++round) {
        Disposable passing = bus.Subscribe<LevelStarted>(recorder.Named("passing"));
    }
    Disposable d = bus.Subscribe<LevelStarted>(recorder.Named("d"));
    bus.Fire(LevelStarted{1});
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"a:1", "c:1", "replacement:1", "d:1"}));
}

} // namespace
} // namespace kit::SignalBus_test
