/*
 * Drives real containers and a real main loop frame by frame, and checks which listeners are told,
 * in which order and in which frame. Sources finish when a test sets their flag or when they hear
 * of another source; listeners write to a shared Journal, whose lines start with the frame number.
 * A test binds its classes, starts the container and steps the loop, and then compares the whole
 * journal, so an extra call fails it as surely as a missing one. Binding order matters throughout,
 * because it decides the order of lines within a frame.
 */
#include "game/core/startup/InitializablesManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/core/startup/IRequireInit.h"
#include "game/core/startup/StartupTrace.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"

namespace Game::Core::InitializablesManager_test {
namespace {

// Sixty ticks make one second of game time, so the 30 s watchdog limit is 1800 ticks.
constexpr float kFrame = 1.0f / 60.0f;

// Counts finished ticks when called between them: after Step(3) it gives 3, and the next tick
// notes its entries as 4.
int64_t Frame() {
    return kit::MainLoop::Current()->GetTime().frameCount;
}

// Every call the managers make, with its frame.
struct Journal {
    // One line per call, such as "4 L1 hears SdkSource" for a call made in frame 4.
    std::vector<std::string> entries;
    void Note(const std::string& what) { entries.push_back(std::to_string(Frame()) + " " + what); }
};

// A source that finishes when the test says so.
class SdkSource final : public IRequireInit {
public:
    bool finished = false;
    bool InitFinished() const override { return finished; }
};

// A source that listens for the SDK and finishes as soon as it hears of it,
// like the configuration does once its values are in.
class ConfigSource final : public IRequireInit, public IInitializableAfter<SdkSource> {
public:
    void Inject(kit::DiContainer& container) { _journal = &container.Resolve<Journal>(); }
    bool InitFinished() const override { return _finished; }
    // Finishes inside the listener call, so the manager can see it only at a later poll; this is
    // what makes the second link of a chain.
    void OnInitFinishedFor(SdkSource&) override {
        _journal->Note("Config hears Sdk");
        _finished = true;
    }

private:
    Journal* _journal = nullptr;
    bool _finished = false;
};

// Each Id gives a class of its own, so several listeners of one source can be bound side by side,
// resolved separately and told apart in the journal.
template <class TSource, int Id> class Hears final : public IInitializableAfter<TSource> {
public:
    void Inject(kit::DiContainer& container) { _journal = &container.Resolve<Journal>(); }
    void OnInitFinishedFor(TSource& source) override {
        heard = &source;
        ++calls;
        _journal->Note("L" + std::to_string(Id) + " hears " + StartupTrace::ShortName(typeid(TSource)));
    }
    // The instance passed in the latest call, kept so that a test can check it is the very object
    // the container holds.
    TSource* heard = nullptr;
    int calls = 0;

private:
    Journal* _journal = nullptr;
};

template <int Id> class AfterAll final : public IInitializableAfterAll {
public:
    void Inject(kit::DiContainer& container) { _journal = &container.Resolve<Journal>(); }
    void OnAllInitFinished() override { _journal->Note("A" + std::to_string(Id) + " all"); }

private:
    Journal* _journal = nullptr;
};

// Listens for the data and for all start-up at once, as a port manager does.
class DataAndAll final : public IInitializableAfter<ConfigSource>, public IInitializableAfterAll {
public:
    void Inject(kit::DiContainer& container) { _journal = &container.Resolve<Journal>(); }
    void OnInitFinishedFor(ConfigSource&) override { _journal->Note("Both hears Config"); }
    void OnAllInitFinished() override { _journal->Note("Both all"); }

private:
    Journal* _journal = nullptr;
};

// Needs no journal: its effect shows in the entries that are missing after it and in the log.
class Throws final : public IInitializableAfter<SdkSource> {
public:
    void OnInitFinishedFor(SdkSource&) override { throw std::runtime_error("listener broke"); }
};

class StartupTest : public testing::Test {
protected:
    StartupTest() {
        project = std::make_unique<kit::DiContainer>("Project");
        project->BindInstance(journal);
        // Every container made by Scene gets a manager of its own through this copy, so scenes
        // need not bind one.
        project->BindInterfacesAndSelfTo<InitializablesManager>().AsSingle().CopyIntoAllSubContainers();
    }

