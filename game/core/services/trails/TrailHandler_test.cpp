#include "game/core/services/trails/TrailHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "game/core/services/trails/ITrailJobRunner.h"
#include "game/core/services/trails/TrailDrawer.h"
#include "game/core/services/trails/TrailResetHelper.h"

namespace Game::Core::TrailHandler_test {
namespace {

using engine::Vector3;
using Job = TrailHandler::ResizeCalculationJob;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Size ratios at a distance and a field of view: 2 × d × tan(fov / 2) / 8.25,
// the distance capped at 3500 m (a distance that is not a number too).
struct RatioCase {
    float distance;
    float fieldOfView;
    float ratio;
};

class TrailSizeRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(TrailSizeRatio, IsThePictureHeightOverTheFocalSize) {
    const RatioCase& c = GetParam();
    Job job;
    job.CameraPosition = Vector3(10.0f, 5.0f, -3.0f);
    job.CameraForward = Vector3(0.0f, 0.0f, 1.0f);
    job.FieldOfView = c.fieldOfView;
    job.Prepare(1);
    // Straight out to the side of the camera, so the distance is exact.
    job.Positions[0] = std::isnan(c.distance) ? Vector3(kNaN) : job.CameraPosition + Vector3(c.distance, 0.0f, 0.0f);
    job.Directions[0] = Vector3(1.0f, 0.0f, 0.0f);
    engine::BatchJobs::Schedule(job, 1);
    EXPECT_NEAR(job.SizeRatios[0], c.ratio, c.ratio * 1e-5f + 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Trails, TrailSizeRatio,
                         ::testing::Values(RatioCase{100.0f, 60.0f, 13.99637f}, RatioCase{100.0f, 30.0f, 6.495738f},
                                           RatioCase{1000.0f, 90.0f, 242.42424f}, RatioCase{250.0f, 10.0f, 5.302343f},
                                           RatioCase{0.0f, 60.0f, 0.0f}, RatioCase{3500.0f, 60.0f, 489.87296f},
                                           // beyond the cap, and not a number: sized at 3500 m
                                           RatioCase{5000.0f, 60.0f, 489.87296f}, RatioCase{kNaN, 60.0f, 489.87296f}));

// Shown when the direction of travel is more than 1.25° off the camera's
// forward axis; an object coming straight at the camera (180°) stays shown,
// one without a direction does not.
TEST(Trails, HiddenWithinOneAndAQuarterDegreesOfTheLineOfSight) {
    struct Case {
        float degreesOffAxis;
        bool shown;
    };
    const Case cases[] = {{0.0f, false}, {1.0f, false}, {1.2f, false}, {1.3f, true}, {5.0f, true},
                          {90.0f, true}, {178.0f, true}, {180.0f, true}};
    Job job;
    job.CameraForward = Vector3(0.0f, 0.0f, 1.0f);
    job.Prepare(static_cast<int>(std::size(cases)) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float a = cases[i].degreesOffAxis * engine::Mathf::Deg2Rad;
        job.Positions[i] = Vector3(0.0f, 0.0f, 50.0f);
        job.Directions[i] = Vector3(std::sin(a), 0.0f, std::cos(a));
    }
    job.Positions.back() = Vector3(0.0f, 0.0f, 50.0f);
    job.Directions.back() = Vector3(0.0f); // at rest
    engine::BatchJobs::Schedule(job, job.TrailCount);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(job.Activations[i] != 0, cases[i].shown) << cases[i].degreesOffAxis << " degrees";
    }
    EXPECT_EQ(job.Activations.back(), 0) << "no direction of travel";
}

// Stands in for worker threads: the job runs only when the test says so.
class HeldJobRunner final : public ITrailJobRunner {
public:
    void Schedule(engine::IJobParallelFor& job, int length) override {
        _job = &job;
        _length = length;
        _done = false;
        ++scheduled;
    }
    bool IsCompleted() override { return _done; }
    void Complete() override { Finish(); }
    void Finish() {
        if (_job && !_done) {
            for (int i = 0; i < _length; ++i) {
                _job->Execute(i);
            }
        }
        _done = true;
    }
    int scheduled = 0;

private:
    engine::IJobParallelFor* _job = nullptr;
    int _length = 0;
    bool _done = true;
};

// A camera at the origin looking along +z, with a 60° field of view.
struct TrailRig {
    static constexpr float Dt = 1.0f / 60.0f;

