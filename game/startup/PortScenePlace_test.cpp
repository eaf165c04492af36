// Where the ports live in the game: the meta scene brings the diorama, its
// camera and the storage gauge; the diorama registers itself in the meta
// container, and the port screen the flow opens over the scene shows it and
// builds on it.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameSceneManager.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/flow/types/SceneType.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/ui/IMetaScreen.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/menus/main/HoldButton.h"
#include "game/meta/ports/Diorama.h"
#include "game/meta/ports/DioramaBuilding.h"
#include "game/meta/ports/DioramaManager.h"
#include "game/meta/ports/MetaUI.h"
#include "game/meta/ports/PassiveIncomeManager.h"
#include "game/meta/ports/PassiveIncomeStorageWidget.h"
#include "game/meta/ports/PortsManager.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/online/analytics/types/Placement.h"
#include "game/startup/testing/MissionPlayRig.h"
#include "kit/signals/SignalBus.h"

namespace Game::PortScenePlace_test {
namespace {

using Core::SceneContextType;
using testing::MissionPlayRig;

// Follows one visit to the port screen from the title to the menu: open it, check the diorama and
// the gauge, build by holding the button, and leave again. The steps depend on each other, so a
// missing object stops the test with an ASSERT before it is used.
TEST(PortScenePlace, ThePortScreenOpensOverTheDioramaOfTheMetaSceneAndBuildsOnIt) {
    MissionPlayRig rig(LevelIdentifier(900, LevelType::Regular), 1);
    ASSERT_TRUE(rig.StepUntilTitle());
    // Taken as a baseline before the ports are touched. The last check compares against this text
    // and does not demand an empty log, so problems already there at the title do not count
    // against the ports.
    const std::string atTitle = rig.Problems();
    kit::SignalBus* bus = rig.ProjectBus();
    Core::UIManager* ui = rig.Ui();
    ASSERT_NE(bus, nullptr);
    ASSERT_NE(ui, nullptr);
    bus->Fire(Core::PortButtonPressedSignal{});
    Meta::DioramaManager* manager = nullptr;
    ASSERT_TRUE(rig.StepUntil(
        [&] {
            // Looked up again on every poll, because the meta container and its diorama may appear
            // only some frames after the signal. The null test comes first so that IsShown is not
            // called before then.
            manager = MissionPlayRig::Find<Meta::DioramaManager>(SceneContextType::Meta);
            return manager && manager->IsShown() && ui->IsOpen<Core::IMetaScreen>();
        },
        600))
        << "the game's log: " << rig.Problems();
    rig.Step(2);

    EXPECT_EQ(manager->gameObject()->scene().name(), "MetaScene");
    EXPECT_EQ(MissionPlayRig::Find<Core::IDioramaDisplay>(SceneContextType::Meta), manager)
        << "the scene's controller finds the diorama where the diorama registered itself";
    Meta::Diorama* diorama = manager->CurrentDiorama();
    ASSERT_NE(diorama, nullptr);
    EXPECT_GT(diorama->BuildingCount(), 0) << "the first port is built from a shipped template";

    // The manager hands out the interface, while the checks below need members of the concrete
    // screen. The cast gives null if another class stands behind it.
    auto* screen = dynamic_cast<Meta::MetaUI*>(ui->GetScreen<Core::IMetaScreen>());
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->_portName->text().empty()) << "the diorama told the screen its port";
    EXPECT_TRUE(screen->_buildButton->gameObject()->activeSelf()) << "the first port is under construction";

    const engine::Scene scene = rig.engine.Scenes().GetSceneByName("MetaScene");
    // Searched in the scene itself and not in a container, which shows that the scene really
    // contains the gauge.
    auto* gauge = scene.FindComponent<Meta::PassiveIncomeStorageWidget>();
    ASSERT_NE(gauge, nullptr) << "the meta scene places the storage gauge";
    EXPECT_TRUE(gauge->gameObject()->activeInHierarchy()) << "its canvas shows with the scene";
    auto* passive = MissionPlayRig::Find<Meta::PassiveIncomeManager>(SceneContextType::Meta);
    ASSERT_NE(passive, nullptr);
    // The expected value follows the passive income setting, so the check holds whether that
    // feature is switched on or off.
    EXPECT_EQ(gauge->IsDisabledForGood(), !passive->IsEnabled());
    EXPECT_FALSE(gauge->IsShown()) << "no finished port pays yet";

    // A hold on the real screen fills the first building and spends on release.
    auto* data = MissionPlayRig::Find<Data::DataManager>(SceneContextType::Project);
    ASSERT_NE(data, nullptr);
    Data::CurrencyData& currencies = data->Get<Data::CurrencyData>();
    // Gives the player hammers to build with. The amount is read only afterwards, so before
    // includes these 50 and whatever was already owned.
    currencies.Add(Data::CurrencyType::GoldHammers, 50,
                   Pellan::PellanKeltaIntegration::AnalyticsPlacement(Pellan::PellanKeltaIntegration::Placement::free));
    const int64_t before = currencies.GetAmount(Data::CurrencyType::GoldHammers);
    Meta::DioramaBuilding* building = diorama->GetBuildingAt(0);
    ASSERT_NE(building, nullptr);
    // The hold is a press, 60 frames and a release. The frame after the release lets the spending
    // take effect before the balance is read.
    screen->OnBuildButtonUsed(true);
    rig.Step(60);
    screen->OnBuildButtonUsed(false);
    rig.Step();
    EXPECT_GT(building->BuildingCompletionPercentage, 0.0f);
    // The difference is what the hold cost: a balance going from 50 to 20 means 30 spent. The
    // upper bound below makes sure that the balance did not fall under zero.
    const int64_t spent = before - currencies.GetAmount(Data::CurrencyType::GoldHammers);
    EXPECT_GT(spent, 0);
    EXPECT_LE(spent, before);
    // A coin that has already landed may be back in the pool, so flying and pooled ones are added
    // up; either kind proves that a coin was made.
    EXPECT_GT(screen->DooberPool()->Alive().size() + screen->DooberPool()->Pool().size(), 0u)
        << "coins flew from the counter to the building";

    // The top bar's back leaves the port screen for the menu below it: the
    // diorama goes and the scene's canvas hides, though the scene stays loaded.
    auto* scenes = MissionPlayRig::Find<Core::GameSceneManager>(SceneContextType::Project);
    ASSERT_NE(scenes, nullptr);
    bus->Fire(Core::TopHudBackButtonPressedSignal{});
    // Waits for the active scene to become the menu. The manager and gauge pointers from above are
    // still used afterwards, which relies on the meta scene staying loaded.
    ASSERT_TRUE(rig.StepUntil([&] { return scenes->ActiveScene().Value() == Core::SceneType::Menu; }, 600))
        << "the game's log: " << rig.Problems();
    rig.Step(2);
    EXPECT_FALSE(ui->IsOpen<Core::IMetaScreen>());
    EXPECT_FALSE(manager->IsShown());
    EXPECT_EQ(manager->CurrentDiorama(), nullptr);
    EXPECT_FALSE(gauge->gameObject()->activeInHierarchy()) << "the gauge does not stay over the menu";
    EXPECT_EQ(rig.Problems(), atTitle) << "the ports add no error or warning of their own";
}

} // namespace
} // namespace Game::PortScenePlace_test