    // Returned without being started, because the manager collects sources and listeners at its
    // start; the test binds first and then calls Start itself.
    std::unique_ptr<kit::DiContainer> Scene(const std::string& name) {
        auto scene = project->CreateSubContainer(name);
        return scene;
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            loop.Tick(kFrame);
        }
    }

    // Declared before the project so that it is destroyed after it; the same holds for the
    // journal, which the container's listeners point to.
    kit::MainLoop loop;
    Journal journal;
    std::unique_ptr<kit::DiContainer> project;
};

TEST_F(StartupTest, FinishedSourcesAreHeardOneFrameAfterStartAndAfterAllOneFrameLater) {
    project->BindInterfacesAndSelfTo<SdkSource, IRequireInit>().AsSingle();
    project->BindInterfacesAndSelfTo<Hears<SdkSource, 1>, IInitializableAfter<SdkSource>>().AsSingle();
    project->BindInterfacesAndSelfTo<AfterAll<1>, IInitializableAfterAll>().AsSingle();
    // Set before the start, so the manager finds the source finished without polling: the
    // listener's frame is 3 + 1 = 4 and the after-all frame 5.
    project->Resolve<SdkSource>().finished = true;
    Step(3);
    project->Start(); // between frames 3 and 4
    Step(4);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"4 L1 hears SdkSource", "5 A1 all"}));
    EXPECT_TRUE(project->Resolve<InitializablesManager>().AllInitFinished());
}

TEST_F(StartupTest, TheChainRunsInDependencyOrderWithOneFrameBetweenSteps) {
    project->BindInterfacesAndSelfTo<SdkSource, IRequireInit>().AsSingle();
    project->BindInterfacesAndSelfTo<ConfigSource, IRequireInit, IInitializableAfter<SdkSource>>().AsSingle();
    project->BindInterfacesAndSelfTo<Hears<ConfigSource, 1>, IInitializableAfter<ConfigSource>>().AsSingle();
    // Bound after L1 and before A1, which is why it comes second in frame 9 and first in frame 10.
    project->BindInterfacesAndSelfTo<DataAndAll, IInitializableAfter<ConfigSource>, IInitializableAfterAll>()
        .AsSingle();
    project->BindInterfacesAndSelfTo<AfterAll<1>, IInitializableAfterAll>().AsSingle();
    std::vector<StartupEvent> seen;
    // The handle is kept in a local so that the subscription lasts for the whole test.
    kit::Disposable trace = StartupTrace::Subscribe([&seen](const StartupEvent& event) { seen.push_back(event); });
    project->Start();
    Step(5);
    EXPECT_TRUE(journal.entries.empty()) << "nothing is told before the SDK finishes";
    project->Resolve<SdkSource>().finished = true;
    Step(10);
    // The SDK is seen in frame 6, heard in 7; the configuration finishes
    // inside that call, is seen by the next poll (8) and heard in 9; the
    // after-all round follows one frame after the last listeners.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"7 Config hears Sdk", "9 L1 hears ConfigSource",
                                                         "9 Both hears Config", "10 Both all", "10 A1 all"}));
    // Every listener call comes exactly one frame after its source was seen.
    for (const StartupEvent& call : seen) {
        if (call.kind != StartupEvent::Kind::ListenerCalled) {
            continue;
        }
        // Without this flag a call whose source was never reported as finished would pass, since
        // the inner comparison would simply not run.
        bool matched = false;
        for (const StartupEvent& sight : seen) {
            if (sight.kind == StartupEvent::Kind::SourceFinished && sight.source == call.source) {
                EXPECT_EQ(call.frame, sight.frame + 1) << call.Describe();
                matched = true;
            }
        }
        EXPECT_TRUE(matched) << call.Describe();
    }
}