    HeldJobRunner held; // outlives the engine, which may still complete a job
    engine::Engine engine;
    engine::Camera* camera;

    TrailRig() {
        camera = engine::GameObject::Create("PeriscopeCamera")->AddComponent<engine::Camera>();
        camera->fieldOfView = 60.0f;
        TrailHandler::SetCamera(camera);
    }

    // A torpedo: body, trail (start width 0.5) and drawer, scale 2.
    TrailDrawer* Torpedo(const std::string& name, Vector3 position, Vector3 velocity) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPosition(position);
        go->transform()->SetLocalScale(Vector3(2.0f));
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity(velocity);
        go->AddComponent<engine::TrailRenderer>()->startWidth = 0.5f;
        auto* drawer = go->AddComponent<TrailDrawer>();
        go->SetActive(true);
        return drawer;
    }

    void Frame(int frames = 1) { engine.Run(frames, Dt); }
};

engine::TrailRenderer* TrailOf(TrailDrawer* drawer) { return drawer->TrailRenderer.Get(); }

TEST(Trails, ARegisteredTrailIsScaledForItsDistanceEachFrame) {
    TrailRig rig;
    // 100 m ahead, crossing the view slowly.
    TrailDrawer* torpedo = rig.Torpedo("Torpedo", Vector3(0.0f, 0.0f, 100.0f), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(TrailHandler::HasInstance());
    EXPECT_EQ(TrailHandler::TrailCount(), 1);
    EXPECT_FALSE(TrailOf(torpedo)->enabled()) << "off until the first calculation decides";
    EXPECT_FLOAT_EQ(torpedo->DefaultWidth, 0.5f);

    rig.Frame(2);
    EXPECT_NEAR(torpedo->transform()->localScale().x, 2.0f * 13.99637f, 1e-3f);
    EXPECT_NEAR(TrailOf(torpedo)->startWidth, 0.5f * 13.99637f, 1e-3f);
    EXPECT_TRUE(TrailOf(torpedo)->enabled());

    // Far away it is sized as at 3500 m.
    torpedo->transform()->SetPosition(Vector3(0.0f, 0.0f, 5000.0f));
    rig.Frame();
    EXPECT_NEAR(torpedo->transform()->localScale().y, 2.0f * 489.87296f, 0.01f);

    // A narrower lens at the same distance.
    torpedo->transform()->SetPosition(Vector3(0.0f, 0.0f, 100.0f));
    rig.camera->fieldOfView = 30.0f;
    rig.Frame();
    EXPECT_NEAR(torpedo->transform()->localScale().z, 2.0f * 6.495738f, 1e-3f);
}

TEST(Trails, ATrailSeenEndOnIsHiddenAndComesBackClearedAfterATurn) {
    TrailRig rig;
    // Crossing the view 50 m ahead: shown, and it records a line.
    TrailDrawer* torpedo = rig.Torpedo("Torpedo", Vector3(0.0f, 0.0f, 50.0f), Vector3(12.0f, 0.0f, 0.0f));
    auto* body = torpedo->Rigidbody.Get();
    engine::TrailRenderer* trail = TrailOf(torpedo);
    rig.Frame(30);
    ASSERT_TRUE(trail->enabled());
    EXPECT_GT(trail->positionCount(), 10);

    // Turned to run straight away from the camera: hidden and cleared.
    body->SetVelocity(Vector3(0.0f, 0.0f, 12.0f));
    rig.Frame();
    EXPECT_FALSE(trail->enabled());
    EXPECT_EQ(trail->positionCount(), 0);
    rig.Frame(20);
    EXPECT_FALSE(trail->enabled());
    EXPECT_EQ(trail->positionCount(), 0);

    // 5° off the axis: shown again, starting from where it is now.
    const float a = 5.0f * engine::Mathf::Deg2Rad;
    body->SetVelocity(Vector3(12.0f * std::sin(a), 0.0f, 12.0f * std::cos(a)));
    const Vector3 turnedAt = torpedo->transform()->position();
    rig.Frame();
    EXPECT_TRUE(trail->enabled());
    rig.Frame(3);
    ASSERT_GT(trail->positionCount(), 0);
    EXPECT_LE(trail->positionCount(), 4);
    EXPECT_GE(trail->GetPosition(0).z, turnedAt.z) << "nothing from before the turn";

    // Coming straight at the camera stays visible.
    body->SetVelocity(Vector3(0.0f, 0.0f, -12.0f));
    rig.Frame(2);
    EXPECT_TRUE(trail->enabled());
}

TEST(Trails, ADrawerEnabledWhileDrawingIsOffStaysOutUntilEnabledAgain) {
    TrailRig rig;
    TrailHandler::SetShouldDrawTrails(false);
    TrailDrawer* torpedo = rig.Torpedo("Torpedo", Vector3(0.0f, 0.0f, 100.0f), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(TrailHandler::TrailCount(), 0);
    EXPECT_FALSE(TrailHandler::HasInstance()) << "nothing registered, nothing created";

    TrailHandler::SetShouldDrawTrails(true);
    rig.Frame(5);
    EXPECT_EQ(TrailHandler::TrailCount(), 0);
    EXPECT_FLOAT_EQ(torpedo->transform()->localScale().x, 2.0f) << "never resized";
    EXPECT_FLOAT_EQ(TrailOf(torpedo)->startWidth, 0.5f);
    EXPECT_TRUE(TrailOf(torpedo)->enabled()) << "never touched";

    torpedo->SetEnabled(false);
    torpedo->SetEnabled(true);
    rig.Frame(2);
    EXPECT_EQ(TrailHandler::TrailCount(), 1);
    EXPECT_NEAR(torpedo->transform()->localScale().x, 2.0f * 13.99637f, 1e-3f);

    // Switched off (the level was unloaded): the trails keep their last size.
    TrailHandler::SetShouldDrawTrails(false);
    torpedo->transform()->SetPosition(Vector3(0.0f, 0.0f, 1000.0f));
    rig.Frame(2);
    EXPECT_NEAR(torpedo->transform()->localScale().x, 2.0f * 13.99637f, 1e-3f);
}

TEST(Trails, WhileACalculationRunsTheListStandsStill) {
    TrailRig rig;
    TrailHandler::SetJobRunner(&rig.held);
    TrailDrawer* a = rig.Torpedo("A", Vector3(0.0f, 0.0f, 100.0f), Vector3(1.0f, 0.0f, 0.0f));
    TrailDrawer* b = rig.Torpedo("B", Vector3(0.0f, 0.0f, 100.0f), Vector3(1.0f, 0.0f, 0.0f));
    rig.Frame(2); // the handler's hook first runs in the frame after its creation
    ASSERT_TRUE(TrailHandler::IsCalculating());
    ASSERT_EQ(rig.held.scheduled, 1);

    // Disabled during the calculation: deferred, and not touched by its results.
    a->SetEnabled(false);
    EXPECT_EQ(TrailHandler::TrailCount(), 2);
    // Enabled during it: waits.
    TrailDrawer* c = rig.Torpedo("C", Vector3(0.0f, 0.0f, 100.0f), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(TrailHandler::TrailCount(), 2);
    rig.Frame(3);
    EXPECT_TRUE(TrailHandler::IsCalculating()) << "a job still running blocks the next one";
    EXPECT_EQ(rig.held.scheduled, 1);

    rig.held.Finish();
    rig.Frame();
    EXPECT_NEAR(b->transform()->localScale().x, 2.0f * 13.99637f, 1e-3f);
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(TrailOf(a)->startWidth, 0.5f);
    EXPECT_FLOAT_EQ(c->transform()->localScale().x, 2.0f) << "joined after the job, before the next one";
    // The next calculation began by removing A, and holds B and C.
    EXPECT_EQ(TrailHandler::TrailCount(), 2);
    EXPECT_EQ(rig.held.scheduled, 2);
    rig.held.Finish();
    rig.Frame();
    EXPECT_NEAR(c->transform()->localScale().x, 2.0f * 13.99637f, 1e-3f);
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, 2.0f);
}

TEST(Trails, ADrawerDestroyedOrDrawingStoppedDuringACalculationIsNotTouched) {
    TrailRig rig;
    TrailHandler::SetJobRunner(&rig.held);
    TrailDrawer* doomed = rig.Torpedo("Doomed", Vector3(0.0f, 0.0f, 100.0f), Vector3(1.0f, 0.0f, 0.0f));
    TrailDrawer* kept = rig.Torpedo("Kept", Vector3(0.0f, 0.0f, 100.0f), Vector3(1.0f, 0.0f, 0.0f));
    rig.Frame(2);
    ASSERT_TRUE(TrailHandler::IsCalculating());
    engine::Object::Destroy(doomed->gameObject());
    rig.Frame(); // gone at the end of this frame
    rig.held.Finish();
    rig.Frame();
    EXPECT_NEAR(kept->transform()->localScale().x, 2.0f * 13.99637f, 1e-3f);
    EXPECT_EQ(TrailHandler::TrailCount(), 1);

    // Drawing switched off while the next job runs: its results are dropped.
    ASSERT_TRUE(TrailHandler::IsCalculating());
    kept->transform()->SetLocalScale(Vector3(2.0f));
    TrailHandler::SetShouldDrawTrails(false);
    rig.held.Finish();
    rig.Frame();
    EXPECT_FALSE(TrailHandler::IsCalculating());
    EXPECT_FLOAT_EQ(kept->transform()->localScale().x, 2.0f);
}

TEST(Trails, TheHandlerIsOnePersistentObjectPerEngine) {
    TrailRig rig;
    EXPECT_FALSE(TrailHandler::HasInstance());
    TrailDrawer* torpedo = rig.Torpedo("Torpedo", Vector3(0.0f, 0.0f, 100.0f), Vector3(1.0f, 0.0f, 0.0f));
    engine::GameObject* handler = engine::GameObject::Find("TrailHandler");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->scene().name(), "DontDestroyOnLoad");

    // A second handler component removes itself and changes nothing.
    engine::Ref<TrailHandler> second = engine::GameObject::Create("Another")->AddComponent<TrailHandler>();
    rig.Frame();
    EXPECT_FALSE(second);
    EXPECT_TRUE(TrailHandler::HasInstance());
    EXPECT_EQ(TrailHandler::TrailCount(), 1);

    // Null does not replace the camera.
    TrailHandler::SetCamera(nullptr);
    rig.Frame();
    EXPECT_NEAR(torpedo->transform()->localScale().x, 2.0f * 13.99637f, 1e-3f);

    // The handler's own object going takes the service with it; the next
    // registration makes a new one.
    engine::Object::Destroy(handler);
    rig.Frame();
    EXPECT_FALSE(TrailHandler::HasInstance());
    EXPECT_EQ(TrailHandler::TrailCount(), 0);
    torpedo->SetEnabled(false);
    torpedo->SetEnabled(true);
    EXPECT_TRUE(TrailHandler::HasInstance());
    EXPECT_EQ(TrailHandler::TrailCount(), 1);

    // Another engine has a handler of its own.
    {
        engine::Engine other;
        EXPECT_FALSE(TrailHandler::HasInstance());
        EXPECT_TRUE(TrailHandler::ShouldDrawTrails());
    }
    EXPECT_TRUE(TrailHandler::HasInstance());
}

TEST(Trails, TheResetHelperClearsEveryTrailBelowItWhenSwitchedOff) {
    TrailRig rig;
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    effect->SetActive(false);
    auto* own = effect->AddComponent<engine::TrailRenderer>();
    engine::GameObject* spark = engine::GameObject::Create("Spark", effect->transform());
    spark->SetActive(false); // found although inactive
    auto* child = spark->AddComponent<engine::TrailRenderer>();
    auto* helper = effect->AddComponent<TrailResetHelper>();
    effect->SetActive(true);
    EXPECT_EQ(helper->TrailRenderers().size(), 2u);
    own->AddPosition(Vector3(1.0f));
    child->AddPosition(Vector3(2.0f));
    effect->SetActive(false);
    EXPECT_EQ(own->positionCount(), 0);
    EXPECT_EQ(child->positionCount(), 0);

    // Nothing to clear: it removes itself.
    engine::Ref<TrailResetHelper> lonely = engine::GameObject::Create("Plain")->AddComponent<TrailResetHelper>();
    rig.Frame();
    EXPECT_FALSE(lonely);
}

} // namespace
} // namespace Game::Core::TrailHandler_test
