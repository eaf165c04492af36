/*
 * Checks the text of a MissionNumberLabel against levels, progressions and the tutorial switch,
 * using a project container filled with real data objects and a small progression class. LabelRig
 * registers itself as the project context and the text table on construction and takes both back
 * on destruction, so one rig must be gone before the next is made. Label creates labels the way a
 * scene would, with their fields set before they are switched on.
 */
#include "game/menus/common/MissionNumberLabel.h"

#include <gtest/gtest.h>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/IGameFlowProgression.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/RaidEventData.h"
#include "kit/di/DiContainer.h"

namespace Game::Menus::MissionNumberLabel_test {
namespace {

using Core::MissionProgressType;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

// A game flow whose progression the tests set directly through the public property.
class Progression final : public Data::IGameFlowProgression {
public:
    kit::ReactiveProperty<MissionProgressType> current{MissionProgressType::Regular};
    const kit::IReadOnlyReactiveProperty<MissionProgressType>& CurrentProgression() const override { return current; }
};

// The project's container as the label finds it: the player's level and
// the raid level, the game flow's progression, the configuration (the
// tutorial start switch as a test sets it) and the text "Mission {0}".
struct LabelRig {
    // The data, flow and configuration are declared before the container that refers to them.
    // Members are destroyed in reverse order, so the container goes first.
    ConfigTestbed bed;
    backends::LocalLocalizationTable texts;
    Data::ProgressData progress;
    Data::RaidEventData raid;
    Data::DataManager data;
    Progression flow;
    kit::DiContainer project{"Project"};
    engine::Canvas* canvas = nullptr;

    explicit LabelRig(bool tutorialFirst) {
        // Set before the start below, so that the configuration is loaded with the wanted value.
        bed.SetVariable("CoreGameConfiguration", "ShouldDirectlyStartTutorialLevel", tutorialFirst ? "true" : "false");
        EXPECT_TRUE(bed.Start());
        texts.AddLanguage("EN", R"({"main_menu_mission_number": "Mission {0}"})", "test");
        Core::LocaHelper::UseTable(&texts);
        data.Use({&progress, &raid}, {});
        project.BindInstance(data);
        // Bound under the interface, since that is the type the label asks the container for.
        project.BindInstance<Data::IGameFlowProgression>(flow);
        project.BindInstance(bed.Config());
        project.Start();
        // Has to come before the first label is made: a label looks for the project context in
        // Awake and shows no number without it.
        Core::PKSceneContext::InitSceneContext(project, Core::SceneContextType::Project);
        canvas = engine::UiFactory::CreateCanvas("Canvas");
    }
    ~LabelRig() {
        // The table and the container are members of this rig, so the shared references to them
        // are removed before they are destroyed.
        Core::LocaHelper::UseTable(nullptr);
        Core::PKSceneContext::RemoveContainer(project);
    }
    engine::Text* Label(int diff) {
        engine::Text* text = engine::UiFactory::CreateText("MissionNumber", canvas->transform(), "");
        // Off while the component is added and its diff is set, because OnEnable reads diff only
        // once, to work out the shift.
        text->gameObject()->SetActive(false);
        text->gameObject()->AddComponent<MissionNumberLabel>()->diff = diff;
        text->gameObject()->SetActive(true);
        return text;
    }
};

TEST(MissionNumberLabel, ShowsTheLevelOfTheProgressionShiftedByItsDiff) {
    struct Case {
        const char* name;
        MissionProgressType progression;
        bool tutorialFirst;
        int diff;
        const char* text;
    };
    // Player level 4, raid level 2.
    const Case cases[] = {
        {"regular, the tutorial played first", MissionProgressType::Regular, true, 0, "Mission 4"},
        {"regular, straight into the menu", MissionProgressType::Regular, false, 0, "Mission 5"},
        {"regular with a diff", MissionProgressType::Regular, false, 2, "Mission 7"},
        {"the raid counts its own levels", MissionProgressType::RaidEvent, false, 0, "Mission 2"},
        {"whatever the tutorial switch", MissionProgressType::RaidEvent, true, 1, "Mission 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, since the tutorial switch is fixed when the configuration
        // starts.
        LabelRig rig(c.tutorialFirst);
        // Both levels are set and differ, so a label that follows the wrong one shows the wrong
        // number. With diff 2 the regular level gives 4 + 2 + 1 = 7; the raid level with diff 1
        // gives 2 + (1 - 1) + 1 = 3.
        rig.progress.SetLevel(4);
        rig.raid.SetLevel(2);
        rig.flow.current.SetValue(c.progression);
        EXPECT_EQ(rig.Label(c.diff)->text(), c.text);
    }
}

TEST(MissionNumberLabel, FollowsTheLevelWhileOnAndHidesOnTheMap) {
    LabelRig rig(false);
    rig.progress.SetLevel(4);
    engine::Text* label = rig.Label(0);
    // Changed after the label was made, so the new text can only come through its subscription: 5
    // + 0 + 1 = 6.
    rig.progress.SetLevel(5);
    EXPECT_EQ(label->text(), "Mission 6");
    label->gameObject()->SetActive(false);
    rig.progress.SetLevel(8);
    EXPECT_EQ(label->text(), "Mission 6") << "switched off, it no longer listens";
    // Switching on subscribes again and receives level 8 as the current value, hence 8 + 0 + 1 =
    // 9.
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->text(), "Mission 9") << "and catches up when switched on";

    rig.flow.current.SetValue(MissionProgressType::FourXMap);
    // A second label is made because the progression is read only on switching on; the first one,
    // already on, does not react to the change.
    engine::Text* onTheMap = rig.Label(0);
    EXPECT_FALSE(onTheMap->gameObject()->activeSelf()) << "the 4X map mode shows no mission number";
    // OnEnable returns before it subscribes, so the empty text given at creation is still there.
    EXPECT_EQ(onTheMap->text(), "");
}

} // namespace
} // namespace Game::Menus::MissionNumberLabel_test