TEST_F(StartupTest, EachSourceDelaysTheAfterAllRoundByItsOwnFrame) {
    struct Case {
        bool withSource;
        int64_t afterAllFrame;
    };
    // No source at all: one frame. A finished source nobody listens for still
    // takes its frame first.
    for (const Case& c : {Case{false, 1}, Case{true, 2}}) {
        Journal local;
        // Each case builds its own container and journal on the fixture's loop; the fixture's
        // project is not started here and adds no entries.
        kit::DiContainer container("Project");
        container.BindInstance(local);
        container.BindInterfacesAndSelfTo<InitializablesManager>().AsSingle();
        if (c.withSource) {
            container.BindInterfacesAndSelfTo<SdkSource, IRequireInit>().AsSingle();
            container.Resolve<SdkSource>().finished = true;
        }
        container.BindInterfacesAndSelfTo<AfterAll<1>, IInitializableAfterAll>().AsSingle();
        // The loop is not reset between cases, so frames are counted from here: the first case
        // starts at 0 and expects 1, the second starts at 3 and expects 3 + 2 = 5.
        const int64_t start = Frame();
        container.Start();
        Step(3);
        EXPECT_EQ(local.entries, (std::vector<std::string>{std::to_string(start + c.afterAllFrame) + " A1 all"}))
            << "with source: " << c.withSource;
    }
}

TEST_F(StartupTest, ProjectAndSceneManagersStartedTogetherReportInTheSameFrames) {
    project->BindInterfacesAndSelfTo<SdkSource, IRequireInit>().AsSingle();
    project->BindInterfacesAndSelfTo<Hears<SdkSource, 1>, IInitializableAfter<SdkSource>>().AsSingle();
    project->BindInterfacesAndSelfTo<AfterAll<1>, IInitializableAfterAll>().AsSingle();
    project->Start();
    auto loading = Scene("Loader");
    loading->BindInterfacesAndSelfTo<Hears<SdkSource, 2>, IInitializableAfter<SdkSource>>().AsSingle();
    loading->BindInterfacesAndSelfTo<AfterAll<2>, IInitializableAfterAll>().AsSingle();
    loading->Start();
    Step(2);
    // Two frames have passed, so both managers see the source in frame 3, tell their own listeners
    // in 4 and run their after-all rounds in 5.
    project->Resolve<SdkSource>().finished = true;
    Step(5);
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"4 L1 hears SdkSource", "4 L2 hears SdkSource", "5 A1 all", "5 A2 all"}));
    EXPECT_EQ((project->Resolve<Hears<SdkSource, 1>>().calls), 1) << "only the project's manager tells it";
    EXPECT_EQ((loading->Resolve<Hears<SdkSource, 2>>().calls), 1);
}

TEST_F(StartupTest, ASceneContainerStartedLaterHearsTheProjectSourcesAtItsOwnStart) {
    project->BindInterfacesAndSelfTo<SdkSource, IRequireInit>().AsSingle();
    project->BindInterfacesAndSelfTo<ConfigSource, IRequireInit, IInitializableAfter<SdkSource>>().AsSingle();
    project->Resolve<SdkSource>().finished = true;
    project->Start();
    Step(20);
    // Drops the line the configuration wrote while the project started, so that what follows comes
    // from the mission scene alone.
    journal.entries.clear();

    auto mission = Scene("MissionScene");
    mission->BindInterfacesAndSelfTo<Hears<ConfigSource, 3>, IInitializableAfter<ConfigSource>>().AsSingle();
    mission->BindInterfacesAndSelfTo<AfterAll<3>, IInitializableAfterAll>().AsSingle();
    mission->Start(); // between frames 20 and 21
    Step(3);
    // Both project sources are finished by now, so the scene's waits take just their one-frame
    // gap. The configuration is not told of the SDK again, because it is bound in the project and
    // the scene's manager calls only its own listeners.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"21 L3 hears ConfigSource", "22 A3 all"}));
    auto& listener = mission->Resolve<Hears<ConfigSource, 3>>();
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(listener.heard, &project->Resolve<ConfigSource>()) << "the project's own instance";
    EXPECT_TRUE(mission->Resolve<InitializablesManager>().AllInitFinished());
}

