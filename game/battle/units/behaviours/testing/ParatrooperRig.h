#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/units/behaviours/ParatrooperController.h"
#include "game/battle/units/behaviours/ParatrooperView.h"
#include "game/battle/units/kinds/LevelConfigLoader.h"
#include "game/battle/units/kinds/testing/SpecialUnitsRig.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Units::testing {

// The battle world on the shipped unit models (the paratrooper's and the
// landing port's among them) with the player's reveal and shots declared as
// the player's systems declare them; every paratrooper that enters the level
// and every death report is noted with its game time.
struct ParatrooperRig : SpecialUnitsRig {
    std::vector<float> dropped;
    std::vector<engine::Vector3> killed;
    kit::CompositeDisposable heard;

    // Built on a level of `levelUnits`, or on none yet (a test loads a
    // shipped one).
    explicit ParatrooperRig(std::vector<LevelUnitConfig> levelUnits = {}, bool load = true) {
        kit::DeclareSignalWithInterfaces<Weapons::PlayerRevealedSignal, Weapons::IPlayerRevealedSignal>(*rig.mission);
        kit::DeclareSignalWithInterfaces<Weapons::PlayerFiredSignal, Weapons::IPlayerRevealedSignal>(*rig.mission);
        heard.Add(rig.bus->Subscribe<CoreSignals::ParatrooperKilledSignal>(
            [this](const CoreSignals::ParatrooperKilledSignal& signal) { killed.push_back(signal.CargoPosition); }));
        this->units->OnUnitSpawned() += [this](CoreGameUnit* const& unit) {
            if (unit->UnitType() == ::Game::UnitType::Paratrooper) {
                dropped.push_back(Now());
            }
        };
        if (load) {
            Load(LevelOf(std::move(levelUnits)));
        }
    }

    float Now() const { return static_cast<float>(rig.engine.GetTime().time); }

    // A carrier standing at `at`, dropping as told.
    ParatrooperController* Carrier(engine::Vector3 at, ParatrooperReleaseParams params, bool onStart = false,
                                   float initDelay = ParatrooperController::DefaultInitDelay) {
        engine::GameObject* carrier = engine::GameObject::Create("Carrier");
        carrier->transform()->SetPosition(at);
        auto* controller = carrier->AddComponent<ParatrooperController>();
        controller->SetParams(params);
        controller->SetDeployOnStartWithDelay(onStart, initDelay);
        Ticks(1);
        return controller;
    }

    // One paratrooper dropped at `at`, as a sweep drops it.
    ParatrooperView* Drop(engine::Vector3 at) {
        LevelUnitConfig trooper;
        trooper.Type = ::Game::UnitType::Paratrooper;
        trooper.TransformData = LevelSystem::TransformData(at, engine::Vector3(0.0f));
        CoreGameUnit* unit = rig.mission->Resolve<LevelConfigLoader>().SpawnUnit(trooper, 1.0f);
        auto* view = unit ? unit->GetComponent<ParatrooperView>() : nullptr;
        if (view) {
            view->InitParatrooper();
        }
        return view;
    }

    void Reveal() { rig.bus->AbstractFire(Weapons::PlayerRevealedSignal{}); }
    void Shot() { rig.bus->AbstractFire(Weapons::PlayerFiredSignal(nullptr, nullptr)); }

    // Frames until the paratrooper has come down (or the bound).
    void UntilLanded(const ParatrooperView& view, float bound = 60.0f) {
        for (int i = 0; i < static_cast<int>(bound / Dt) && !view.IsLanded(); ++i) {
            Ticks(1);
        }
    }
};

} // namespace Game::Units::testing
