#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/device/BatchJobs.h"
#include "engine/math/MathTypes.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"

namespace Game::Core {

class ITrailJobRunner;
class TrailDrawer;

// Keeps the trails of fast objects readable through the periscope: once per
// frame every registered trail is scaled so that it keeps its apparent size
// at any distance, and trails whose object moves almost straight along the
// line of sight (a smear, seen end-on) are hidden and cleared.
//
// One handler per engine: its state lives with the engine, its component on
// the object "TrailHandler", kept across scene loads and created by the first
// registration. At the end of every frame it copies the drawers' positions
// and directions into one batch job and applies the results on the main
// thread. While a job runs (it may take frames on worker threads) the drawer
// list stands still: registrations wait for the job to end and removals are
// deferred to the start of the next calculation, because results are applied
// by index to that same list.
//
// The mission's camera controller sets the camera at each level start and
// switches drawing on, and switches it off when the level is unloaded.
class TrailHandler final : public engine::MonoBehaviour {
public:
    // Metres of visible picture height at which a trail has its default size.
    static constexpr float TargetFocalSize = 8.25f;
    // Farther trails are sized as if they were this far (metres).
    static constexpr float MaxResizeDistance = 3500.0f;
    // A trail turned this many degrees or less from the camera's forward axis
    // is hidden.
    static constexpr float MinVisibleAngle = 1.25f;
    static constexpr int DrawerCapacity = 512;
    static constexpr int AwaitingCapacity = 64;

    // The distance and angle work for all trails; each index reads only its
    // own copies and writes only its own result slots, so the indices may run
    // on any threads in any order.
    class ResizeCalculationJob final : public engine::IJobParallelFor {
    public:
        engine::Vector3 CameraPosition{0.0f};
        engine::Vector3 CameraForward{0.0f, 0.0f, 1.0f};
        // Vertical, in degrees.
        float FieldOfView = 60.0f;
        int TrailCount = 0;
        // Per trail: its world position and its normalised velocity.
        std::vector<engine::Vector3> Positions;
        std::vector<engine::Vector3> Directions;
        // Per trail: the size ratio and whether the trail is shown. Bytes, not
        // std::vector<bool>, whose bits share words and so cannot be written
        // from two threads.
        std::vector<float> SizeRatios;
        std::vector<uint8_t> Activations;

        // Sizes every array for `count` trails. The arrays keep their storage
        // between frames, so a steady number of trails allocates nothing.
        void Prepare(int count);
        void Execute(int index) override;
        // Forgets this frame's copies and results.
        void Release();

        // The height of the visible picture at `distance` over
        // TargetFocalSize; a distance that is not a number, or beyond
        // MaxResizeDistance, counts as MaxResizeDistance.
        static float SizeRatio(float distance, float fieldOfView);
        static bool IsVisible(engine::Vector3 cameraForward, engine::Vector3 direction);
    };

    // Creates the handler object of the running engine once.
    static void Initialize();
    // Called by TrailDrawer when it is enabled: with drawing off nothing
    // happens (the drawer stays out until it is enabled again while drawing
    // is on); while a calculation runs the drawer waits for it to end. A
    // registered drawer's trail is off until the first calculation decides.
    static void Register(TrailDrawer* drawer);
    // Called by TrailDrawer when it is disabled; deferred while a
    // calculation runs.
    static void UnRegister(TrailDrawer* drawer);
    // Null is ignored.
    static void SetCamera(engine::Camera* camera);
    static bool ShouldDrawTrails();
    static void SetShouldDrawTrails(bool value);
    // Where the resize job runs; null: the engine's batch jobs. Set it while
    // no calculation runs (a worker-thread runner, or a test holding jobs).
    static void SetJobRunner(ITrailJobRunner* runner);

    // The running engine's handler, as it stands.
    static bool HasInstance();
    static int TrailCount();
    static bool IsCalculating();

    TrailHandler() = default;
    TrailHandler(const TrailHandler& other) = default;
    ~TrailHandler() override;

protected:
    // A second handler component destroys itself.
    void Awake() override;
    // The handler's own component going takes the service with it: the
    // drawers are dropped, the frame hook goes, and the next registration
    // creates a new one.
    void OnDestroy() override;

private:
    class State;
    static State& StateOf(engine::Engine& engine);
    static State* FindState(engine::Engine& engine);

    engine::Transient<bool> _isInstance;
};

} // namespace Game::Core
