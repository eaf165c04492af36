#include "game/battle/weapons/damage/UnitDamageRequests.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/battle/units/types/IUnitDamageRequests.h"
#include "game/battle/weapons/damage/DamageSystemInstaller.h"
#include "game/battle/weapons/types/IDealDamage.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/damage/HealthOperationSignals.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/types/damage/OneShotDamageStrategy.h"
#include "game/battle/weapons/types/testing/TestHealthReceiver.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Weapons::UnitDamageRequests_test {
namespace {

struct Dealer final : IDealDamage {};

// A unit's blow goes through the damage system like any other damage: a
// one-shot blow takes all the receiver's health whatever it states, with the
// dealer as the operation's operator; without a strategy it deals what it
// states.
// The damage system installed in a container of its own.
struct DamageRig {
    kit::MainLoop loop;
    kit::DiContainer container{"Project"};
    DamageRig() {
        kit::SignalBusInstaller::Install(container);
        container.Install<DamageSystemInstaller>();
        container.Start();
    }
    Units::IUnitDamageRequests& Requests() { return container.Resolve<Units::IUnitDamageRequests>(); }
    kit::SignalBus& Bus() { return container.Resolve<kit::SignalBus>(); }
};

TEST(UnitDamageRequests, AreTheDamageSystemsRequestsWithTheirStrategyAndDealer) {
    DamageRig rig;
    auto& requests = rig.Requests();
    std::vector<OwnerRef> lethalBy;
    kit::Disposable heard = rig.Bus().Subscribe<LethalOperationSignal>(
        [&lethalBy](const LethalOperationSignal& signal) { lethalBy.push_back(signal.OperationInfo()->Operator()); });
    Dealer dealer;
    const OwnerRef op = OwnerRef::Of(static_cast<IDealDamage*>(&dealer));

    Testing::TestHealthReceiver ship(300, 300);
    requests.RequestDamage(ship, 1, op, &kit::TypeOf<OneShotDamageStrategy>());
    EXPECT_EQ(ship.CurrentHealthPoints(), 0);
    ASSERT_EQ(lethalBy.size(), 1u);
    EXPECT_EQ(lethalBy[0], op);

    Testing::TestHealthReceiver buoy(300, 300);
    requests.RequestDamage(buoy, 1, op, nullptr);
    EXPECT_EQ(buoy.CurrentHealthPoints(), 299);
}

// A blow with a place is a projectile's damage there: the receiver reads the
// point from the operation, as it does a shell's.
TEST(UnitDamageRequests, ABlowAtAPointCarriesItAsAProjectilesImpact) {
    DamageRig rig;
    auto& requests = rig.Requests();
    std::vector<engine::Vector3> points;
    kit::Disposable heard = rig.Bus().Subscribe<LethalOperationSignal>(
        [&points](const LethalOperationSignal& signal) {
            const auto* data = dynamic_cast<const ProjectileDamageData*>(signal.OperationInfo()->OperationData());
            points.push_back(data ? data->ImpactPosition : engine::Vector3(-1.0f));
        });

    Testing::TestHealthReceiver trooper(10, 10);
    requests.RequestDamageAt(trooper, engine::Vector3(3.0f, 40.0f, -7.0f), 10, OwnerRef(), nullptr);
    EXPECT_EQ(trooper.CurrentHealthPoints(), 0);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], engine::Vector3(3.0f, 40.0f, -7.0f));
}

} // namespace
} // namespace Game::Weapons::UnitDamageRequests_test
