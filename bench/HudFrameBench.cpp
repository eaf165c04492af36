#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/panel/BattleUiPanel.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIFrame.h"
#include "kit/dotnet/SeededRandom.h"

namespace {

using namespace Game;

// One battle frame of a level with `ships` enemy ships around the player,
// none of them near the middle of the view, with the HUD open or not: its
// compass marks every ship, its arrows look through them all and, with the
// homing torpedo selected, its lock searches them every frame. The HUD's own
// share is the difference between the two.
void HudFrame(benchmark::State& state, bool withHud) {
    backends::LocalLocalizationTable texts;
    Core::UI::Testing::HudRig hud;
    hud.Start();
    Core::LocaHelper::UseTable(&texts);
    hud.MissionCamera();
    Lumarth::UIFramework::UIFrame* frame =
        hud.ScreenFrame(Core::UI::BattleUiPanel::RegisterTemplate(hud.rig.engine));
    if (withHud) {
        frame->Open<Core::UI::BattleUiPanel>(
            std::make_shared<Core::UI::BattleUiPanelProperties>(hud.mission->GetCurrentChunk()->RuntimeConfig));
    }
    auto& units = hud.rig.mission->Resolve<Units::UnitsContainer>();
    kit::SeededRandom random(11);
    const auto ships = static_cast<int>(state.range(0));
    for (int i = 0; i < ships; ++i) {
        Weapons::Testing::TestGameUnit* unit = Weapons::Testing::MakeTestUnit("Ship" + std::to_string(i), 100);
        unit->CoreGameUnit()->SetAuthoredValues(UnitType::Tanker, Units::UnitBehaviour::Enemy,
                                                Units::UnitNavigationSpace::Naval, false);
        const float degrees = static_cast<float>(random.Next(40, 320));
        const float distance = static_cast<float>(random.Next(200, 1500));
        const float radians = degrees * 3.14159265f / 180.0f;
        unit->transform()->SetPosition(engine::Vector3(std::sin(radians), 0.0f, std::cos(radians)) * distance);
        units.AddUnit(unit->CoreGameUnit());
    }
    hud.Play();
    hud.Bus().Fire(LevelLoadCompleteSignal{});
    Weapons::AmmoBlueprint* homing =
        hud.rig.mission->Resolve<Weapons::Arsenal>().AmmoHandler().GetBlueprint("HomingTorpedo");
    hud.Bus().Fire(Weapons::AmmunitionSwitchedSignal{homing});
    // Past the arrows' one-second wait and the periscope's opening.
    hud.StepSeconds(1.5f);

    for (auto _ : state) {
        hud.Step();
    }
    state.counters["ships"] = ships;
    Core::LocaHelper::UseTable(nullptr);
}

void BM_BattleHudFrame(benchmark::State& state) { HudFrame(state, true); }
void BM_BattleFrameWithoutHud(benchmark::State& state) { HudFrame(state, false); }

BENCHMARK(BM_BattleHudFrame)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameWithoutHud)->Arg(30)->Unit(benchmark::kMicrosecond);

} // namespace
