#include "game/battle/weapons/damage/UnitDamageRequests.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/battle/units/types/IUnitDamageRequests.h"
#include "game/battle/weapons/damage/DamageSystemInstaller.h"
#include "game/battle/weapons/types/IDealDamage.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/damage/HealthOperationSignals.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/types/damage/OneShotDamageStrategy.h"
#include "game/battle/weapons/types/testing/TestHealthReceiver.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Weapons {
namespace {

struct Dealer final : IDealDamage {};

// A unit's blow goes through the damage system like any other damage: a
// one-shot blow takes all the receiver's health whatever it states, with the
// dealer as the operation's operator; without a strategy it deals what it
// states.
TEST(UnitDamageRequests, AreTheDamageSystemsRequestsWithTheirStrategyAndDealer) {
    kit::MainLoop loop;
    kit::DiContainer container{"Project"};
    kit::SignalBusInstaller::Install(container);
    container.Install<DamageSystemInstaller>();
    container.Start();
    auto& requests = container.Resolve<Units::IUnitDamageRequests>();
    std::vector<OwnerRef> lethalBy;
    kit::Disposable heard = container.Resolve<kit::SignalBus>().Subscribe<LethalOperationSignal>(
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

} // namespace
} // namespace Game::Weapons