TEST_F(StartupTest, AThrowingListenerEndsItsSourcesRoundAndTheAfterAllRound) {
    kit::LogCapture log;
    project->BindInterfacesAndSelfTo<SdkSource, IRequireInit>().AsSingle();
    project->BindInterfacesAndSelfTo<ConfigSource, IRequireInit, IInitializableAfter<SdkSource>>().AsSingle();
    // Sits between the configuration and L1 in binding order, so one listener of the same source
    // comes before the throw and one after it.
    project->BindInterfacesAndSelfTo<Throws, IInitializableAfter<SdkSource>>().AsSingle();
    project->BindInterfacesAndSelfTo<Hears<SdkSource, 1>, IInitializableAfter<SdkSource>>().AsSingle();
    project->BindInterfacesAndSelfTo<Hears<ConfigSource, 2>, IInitializableAfter<ConfigSource>>().AsSingle();
    project->BindInterfacesAndSelfTo<AfterAll<1>, IInitializableAfterAll>().AsSingle();
    project->Resolve<SdkSource>().finished = true;
    project->Start();
    Step(10);
    // The configuration was told before the throwing listener and still
    // finishes (seen later in the same pass, heard one frame on); the
    // listener after the throw is skipped; nobody hears "all".
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"1 Config hears Sdk", "2 L2 hears ConfigSource"}));
    EXPECT_EQ((project->Resolve<Hears<SdkSource, 1>>().calls), 0);
    EXPECT_FALSE(project->Resolve<InitializablesManager>().AllInitFinished());
    // The exception must be reported, but once only, and the count of errors below shows that
    // nothing else was logged with it.
    EXPECT_EQ(log.CountContaining("listener broke"), 1u);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

