/*
 * Checks the order of the stages, the refusal of misplaced calls and the behaviour after the world
 * is gone, then runs a small movement system on a real MainLoop. The first three tests share one
 * pattern: systems append a line to a common list of calls, which is compared with the expected
 * sequence. The last one counts surviving ships after each tick instead, so it also covers
 * filters, pools and entity deletion working together.
 */
#include "kit/ecs/Systems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/ecs/World.h"

namespace kit::ecs::Systems_test {
namespace {

using Calls = std::vector<std::string>;

// Records every stage it takes part in.
class Recorder : public IInitSystem, public IRunSystem, public IDestroySystem {
public:
    // The list is held by reference and must outlive the recorder.
    Recorder(std::string name, Calls& calls) : _name(std::move(name)), _calls(calls) {}
    void Init(Systems&) override { _calls.push_back("init " + _name); }
    void Run(Systems&) override { _calls.push_back("run " + _name); }
    void Destroy(Systems&) override { _calls.push_back("destroy " + _name); }

private:
    std::string _name;
    Calls& _calls;
};

// Has neither an Init nor a Destroy stage, so the group has to pass over it in both.
class RunOnly : public IRunSystem {
public:
    explicit RunOnly(Calls& calls) : _calls(calls) {}
    void Run(Systems&) override { _calls.push_back("run only"); }

private:
    Calls& _calls;
};

TEST(Systems, StagesRunInOrderAndDestroyInReverse) {
    World world;
    Calls calls;
    Systems systems(world);
    systems.Add(std::make_unique<Recorder>("a", calls))
        .Add(std::make_unique<RunOnly>(calls))
        .Add(std::make_unique<Recorder>("b", calls));
    systems.Init();
    systems.Run();
    systems.Run();
    systems.Destroy();
    systems.Destroy(); // once is enough

    // "run only" appears once per Run, between a and b as added, and nowhere among the init and
    // destroy entries.
    const Calls expected{"init a", "init b",  "run a",     "run only",  "run b",
                         "run a",  "run only", "run b", "destroy b", "destroy a"};
    EXPECT_EQ(calls, expected);
    // Destroy also frees the systems themselves.
    EXPECT_EQ(systems.GetSystemsCount(), 0u);
}

TEST(Systems, StagesOutOfOrderLogOnceAndDoNothing) {
    World world;
    Calls calls;
    Systems systems(world);
    systems.Add(std::make_unique<Recorder>("a", calls));
    {
        LogCapture log;
        systems.Run();
        systems.Run();
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
    systems.Init();
    // Refused without a second log line, since the early Run already used up the group's one
    // error; the missing "late" entries below are the proof.
    systems.Add(std::make_unique<Recorder>("late", calls));
    systems.Run();
    EXPECT_EQ(calls, (Calls{"init a", "run a"}));
}

TEST(Systems, AGroupOutlivingItsWorldNeverReachesIntoIt) {
    Calls calls;
    auto world = std::make_unique<World>();
    Systems physics(*world);
    physics.Add(std::make_unique<Recorder>("move", calls));
    physics.Init();
    physics.Run();
    world.reset(); // the level unloads and leaves the group behind

    LogCapture log;
    EXPECT_FALSE(physics.IsWorldAlive());
    for (int i = 0; i < 3; ++i) {
        physics.Run();
    }
    physics.Destroy();
    // No "destroy move": with the world gone the hook is skipped.
    EXPECT_EQ(calls, (Calls{"init move", "run move"}));
    // Three Runs and one Destroy are refused, yet they share a single error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// A movement step on the main loop: ships sail towards their target, and an
// arrived ship leaves the world. Frames are stepped with a fixed dt.
struct Position {
    float X = 0.0f;
};
struct Destination {
    float X = 0.0f;
    float Speed = 0.0f;
};

class SailSystem : public IInitSystem, public IRunSystem {
public:
    // Looked up once and kept as plain pointers, which hold only while the world lives; the
    // group's own check keeps Run from being called after that.
    void Init(Systems& systems) override {
        World& world = systems.GetWorld();
        _filter = &world.Filter<Position>().Inc<Destination>().End();
        _positions = &world.GetPool<Position>();
        _destinations = &world.GetPool<Destination>();
    }
    void Run(Systems& systems) override {
        for (int e : *_filter) {
            Position& position = _positions->Get(e);
            const Destination& destination = _destinations->Get(e);
            position.X += destination.Speed * _dt;
            if (position.X >= destination.X) {
                // Neither reference is used after this, because a deleted component is reset at
                // once.
                systems.GetWorld().DelEntity(e);
            }
        }
    }

private:
    // The arrival steps expected below hold only if the loop's fixed step has this same length.
    static constexpr float _dt = 0.02f;
    Filter* _filter = nullptr;
    Pool<Position>* _positions = nullptr;
    Pool<Destination>* _destinations = nullptr;
};

TEST(Systems, ShipsArriveOnTheExpectedFixedStep) {
    MainLoop loop;
    World world;
    Systems physics(world);
    physics.Add(std::make_unique<SailSystem>());
    physics.Init();
    // Declared after physics, which the lambda captures by reference, so the hook is destroyed
    // first.
    PhaseHook hook = loop.AddHook(Phase::FixedUpdate, PhaseOrder::Physics, [&] { physics.Run(); });

    // 10.1 m at 0.8, 0.4 and 0.2 m per step: arrivals on steps 13, 26 and 51.
    std::vector<PackedEntity> ships;
    // The distance lies between whole steps for every speed: 12 steps of 0.8 give 9.6 and 13 give
    // 10.4, 25 of 0.4 give 10.0 and 26 give 10.4, 50 of 0.2 give 10.0 and 51 give 10.2. Float
    // rounding cannot shift an arrival.
    for (float speed : {40.0f, 20.0f, 10.0f}) {
        const int e = world.NewEntity();
        world.GetPool<Position>().Add(e);
        world.GetPool<Destination>().Add(e) = Destination{10.1f, speed};
        ships.push_back(world.PackEntity(e));
    }
    // Asks through packed handles, since a bare id could not tell a ship from a later entity that
    // reuses its number.
    auto sailing = [&] {
        int count = 0;
        for (const PackedEntity& ship : ships) {
            int e = 0;
            count += ship.Unpack(world, e) ? 1 : 0;
        }
        return count;
    };
    // Twelve steps of 0.02 take 0.24, and the spare 0.01 keeps every later total half a step past
    // a boundary: 0.27 is 13.5 steps, 0.51 is 25.5, 0.53 is 26.5 and 1.03 is 51.5.
    loop.Tick(0.25f); // 12 steps
    EXPECT_EQ(sailing(), 3);
    loop.Tick(0.02f); // 13
    EXPECT_EQ(sailing(), 2);
    loop.Tick(0.24f); // 25
    EXPECT_EQ(sailing(), 2);
    loop.Tick(0.02f); // 26
    EXPECT_EQ(sailing(), 1);
    loop.Tick(0.5f); // 51
    EXPECT_EQ(sailing(), 0);
    EXPECT_EQ(world.GetEntitiesCount(), 0);
}

} // namespace
} // namespace kit::ecs::Systems_test
