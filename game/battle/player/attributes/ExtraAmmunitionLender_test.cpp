/*
 * Tests the lender inside a whole mission: loans are made directly or through the vehicle's
 * attributes, shots are fired as signals, and the stock is read from the rig's inventory.
 * LendingMission builds the mission and holds the helpers; a test sets up stock, enemies and
 * attributes, calls Play, lends and fires, then ends the level and checks what stayed. The last
 * two tests cover the order against the ammunition manager's level start and a saved game that
 * never saw its level end.
 */
#include "game/battle/player/attributes/ExtraAmmunitionLender.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/player/ammo/PlayerAmmunitionManager.h"
#include "game/battle/player/systems/PlayerVehicleAttributesHandler.h"
#include "game/battle/player/types/ExtraAmmunitionAttribute.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Game::Player::ExtraAmmunitionLender_test {
namespace {

using Weapons::Testing::PlayerMissionRig;
// An ammunition the arsenal knows and that is not the boat's primary one, so the lender accepts
// it.
constexpr const char* DeckRounds = "7.62x51mmShell";

// The optional name is the take-back's sub-placement; the one for adding stays unset.
ExtraAmmunitionData Flat(const std::string& ammo, uint32_t amount,
                         std::optional<std::string> removeSubPlacement = std::nullopt) {
    return ExtraAmmunitionData(ammo, ExtraAmmunitionCalculationType::Flat, amount, std::nullopt,
                               std::move(removeSubPlacement));
}
// Grants the given amount of rounds for every perHp points of enemy health.
ExtraAmmunitionData PerEnemyHp(const std::string& ammo, uint32_t amount, uint32_t perHp) {
    ExtraAmmunitionData data(ammo, ExtraAmmunitionCalculationType::PerEnemyHp, amount, std::nullopt, std::nullopt);
    data.PerHp = perHp;
    return data;
}

// The shipped boat in a mission with the lender and the vehicle-attributes
// handler, the player's ammunition inventory in the data manager, and the
// enemy ships a test adds.
class LendingMission {
public:
    // With the ammunition manager, whose level start resets the stock that is
    // not premium: made with the mission, or only when first asked for.
    enum class Ammunition { None, Made, OnDemand };

    // The project extras are set before the rig starts, so the data manager already offers the
    // rig's inventory when the mission's objects are made. The lender and the tests therefore work
    // on the same stock.
    explicit LendingMission(Ammunition ammunition = Ammunition::None) {
        rig.projectExtras = [this](kit::DiContainer& project) {
            Core::ProjectSignals::DeclareSignals(project);
            data.Use({&rig.inventory}, {});
            project.BindInstance(data);
        };
        rig.Start([ammunition](kit::DiContainer& mission) {
            Weapons::PlayerSignalDeclarations::DeclareSignals(mission);
            CoreSignals::DeclareSignals(mission);
            mission.BindInterfacesAndSelfTo<Weapons::PlayerGunSystemsManager, Core::IInitializableAfterConfig>()
                .AsSingle()
                .NonLazy();
            mission.BindInterfacesAndSelfTo<Weapons::PlayerCameraController, Core::IInitializableAfterConfig>()
                .AsSingle()
                .NonLazy();
            mission.BindInterfacesAndSelfTo<Weapons::PlayerVehicleInitializationHandler, Core::IInitializableAfterConfig>()
                .AsSingle()
                .NonLazy();
            // NonLazy makes the manager along with the mission. Without it the manager appears
            // only when a test resolves it, which lets a test choose who subscribes to the level
            // start first.
            if (ammunition == Ammunition::Made) {
                mission.BindInterfacesAndSelfTo<PlayerAmmunitionManager>().AsSingle().NonLazy();
            } else if (ammunition == Ammunition::OnDemand) {
                mission.BindInterfacesAndSelfTo<PlayerAmmunitionManager>().AsSingle();
            }
            mission.BindInterfacesAndSelfTo<ExtraAmmunitionLender, IExtraAmmunitionLender>().AsSingle().NonLazy();
            mission.BindInterfacesAndSelfTo<PlayerVehicleAttributesHandler, Core::IInitializableAfterAll>()
                .AsSingle()
                .NonLazy();
        });
        lender = &rig.mission->Resolve<ExtraAmmunitionLender>();
        units = &rig.mission->Resolve<Units::UnitsContainer>();
        // One shot object serves all the firing; Fire changes its identifier.
        shot = engine::GameObject::Create("Shot")->AddComponent<Weapons::Ammo>();
    }
    ~LendingMission() {
        // Takes the grants off the blueprint, so they do not stay on it after the test.
        rig.blueprint->ObjectData().VehicleAttributes = nullptr;
        for (Weapons::Testing::TestGameUnit* unit : enemies) {
            engine::Object::Destroy(unit->gameObject());
        }
    }