TEST_F(StartupTest, ASourceThatNeverFinishesHoldsEverythingAndTheWatchdogSaysSoOnce) {
    kit::LogCapture log;
    project->BindInterfacesAndSelfTo<SdkSource, IRequireInit>().AsSingle();
    project->BindInterfacesAndSelfTo<ConfigSource, IRequireInit, IInitializableAfter<SdkSource>>().AsSingle();
    project->BindInterfacesAndSelfTo<Hears<SdkSource, 1>, IInitializableAfter<SdkSource>>().AsSingle();
    project->BindInterfacesAndSelfTo<AfterAll<1>, IInitializableAfterAll>().AsSingle();
    // A scene container watching the same sources says nothing of them.
    auto loading = Scene("Loader");
    project->Start();
    loading->Start();
    const int64_t started = Frame();
    // 1799 ticks, one short of the 1800 that make 30 s; the single step after it crosses the
    // limit.
    Step(30 * 60 - 1);
    EXPECT_TRUE(log.Entries().empty()) << "nothing before the limit";
    Step(1);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, kit::LogLevel::Error);
    // The configuration is named too, although it is only waiting for the SDK: the report lists
    // every unfinished source in binding order, not the cause.
    EXPECT_EQ(log.Entries()[0].message,
              "Start-up of the Project container has waited 30 s for: SdkSource, ConfigSource; still waiting");
    EXPECT_EQ(Frame() - started, 30 * 60);

    // It only tells: the wait goes on, and a source that finishes late still
    // starts everything after it.
    Step(3000);
    EXPECT_EQ(log.Entries().size(), 1u) << "once";
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_FALSE(project->Resolve<InitializablesManager>().AllInitFinished());
    project->Resolve<SdkSource>().finished = true;
    // Five frames are enough: the SDK is seen in the first and heard in the second, the
    // configuration is seen in the third and has its round in the fourth, and the after-all round
    // is in the fifth.
    Step(10);
    EXPECT_TRUE(project->Resolve<InitializablesManager>().AllInitFinished());
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(StartupTest, TheWatchdogIsQuietWhenStartUpFinishesInTime) {
    kit::LogCapture log;
    project->BindInterfacesAndSelfTo<SdkSource, IRequireInit>().AsSingle();
    project->Start();
    // One second short of the limit; the steps after it run well past 30 s, so the watchdog does
    // wake and finds nothing left to name.
    Step(29 * 60);
    project->Resolve<SdkSource>().finished = true;
    Step(3000);
    EXPECT_TRUE(project->Resolve<InitializablesManager>().AllInitFinished());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StartupTest, AContainerThatGoesWhileWaitingNeverHasItsListenersCalled) {
    project->BindInterfacesAndSelfTo<SdkSource, IRequireInit>().AsSingle();
    project->Start();
    auto scene = Scene("MetaScene");
    scene->BindInterfacesAndSelfTo<Hears<SdkSource, 1>, IInitializableAfter<SdkSource>>().AsSingle();
    scene->BindInterfacesAndSelfTo<AfterAll<1>, IInitializableAfterAll>().AsSingle();
    scene->Start();
    Step(2);
    // Destroyed while its manager is still polling. The source lives on in the project and
    // finishes afterwards, so a wait that had survived would write to the journal.
    scene.reset();
    project->Resolve<SdkSource>().finished = true;
    Step(5);
    EXPECT_TRUE(journal.entries.empty());
}

// Tears its own container down from inside the round, as a listener that
// unloads its scene would.
class DropsItsContainer final : public IInitializableAfter<SdkSource> {
public:
    // The container creates the listener, so the test hands over its scene pointer through a
    // static, which must be set before the scene starts.
    static inline std::unique_ptr<kit::DiContainer>* owner = nullptr;
    // Destroys this listener along with its container, so nothing after the reset may touch a
    // member.
    void OnInitFinishedFor(SdkSource&) override { owner->reset(); }
};

TEST_F(StartupTest, AListenerThatDropsItsContainerEndsTheRound) {
    project->BindInterfacesAndSelfTo<SdkSource, IRequireInit>().AsSingle();
    project->Resolve<SdkSource>().finished = true;
    project->Start();
    auto scene = Scene("MetaScene");
    scene->BindInterfacesAndSelfTo<DropsItsContainer, IInitializableAfter<SdkSource>>().AsSingle();
    // Bound after the listener that drops the container, so it would be the next one called if the
    // round did not stop.
    scene->BindInterfacesAndSelfTo<Hears<SdkSource, 1>, IInitializableAfter<SdkSource>>().AsSingle();
    scene->BindInterfacesAndSelfTo<AfterAll<1>, IInitializableAfterAll>().AsSingle();
    DropsItsContainer::owner = &scene;
    scene->Start();
    Step(4);
    // Shows that the dropping listener really ran; an empty journal alone would also fit a round
    // that had not started.
    EXPECT_EQ(scene, nullptr);
    EXPECT_TRUE(journal.entries.empty());
}

// Builds no container: the entries come from static initialisation, through the listener classes
// above. Journal is nobody's source, so it has none.
TEST(InitListenerRegistry, KnowsEverySourceClassSomebodyListensFor) {
    EXPECT_TRUE(InitListenerRegistry::IsRegistered(typeid(SdkSource)));
    EXPECT_TRUE(InitListenerRegistry::IsRegistered(typeid(ConfigSource)));
    EXPECT_FALSE(InitListenerRegistry::IsRegistered(typeid(Journal)));
}

} // namespace
} // namespace Game::Core::InitializablesManager_test
