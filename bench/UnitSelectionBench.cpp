/*
 * Times how long it takes to move a set of ships and have the unit selection screen place its
 * markers again. Setup runs a HUD rig, fixes the camera, adds the ships to the mission's units
 * container and opens the screen last, so that the ships are there when it lays its markers. The
 * timed loop then calls the screen directly and runs no engine frame.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/hud/results/UnitSelectionScreen.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IUnitSelectionScreen.h"
#include "game/battle/hud/types/UnitSelectionScreenProperties.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/testing/TestGameUnit.h"

namespace {

using namespace Game;

// The unit selection over 40 ships that all move every frame: one frame of
// the markers following them (each a world-to-screen point of its ship).
void BM_UnitSelectionMarkersFollowMovingUnits(benchmark::State& state) {
    Core::UI::Testing::HudScreensRig rig(
        [](engine::Engine& engine) { return std::vector{Core::UI::UnitSelectionScreen::RegisterTemplate(engine)}; });
    rig.Start();
    rig.hud.Play();
    rig.Step();
    engine::CameraBrain* brain = rig.hud.rig.project.Resolve<VirtualCameraController>().CameraBrain();
    // The brain is switched off before its output camera is posed by hand, 300 above the y = 0
    // plane the ships lie on.
    brain->SetEnabled(false);
    engine::Camera* camera = brain->OutputCamera();
    camera->transform()->SetPosition(engine::Vector3(0.0f, 300.0f, 0.0f));
    camera->transform()->SetEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));

    const auto count = static_cast<int>(state.range(0));
    auto& units = rig.hud.rig.mission->Resolve<Units::IUnitsContainer>();
    std::vector<engine::Transform*> moving;
    for (int i = 0; i < count; ++i) {
        Weapons::Testing::TestGameUnit* unit = Weapons::Testing::MakeTestUnit("Ship" + std::to_string(i), 500);
        // Places the ships on an ellipse of half-axes 80 and 150. Ship 1, at 0.7 radians, lands
        // near (51.5, 0, 114.7). Ships nine apart nearly meet, as 6.3 radians is just over a full
        // turn.
        const float angle = static_cast<float>(i) * 0.7f;
        unit->transform()->SetPosition(engine::Vector3(std::sin(angle) * 80.0f, 0.0f, std::cos(angle) * 150.0f));
        units.AddUnit(unit->CoreGameUnit());
        moving.push_back(unit->transform());
    }
    auto* screen = dynamic_cast<Core::UI::UnitSelectionScreen*>(rig.ui->Open<Core::UI::IUnitSelectionScreen>(
        std::make_shared<Core::UI::UnitSelectionScreenProperties>(nullptr, nullptr, nullptr, false, true)));
    rig.Step();
    // One marker per ship is required, or the time would be for a different load. SkipWithError
    // does not leave the function, hence the return.
    if (!screen || !screen->IsInitialized() || screen->DisplayedUnits().size() != moving.size()) {
        state.SkipWithError("the unit selection did not lay its markers");
        return;
    }

    const engine::Vector3 step(0.05f, 0.0f, 0.08f);
    for (auto _ : state) {
        // The moves are timed together with the marker update. They add up over the iterations:
        // after 1000, each ship is 50 further on x and 80 on z.
        for (engine::Transform* ship : moving) {
            ship->Translate(step, engine::Space::World);
        }
        screen->UpdateMarkerPositions();
    }
    state.counters["markers"] = static_cast<double>(moving.size());
}

BENCHMARK(BM_UnitSelectionMarkersFollowMovingUnits)->Arg(40)->Unit(benchmark::kMicrosecond);

} // namespace
