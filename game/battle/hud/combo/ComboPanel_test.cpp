/*
 * Drives an open combo panel through the signal bus and checks its counter, timer views, end
 * states and stored record. The fixture binds a DataManager over its own LocalData and database,
 * so a record written by the panel can be read back through the same store. Tests fire a hit or
 * damage signal, step the rig to let time pass, then read the panel's fields. Open has to run
 * before a helper that reads the panel, and a stored record is set up before Open.
 */
#include "game/battle/hud/combo/ComboPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/battle/units/world/testing/TestUnits.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/ui/UIFrame.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "game/data/storage/DataBaseService.h"

namespace ComboPanel_test {

namespace {

using Game::Units::UnitBehaviour;
using Game::Units::UnitNavigationSpace;

// The combo panel open in a mission, its record in a key-value store of the
// test's.
class Combo : public ::testing::Test {
protected:
    // The extras callback is assigned before Start, so the panel's project container gets the
    // test's DataManager. LocalData needs its database before DataManager is given that LocalData.
    void SetUp() override {
        hud.projectExtras = [this](kit::DiContainer& project) {
            database.Init({});
            local.UseDatabase(&database);
            data.Use({&local}, {});
            project.BindInstance(data);
        };
        hud.Start();
        frame = hud.ScreenFrame(ComboPanel::RegisterTemplate(hud.rig.engine));
    }
    // Keeps the panel in the fixture instead of returning it, because ASSERT_NE works only in a
    // function that returns void. The step gives the opened panel a frame before the test looks at
    // it.
    void Open() {
        panel = frame->Open<ComboPanel>();
        ASSERT_NE(panel, nullptr);
        hud.Step();
    }
    void TorpedoHit(UnitBehaviour side) {
        auto* unit = Game::Units::testing::MakeUnit(Game::UnitType::Tanker, side, UnitNavigationSpace::Naval);
        hud.Bus().Fire(Game::CoreSignals::UnitHitSignal(unit, nullptr));
    }
    // The unit type is Destroyer while the navigation space is Aerial, so a count from this signal
    // can't come from an aircraft unit type.
    void PlaneDamaged() {
        Game::Weapons::Testing::TestGameUnit* plane = Game::Weapons::Testing::MakeTestUnit("Plane", 100);
        plane->CoreGameUnit()->SetAuthoredValues(Game::UnitType::Destroyer, UnitBehaviour::Enemy,
                                                 UnitNavigationSpace::Aerial, false);
        hud.Bus().AbstractFire(Game::Weapons::UnitHealthDamagedSignal(plane, Game::Weapons::OwnerRef(), nullptr));
    }
    // The default of -1 tells a missing key from a stored 0, which is what ResetComboRecord
    // leaves.
    int Record() { return local.GetIntDirect(ComboPanel::ComboRecordKey, -1); }
    std::string Count() { return panel->_comboCountTxt->text(); }
    bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }

    // Declared ahead of hud, and so destroyed after it: the rig's container is bound to data,
    // which in turn uses local and database.
    Pellan::Morsk::DB::DataBaseService database;
    Game::Data::LocalData local;
    Game::Data::DataManager data;
    Game::Core::UI::Testing::HudRig hud;
    Lumarth::UIFramework::UIFrame* frame = nullptr;
    ComboPanel* panel = nullptr;
};

TEST_F(Combo, HitsWithinTheTimerMakeOneChainAndAGapEndsIt) {
    Open();
    EXPECT_FALSE(Shown(panel->_comboGainState));
    EXPECT_FALSE(Shown(panel->_highscoreState));
    EXPECT_FALSE(Shown(panel->_comboChainEndsState));
    for (int i = 0; i < 4; ++i) {
        TorpedoHit(UnitBehaviour::Enemy);
        // One second is less than the 3 s timer, so the chain lives on. A hit refills the timer
        // and doesn't add to it: after four hits and four seconds 2.00 is left, where adding would
        // leave 8.
        hud.StepSeconds(1.0f);
    }
    EXPECT_TRUE(panel->IsComboActive());
    EXPECT_EQ(Count(), "4");
    EXPECT_EQ(panel->_timerCountTxt->text(), "2.00");
    // Half the timer: the bar, its softness and the fades at a half.
    hud.StepSeconds(0.5f);
    // 1.5 s of 3 s are left, and half of the full width of 850 is 425.
    EXPECT_NEAR(panel->_fillImage->sizeDelta().x, 425.0f, 1.0f);
    EXPECT_EQ(panel->_rectMask->softness, engine::Vector2Int(150, 0));
    EXPECT_NEAR(panel->_fillGroup->alpha(), 0.5f, 0.01f);
    EXPECT_NEAR(panel->_badge->color().a, 0.5f, 0.01f);

    // Takes 1.6 s from the remaining 1.5 s, so the timer runs out.
    hud.StepSeconds(1.6f);
    EXPECT_FALSE(panel->IsComboActive()) << "3 s without a hit";
    EXPECT_EQ(panel->ComboNumber(), 0);
    EXPECT_FALSE(panel->_timerCountTxt->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(panel->_highscoreState)) << "4 beat no stored record";
    EXPECT_EQ(panel->_highscoreCountText->text(), "4");

    TorpedoHit(UnitBehaviour::Enemy);
    EXPECT_EQ(Count(), "1") << "the next hit starts over";
    // The count's alpha is replaced by the default colour's, so this compares red, green and blue
    // alone.
    EXPECT_EQ(panel->_defaultComboColor, panel->_comboCountTxt->color().WithAlpha(panel->_defaultComboColor.a))
        << "1 is no record after 4";
    hud.StepSeconds(3.1f);
    EXPECT_TRUE(Shown(panel->_comboChainEndsState));
    EXPECT_FALSE(Shown(panel->_highscoreState));
    EXPECT_EQ(panel->_comboEndsCountText->text(), "1");
}

TEST_F(Combo, TheFirstHitEverIsARecordAndIsStoredAtOnce) {
    Open();
    ASSERT_EQ(Record(), -1) << "nothing stored";
    // No step follows the hit before the record is read, so the write has to happen while the
    // signal is being delivered.
    TorpedoHit(UnitBehaviour::Enemy);
    EXPECT_EQ(Record(), 1);
    EXPECT_EQ(panel->_comboCountTxt->color(), panel->_highScoredComboColor);
    EXPECT_TRUE(Shown(panel->_highscoreActiveVfx));
}

TEST_F(Combo, BeatingAStoredRecordTurnsTheCountAndStoresEachNewBest) {
    local.SetIntDirect(ComboPanel::ComboRecordKey, 5);
    Open();
    // The fifth hit equals the stored 5 and must keep the default colour: a record has to be
    // beaten, not matched. The sixth hit is the first to change the colour and the store.
    for (int i = 1; i <= 5; ++i) {
        TorpedoHit(UnitBehaviour::Enemy);
        EXPECT_EQ(panel->_comboCountTxt->color(), panel->_defaultComboColor) << i;
        EXPECT_FALSE(Shown(panel->_highscoreActiveVfx)) << i;
        hud.Step();
    }
    EXPECT_EQ(Record(), 5);
    TorpedoHit(UnitBehaviour::Enemy);
    EXPECT_EQ(panel->_comboCountTxt->color(), panel->_highScoredComboColor);
    EXPECT_EQ(Record(), 6);
    TorpedoHit(UnitBehaviour::Enemy);
    EXPECT_EQ(Record(), 7) << "written at every hit that raises it";
    hud.StepSeconds(3.1f);
    EXPECT_TRUE(Shown(panel->_highscoreState));
    EXPECT_EQ(panel->_highscoreCountText->text(), "7");

    // Reset stores 0 and doesn't remove the key, otherwise Record would give -1.
    panel->ResetComboRecord();
    EXPECT_EQ(Record(), 0);
}

TEST_F(Combo, OnlyTorpedoHitsOnEnemiesAndDamageToAircraftCount) {
    Open();
    TorpedoHit(UnitBehaviour::Friendly);
    TorpedoHit(UnitBehaviour::Neutral);
    EXPECT_FALSE(panel->IsComboActive());
    // This unit gets no authored values, unlike the one in PlaneDamaged, which is given the Aerial
    // space.
    hud.Bus().AbstractFire(Game::Weapons::UnitHealthDamagedSignal(Game::Weapons::Testing::MakeTestUnit("Ship", 100),
                                                                  Game::Weapons::OwnerRef(), nullptr));
    EXPECT_FALSE(panel->IsComboActive()) << "a ship's damage counts only as a torpedo hit";
    PlaneDamaged();
    EXPECT_EQ(panel->ComboNumber(), 1);
    TorpedoHit(UnitBehaviour::Enemy);
    EXPECT_EQ(panel->ComboNumber(), 2);

    // A closed panel hears nothing, and hears again when it opens.
    frame->Close<ComboPanel>();
    // The chain stays at 2 while closed, and the panel pointer is still read, so closing must keep
    // both the object and its count.
    hud.Step();
    PlaneDamaged();
    EXPECT_EQ(panel->ComboNumber(), 2);
    frame->Open<ComboPanel>();
    hud.Step();
    PlaneDamaged();
    // Read through the pointer from the first opening, so the frame has to reopen the same panel.
    // The 3 also shows that one subscription is live: a second one would count this damage twice
    // and give 4.
    EXPECT_EQ(panel->ComboNumber(), 3);
}

} // namespace

} // namespace ComboPanel_test
