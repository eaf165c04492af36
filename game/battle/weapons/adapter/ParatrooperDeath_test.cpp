/*
 * Runs the real damage system in a mission container against a built paratrooper and records what
 * the bus reports. Each hit box is shot in turn, and the recorded receivers and counts show that
 * the paratrooper dies once, inside the first shot, while both boxes still get their own lethal
 * results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/units/behaviours/BehaviourUnitKinds.h"
#include "game/battle/units/behaviours/ParatrooperHitbox.h"
#include "game/battle/units/behaviours/ParatrooperView.h"
#include "game/battle/units/kinds/UnitModelData.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/types/damage/HealthOperationSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Weapons::ParatrooperDeath_test {
namespace {

// A shot that destroys one of a paratrooper's hit boxes goes through the
// damage system, and inside it the paratrooper's death report does too: the
// paratrooper itself is killed there (its one unit-destroyed signal, by
// nobody), while the shot's own result stays the hit box's.
TEST(ParatrooperDeath, AShotThroughAHitBoxKillsTheParatrooperOnceThroughTheDamageSystem) {
    engine::Engine engine;
    kit::DiContainer mission{"Mission"};
    kit::SignalBusInstaller::Install(mission);
    mission.Install<DamageSystemAdapterInstaller>();
    CoreSignals::DeclareSignals(mission);
    mission.Start();
    auto& bus = mission.Resolve<kit::SignalBus>();
    // Registered before the paratrooper is built, so that components which look up the mission
    // context when they wake can find it.
    Core::PKSceneContext::InitSceneContext(mission, Core::SceneContextType::Mission);

    Units::UnitModelData model;
    model.Template = "Paratrooper";
    model.UnitType = ::Game::UnitType::Paratrooper;
    model.NavigationSpace = Units::UnitNavigationSpace::Dynamic;
    engine::GameObject* root = engine::GameObject::Create("Paratrooper");
    // Kept inactive while its parts are added, so the whole tree is switched on together.
    root->SetActive(false);
    Units::BehaviourUnitKinds::BuildParatrooper(*root, model);
    root->SetActive(true);
    auto* trooper = root->GetComponent<Units::ParatrooperView>();
    trooper->InitParatrooper();
    engine.Tick(1.0f / 60.0f);

    std::vector<IHaveHealthPoints*> lethal;
    std::vector<Units::IGameUnit*> destroyed;
    int killed = 0;
    kit::CompositeDisposable heard;
    // Receivers are kept in the order the results are fired, which the last check depends on.
    heard.Add(bus.Subscribe<LethalOperationSignal>(
        [&lethal](const LethalOperationSignal& signal) { lethal.push_back(signal.OperationInfo()->Receiver()); }));
    heard.Add(bus.Subscribe<IUnitDestroyedSignal>([&destroyed](const IUnitDestroyedSignal& signal) {
        // The shots carry an empty owner and so does the death report, hence no operator is
        // expected.
        EXPECT_FALSE(signal.Operator());
        destroyed.push_back(signal.Receiver());
    }));
    // Counts the separate killed signal, which has to stay at one although two boxes are
    // destroyed.
    heard.Add(bus.Subscribe<CoreSignals::ParatrooperKilledSignal>([&killed] { ++killed; }));

    // Both boxes are shot, the second when the paratrooper is already dead; that shot must empty
    // its box without a second death.
    for (Units::ParatrooperHitbox* box : root->GetComponentsInChildren<Units::ParatrooperHitbox>(true)) {
        auto info = std::make_shared<DamageOperationInfo>(
            std::make_shared<ProjectileDamageData>(engine::Vector3(0.0f, 50.0f, 0.0f), 40), box, OwnerRef());
        bus.AbstractFire(DamageRegistrationRequestSignal(std::move(info)));
        // Requests are handled within the AbstractFire call, so the health can be checked without
        // another tick.
        EXPECT_EQ(box->CurrentHealthPoints(), 0);
    }
    EXPECT_EQ(trooper->CurrentHealthPoints(), 0);
    // An assertion rather than an expectation, since the next line reads the first element.
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0], static_cast<Units::IGameUnit*>(trooper));
    EXPECT_EQ(killed, 1);
    // The paratrooper's own, inside the first box's, then the second box's.
    ASSERT_EQ(lethal.size(), 3u);
    // A nested operation reports before the one that caused it: the first box is hit first, yet
    // the paratrooper leads the list.
    EXPECT_EQ(lethal[0], static_cast<IHaveHealthPoints*>(trooper));
    Core::PKSceneContext::RemoveContainer(mission);
}

} // namespace
} // namespace Game::Weapons::ParatrooperDeath_test
