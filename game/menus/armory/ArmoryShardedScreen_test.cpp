/*
 * Drives the sharded armory through a rig and compares what its panels show with what the screen
 * asks of the rest of the game. Openings and closings go through the IArmoryScreen interface; the
 * tests then check a one-line summary of the three panels and the rig's journal, an ordered log of
 * swaps, fleet visibility and armory events. The journal accumulates, so a test clears it before a
 * phase whose entries it wants alone.
 */
#include "game/menus/armory/ArmoryShardedScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/menus/armory/testing/ArmoryShardedScreenRig.h"

namespace Game::Menus::ArmoryShardedScreen_test {
namespace {

using Core::MetaSignals;
using Testing::ArmoryShardedScreenRig;
using Journal = std::vector<std::string>;

// Which vehicle each panel shows: row mark, info, purchase.
std::string Panels(ArmoryShardedScreenRig& rig) {
    auto* row = rig.Row();
    auto* info = rig.Info();
    auto* purchase = rig.Purchase();
    // A missing panel reads as "closed", so one string tells both which panels are up and whether
    // the three agree.
    return (row ? row->SelectedId() : "closed") + " / " + (info ? info->VehicleId() : "closed") + " / " +
           (purchase ? purchase->CurrentVehicleId() : "closed");
}

// Opens and closes by interface and steps the rig afterwards, so panels and journal have settled
// before a test compares them.
struct OpenedRig : ArmoryShardedScreenRig {
    void Open(std::shared_ptr<Core::ArmoryScreenProperties> props = nullptr) {
        ui->Open<Core::IArmoryScreen>(std::move(props));
        Step(20);
    }
    void Close() {
        ui->TryClose<Core::IArmoryScreen>();
        Step(20);
    }
};

TEST(ArmoryShardedScreen, OpensItsPanelsOnTheDisplayedVehicle) {
    OpenedRig rig;
    ASSERT_TRUE(rig.started);
    ASSERT_EQ(rig.Shown(), "VIISubmarine");
    EXPECT_EQ(&rig.ui->GetConcreteType<Core::IArmoryScreen>(), &typeid(ArmoryShardedScreen));

    rig.Open();
    EXPECT_EQ(Panels(rig), "VIISubmarine / VIISubmarine / VIISubmarine");
    EXPECT_EQ(rig.journal, (Journal{"fleet hidden", "armory opened"})) << "no swap asked without properties";

    rig.Close();
    EXPECT_EQ(Panels(rig), "closed / closed / closed");
    EXPECT_EQ(rig.journal, (Journal{"fleet hidden", "armory opened", "fleet shown"}))
        << "the player's own vehicle was on show: no swap back";
}

TEST(ArmoryShardedScreen, OpensOnAGivenVehicleFollowsSwapsAndSwapsBackOnClose) {
    OpenedRig rig;
    ASSERT_TRUE(rig.started);
    rig.Open(std::make_shared<Core::ArmoryScreenProperties>("i58Submarine"));
    EXPECT_EQ(rig.Shown(), "i58Submarine");
    EXPECT_EQ(Panels(rig), "i58Submarine / i58Submarine / i58Submarine");
    EXPECT_EQ(rig.journal, (Journal{"swap i58Submarine", "fleet hidden", "armory opened"}));

    // A swap while open, as a tap on the row asks.
    rig.journal.clear();
    rig.bus->Fire(MetaSignals::SwapVehicleRequestSignal("GatoSubmarine"));
    rig.Step();
    EXPECT_EQ(Panels(rig), "GatoSubmarine / GatoSubmarine / GatoSubmarine");
    EXPECT_EQ(rig.vehicles.SelectedVehicleId.value_or(""), "VIISubmarine") << "a preview selects nothing";

    rig.Close();
    // Order matters here: the preview swap comes first, then the fleet's return, and last the swap
    // back to the vehicle that stayed selected throughout.
    EXPECT_EQ(rig.journal, (Journal{"swap GatoSubmarine", "fleet shown", "swap VIISubmarine"}));
    EXPECT_EQ(rig.Shown(), "VIISubmarine") << "the scene shows the player's vehicle again";

    // The next plain opening keeps the displayed vehicle.
    rig.journal.clear();
    rig.Open();
    EXPECT_EQ(Panels(rig), "VIISubmarine / VIISubmarine / VIISubmarine");
    EXPECT_EQ(rig.journal, (Journal{"fleet hidden", "armory opened"}));
}

TEST(ArmoryShardedScreen, WithTheVehicleUpgradesOffTheLegacyArmoryOpens) {
    // With false the same interface has to resolve to the older screen type; nothing needs to be
    // opened to see that.
    ArmoryShardedScreenRig rig(false);
    ASSERT_TRUE(rig.started);
    EXPECT_EQ(&rig.ui->GetConcreteType<Core::IArmoryScreen>(), &typeid(ArmoryScreen));
}

} // namespace
} // namespace Game::Menus::ArmoryShardedScreen_test