    // Health is read when a loan is made, so enemies have to be added before Lend is called.
    void AddEnemy(int health) {
        auto* unit = Weapons::Testing::MakeTestUnit("Enemy" + std::to_string(enemies.size()), health);
        units->AddUnit(unit->CoreGameUnit());
        enemies.push_back(unit);
    }
    // The boat's mission loaded and its level started.
    void Play() {
        // Kept in a member so that the mission's configuration lives as long as the level that
        // uses it.
        mission = rig.Mission();
        rig.Play(*mission);
        rig.Step();
    }
    // Only announces the shots. The stock does not change, so tests remove the fired rounds from
    // the inventory themselves.
    void Fire(const std::string& ammo, int shots) {
        shot->SetIdentifier(ammo);
        const Weapons::AmmoFiredSignal fired(shot, {});
        for (int i = 0; i < shots; ++i) {
            rig.Bus().Fire(Weapons::PlayerFiredSignal(nullptr, &fired));
        }
    }
    // The whole stock, the player's own rounds and the lent ones together.
    int32_t Stock(const std::string& ammo) { return rig.inventory.GetInventoryFor(ammo); }
    // The vehicle carries one extra-ammunition attribute with these grants.
    void Carry(std::vector<ExtraAmmunitionData> grants) {
        // Replaces whatever attributes the blueprint had. The grants are lent only once the
        // attributes handler has been initialized and a level starts.
        auto attributes = std::make_shared<std::vector<std::shared_ptr<VehicleAttribute>>>();
        attributes->push_back(std::make_shared<ExtraAmmunitionAttribute>(std::move(grants)));
        rig.blueprint->ObjectData().VehicleAttributes = attributes;
    }
    // The manager's level start reads the rig's records.
    void UseAmmunitionManager() {
        rig.mission->Resolve<PlayerAmmunitionManager>().UseSources({&rig.ammunition, &rig.inventory});
    }

    kit::LogCapture log;
    // Outlives the mission, whose end takes the loan back through it.
    Data::DataManager data;
    PlayerMissionRig rig;
    std::shared_ptr<MissionConfig> mission;
    ExtraAmmunitionLender* lender = nullptr;
    Units::UnitsContainer* units = nullptr;
    Weapons::Ammo* shot = nullptr;
    std::vector<Weapons::Testing::TestGameUnit*> enemies;
};

// Runs without the ammunition manager, so no level start resets the stock a test has set.
struct Lending : ::testing::Test, LendingMission {};

TEST(ExtraAmmunition, TheAmountIsFlatOrSoManyForEveryStepOfTheEnemyShipsHealthRoundedHalfToEven) {
    struct Case {
        ExtraAmmunitionData grant;
        std::vector<int> enemyHealth;
        int32_t lent;
    };
    // With 2 rounds per 1000 health, two ships of 6000 give 24. A health of 1250 gives 2.5, which
    // goes down to 2, and 1750 gives 3.5, which goes up to 4. No ships give 0.
    const Case cases[] = {
        {Flat(DeckRounds, 30), {1000}, 30},
        {PerEnemyHp(DeckRounds, 2, 1000), {6000, 6000}, 24},
        {PerEnemyHp(DeckRounds, 2, 1000), {1250}, 2},
        {PerEnemyHp(DeckRounds, 2, 1000), {1750}, 4},
        {PerEnemyHp(DeckRounds, 3, 1000), {}, 0},
    };
    for (const Case& c : cases) {
        // A new mission for each case, so neither enemies nor stock carry over.
        LendingMission lending;
        for (int health : c.enemyHealth) {
            lending.AddEnemy(health);
        }
        lending.Play();
        lending.lender->Lend({c.grant});
        EXPECT_EQ(lending.Stock(DeckRounds), c.lent) << c.enemyHealth.size() << " ships";
        EXPECT_EQ(lending.lender->Outstanding(DeckRounds), static_cast<uint32_t>(c.lent));
    }
}

TEST_F(Lending, FiredRoundsAreSpentAndWhatIsLeftGoesBackOnceAtTheFirstTakeBack) {
    rig.inventory.SetInventoryFor(DeckRounds, 5, {});
    Play();
    lender->Lend({Flat(DeckRounds, 30)});
    EXPECT_EQ(Stock(DeckRounds), 35);
    Fire(DeckRounds, 10);
    Fire("BasicTorpedo", 2);
    // Of the 30 lent, 10 are fired and 20 remain. The torpedoes are not on loan and change
    // nothing.
    EXPECT_EQ(lender->Outstanding(DeckRounds), 20u);
    // The ammunition manager spends the fired rounds; it is not in this mission.
    rig.inventory.RemoveFromInventory(DeckRounds, 10, {});

    // The stock is 25 by now, and the win takes back the 20 unfired rounds, leaving 5. The unload
    // and the direct call that follow must not take more.
    rig.Bus().Fire(Core::MissionWonSignal{});
    EXPECT_EQ(Stock(DeckRounds), 5) << "the player's own rounds stay";
    rig.Unload();
    lender->TakeBack();
    EXPECT_EQ(Stock(DeckRounds), 5) << "the first take-back wins";

    // Fired beyond the loan: the player's own.
    Play();
    // The stock is 5 + 3 = 8. Five shots use up the loan of 3 and two of the player's own, so 3
    // stay and the unload has nothing to take.
    lender->Lend({Flat(DeckRounds, 3)});
    Fire(DeckRounds, 5);
    rig.inventory.RemoveFromInventory(DeckRounds, 5, {});
    rig.Unload();
    EXPECT_EQ(Stock(DeckRounds), 3);
}

TEST_F(Lending, ThePrimaryAmmunitionAndUnknownAmmunitionAreNotLentTheOthersAddUp) {
    Play();
    // Read after the level start, which sets the torpedo count, so that the comparison below shows
    // only what the loan did.
    const int32_t torpedoes = Stock("BasicTorpedo");
    lender->Lend({Flat("BasicTorpedo", 5), Flat("NoSuchShell", 5), Flat(DeckRounds, 7, "end")});
    // A second loan in the same level: 7 + 4 = 11 rounds are outstanding and go back in one
    // take-back.
    lender->Lend({Flat(DeckRounds, 4)});
    EXPECT_EQ(Stock("BasicTorpedo"), torpedoes) << "the level's torpedo count holds the boat's own torpedoes";
    EXPECT_EQ(Stock("NoSuchShell"), 0);
    EXPECT_EQ(lender->Outstanding("NoSuchShell"), 0u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "NoSuchShell"));
    EXPECT_EQ(Stock(DeckRounds), 11);
    EXPECT_EQ(lender->Outstanding(DeckRounds), 11u);
    rig.Unload();
    EXPECT_EQ(Stock(DeckRounds), 0) << "both loans go back together";
}

TEST_F(Lending, TheVehiclesAttributesLendAtEveryLevelStartAndTakeBackAtItsUnload) {
    auto attributes = std::make_shared<std::vector<std::shared_ptr<VehicleAttribute>>>();
    // An empty entry in the list must not keep the attribute after it from lending.
    attributes->push_back(nullptr);
    attributes->push_back(std::make_shared<ExtraAmmunitionAttribute>(std::vector{Flat(DeckRounds, 50)}));
    rig.blueprint->ObjectData().VehicleAttributes = attributes;
    // Called by hand, as the handler must be initialized before it lends at level starts.
    rig.mission->Resolve<PlayerVehicleAttributesHandler>().OnAllInitFinished();
    // The second round shows that the take-back leaves the lender ready to subscribe and lend
    // again.
    for (int level = 0; level < 2; ++level) {
        Play();
        EXPECT_EQ(Stock(DeckRounds), 50) << level;
        rig.Unload();
        EXPECT_EQ(Stock(DeckRounds), 0) << level;
    }
    Play();
    // Ends the mission while the level is still running, with no unload request, so the loan can
    // go back only through the lender's disposal.
    Core::PKSceneContext::RemoveContainer(*rig.mission);
    rig.mission.reset();
    EXPECT_EQ(Stock(DeckRounds), 0) << "the mission's end takes the loan back";
    rig.blueprint->ObjectData().VehicleAttributes = nullptr;
}

// The manager's level start sets every stock that is not premium to what
// the level grants; a loan made before it would be wiped, and taking it back
// would then remove the level's own rounds. The loan waits for the manager,
// whichever of the two heard the level start first.
TEST(RefilledLending, TheLoanGoesInAfterTheLevelsStockWhateverOrderTheyListenIn) {
    for (const bool handlerFirst : {true, false}) {
        // In the first case the manager does not exist yet when the handler is initialized; in the
        // second it was made with the mission.
        LendingMission lending(handlerFirst ? LendingMission::Ammunition::OnDemand : LendingMission::Ammunition::Made);
        lending.rig.inventory.SetInventoryFor(DeckRounds, 5, {});
        lending.Carry({Flat(DeckRounds, 50)});
        auto& handler = lending.rig.mission->Resolve<PlayerVehicleAttributesHandler>();
        // Made on demand, the manager hears the level start after the handler.
        handler.OnAllInitFinished();
        // Resolving the manager here is what creates it in the on-demand case, so this has to come
        // after the handler's initialization and before the level starts.
        lending.UseAmmunitionManager();
        lending.Play();
        // The level resets the player's 5 rounds to 0 and the loan then adds 50. A loan made
        // before the reset would leave 0, and one without the reset 55.
        EXPECT_EQ(lending.Stock(DeckRounds), 50)
            << (handlerFirst ? "handler first" : "manager first") << ": the level's reset came after the loan";
        EXPECT_EQ(lending.lender->Outstanding(DeckRounds), 50u);
        lending.Fire(DeckRounds, 10);
        lending.rig.inventory.RemoveFromInventory(DeckRounds, 10, {});
        ASSERT_EQ(lending.Stock(DeckRounds), 40);
        lending.rig.Unload();
        EXPECT_EQ(lending.Stock(DeckRounds), 0) << "what was lent goes back; the rounds the level reset stay reset";
    }
}

// The open loan is saved with the counts it is part of; a game that goes
// mid-level (never seeing the level's end) takes it back at its next start,
// once, and keeps what the player owns.
TEST(RefilledLending, AGameKilledMidLevelTakesTheLoanBackAtItsNextStartOnce) {
    std::string saved;
    {
        // The mission lives only in this block, so the later starts work from the saved text
        // alone.
        LendingMission lending;
        lending.rig.inventory.SetInventoryFor(DeckRounds, 7, {});
        lending.Carry({Flat(DeckRounds, 50, "kept_for_the_level")});
        lending.rig.mission->Resolve<PlayerVehicleAttributesHandler>().OnAllInitFinished();
        lending.Play();
        EXPECT_EQ(lending.Stock(DeckRounds), 57);
        lending.Fire(DeckRounds, 10);
        lending.rig.inventory.RemoveFromInventory(DeckRounds, 10, {});
        // The stock is 57 - 10 = 47 and the open loan 50 - 10 = 40. The saved loan must follow
        // each shot, or the next start would take back too many rounds.
        ASSERT_EQ(lending.rig.inventory.ExtraAmmoLoans(),
                  (std::vector<Data::ExtraAmmoLoan>{{DeckRounds, 40, "kept_for_the_level"}}));
        // The save of that moment; then the game is killed.
        saved = kit::Json::Serialize(lending.rig.inventory);
        lending.rig.Unload();
        EXPECT_TRUE(lending.rig.inventory.ExtraAmmoLoans().empty()) << "a level's end closes the saved loan too";
        EXPECT_EQ(kit::Json::Serialize(lending.rig.inventory).find("extra_ammo_loan"), std::string::npos);
    }
    // Pins the field names of the saved loan, which a later start has to read back.
    EXPECT_NE(saved.find(R"("extra_ammo_loan":[{"ammo_id":"7.62x51mmShell","amount":40,)"
                         R"("remove_sub_placement":"kept_for_the_level"}])"),
              std::string::npos)
        << saved;
    for (int start = 0; start < 2; ++start) {
        // A new capture for each start, so the message of the first cannot count for the second.
        kit::LogCapture log;
        Data::PlayerAmmoInventoryData next;
        ASSERT_TRUE(kit::Json::Populate(saved, next, {"PlayerAmmoInventoryData"}));
        // Loading takes the open loan back: 47 - 40 = 7.
        next.OnLoaded();
        EXPECT_EQ(next.GetInventoryFor(DeckRounds), 7) << "start " << start << ": the player's own rounds stay";
        EXPECT_TRUE(next.ExtraAmmoLoans().empty());
        EXPECT_EQ(log.Contains(kit::LogLevel::Info, "40 rounds of 7.62x51mmShell"), start == 0) << "only once";
        // The second start reads what the first one wrote. Its loan is closed, so the stock stays
        // 7 and nothing is logged.
        saved = kit::Json::Serialize(next);
    }
}

} // namespace
} // namespace Game::Player::ExtraAmmunitionLender_test
