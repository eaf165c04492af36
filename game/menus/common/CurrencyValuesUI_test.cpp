/*
 * Checks a reward row by ticking a small UI engine in fixed steps and reading the label texts and
 * the active flags of effects and containers. RowRig builds the row, and the tests address its
 * labels by index. They cover values set at once, the timing of a count-up, and delayed starts
 * together with the end of the row.
 */
#include "game/menus/common/CurrencyValuesUI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"

namespace Game::Menus::CurrencyValuesUI_test {
namespace {

using Data::CurrencyType;
using engine::testing::UiRig;

// Ten of these frames make up the 0.5 s of one count-up.
constexpr float Step = 0.05f;

// A reward row: two hammer labels (one grouping thousands), an upgrade
// point label and a rank point label, each in its container with its
// count-up effect switched off.
struct RowRig {
    UiRig ui;
    CurrencyValuesUI* row = nullptr;

    // The order of the Add calls fixes the indices used by the tests: 0 and 1 are hammers, 2 is
    // upgrade points, 3 is rank points.
    RowRig() {
        engine::RectTransform* root = engine::UiFactory::CreateRect("Rewards", ui.root());
        row = root->gameObject()->AddComponent<CurrencyValuesUI>();
        Add(root, CurrencyType::GoldHammers, "Hammers", "");
        Add(root, CurrencyType::GoldHammers, "HammersGrouped", "N0");
        Add(root, CurrencyType::UpgradePoints, "Points", "N0");
        Add(root, CurrencyType::RankPoints, "Rank", "");
        ui.Frame();
    }
    void Add(engine::RectTransform* root, CurrencyType type, const std::string& name, const std::string& format) {
        engine::RectTransform* container = engine::UiFactory::CreateRect(name, root);
        CurrencyValuesUI::CurrencyLabel label;
        label.currencyType = type;
        // The dash marks a label that nothing has written to yet.
        label.label = engine::UiFactory::CreateText("label", container, "-");
        label.particle = engine::UiFactory::CreateRect("particle", container)->gameObject();
        label.particle->SetActive(false);
        label.format = format;
        label.container = container->gameObject();
        row->_labels.push_back(label);
    }
    const CurrencyValuesUI::CurrencyLabel& Label(size_t i) const { return row->_labels[i]; }
    std::string Text(size_t i) const { return Label(i).label->text(); }
    void Seconds(float seconds) {
        // The half step absorbs float rounding in the sum, so the number of frames is exact: 0.2 s
        // gives 4 ticks and 0.95 s gives 19.
        for (float t = 0.0f; t + Step / 2.0f < seconds; t += Step) {
            ui.engine.Tick(Step);
        }
    }
};

TEST(CurrencyValuesUI, ValuesReachEveryLabelOfTheirCurrencyInItsFormat) {
    RowRig rig;
    rig.row->HideContainers();
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(rig.Label(i).container->activeSelf()) << i;
    }
    // Switched on by hand, so that SetValue has an effect to switch off.
    rig.Label(2).particle->SetActive(true);
    // SetValue returns the row, which lets several currencies be set in one chain.
    rig.row->SetValue(1500, CurrencyType::UpgradePoints).SetValue(2500, CurrencyType::GoldHammers);
    EXPECT_EQ(rig.Text(2), "1,500") << "grouped thousands";
    EXPECT_FALSE(rig.Label(2).particle->activeSelf()) << "a set value shows no count-up effect";
    EXPECT_EQ(rig.Text(0), "2500");
    EXPECT_EQ(rig.Text(1), "2,500");
    EXPECT_TRUE(rig.Label(0).container->activeSelf());
    EXPECT_TRUE(rig.Label(1).container->activeSelf());
    EXPECT_TRUE(rig.Label(2).container->activeSelf());
    EXPECT_FALSE(rig.Label(3).container->activeSelf()) << "the currency not set stays hidden";
    EXPECT_EQ(rig.Text(3), "-");
}

TEST(CurrencyValuesUI, LabelsCountUpInHalfASecondWithTheirEffect) {
    RowRig rig;
    rig.row->AnimateAdd(CurrencyType::GoldHammers, 1000, 500);
    EXPECT_TRUE(rig.Label(0).particle->activeSelf());
    EXPECT_TRUE(rig.Label(1).particle->activeSelf());
    EXPECT_FALSE(rig.Label(2).particle->activeSelf()) << "other currencies are left alone";
    // No frame has passed yet, so the routine writes its first value as soon as it is started.
    EXPECT_EQ(rig.Text(0), "1K") << "from the start at once";
    // 0.2 s of 0.5 s is two fifths, and 1000 + 500 * 0.4 = 1200.
    rig.Seconds(0.2f);
    EXPECT_EQ(rig.Text(0), "1.2K") << "1200, two fifths of the way";
    // With the 0.2 s before, this makes 0.6 s, past the end of the count-up.
    rig.Seconds(0.4f);
    EXPECT_EQ(rig.Text(0), "1.5K");
    EXPECT_EQ(rig.Text(1), "1.5K") << "every label of the currency, whatever its own format";
    EXPECT_TRUE(rig.Label(0).particle->activeSelf()) << "the effect stays on";
    EXPECT_EQ(rig.row->RunningRoutines(), 0u);
}

TEST(CurrencyValuesUI, ADelayedCountUpStartsLaterAndEverythingStopsWithTheRow) {
    RowRig rig;
    rig.row->SetValue(120, CurrencyType::UpgradePoints);
    // Two currencies wait side by side, which shows that the second call does not replace the
    // first.
    rig.row->AnimateAddWithDelay(CurrencyType::UpgradePoints, 120, 240, 1.0f);
    rig.row->AnimateAddWithDelay(CurrencyType::RankPoints, 250, 500, 1.0f);
    // 19 frames end just short of the 1 s wait.
    rig.Seconds(0.95f);
    EXPECT_EQ(rig.Text(2), "120") << "still waiting";
    EXPECT_FALSE(rig.Label(2).particle->activeSelf());
    // Two more frames reach 1.05 s, so the wait is over and the effect shows that the count-up has
    // begun.
    rig.Seconds(0.1f);
    EXPECT_TRUE(rig.Label(2).particle->activeSelf());
    // Another 0.55 s covers the whole count-up: 120 + 240 = 360 and 250 + 500 = 750.
    rig.Seconds(0.55f);
    EXPECT_EQ(rig.Text(2), "360");
    EXPECT_EQ(rig.Text(3), "750") << "both waits ran";

    rig.row->AnimateAddWithDelay(CurrencyType::UpgradePoints, 360, 100, 1.0f);
    rig.row->AnimateAdd(CurrencyType::RankPoints, 750, 1000);
    // One wait and one count-up; both must end with the row.
    EXPECT_EQ(rig.row->RunningRoutines(), 2u);
    // The labels outlive the row (they sit on their own objects); its list of them does not.
    const auto points = rig.Label(2).label;
    const auto rank = rig.Label(3).label;
    engine::Object::Destroy(rig.row);
    // Long enough for both to have finished had they gone on: the wait and its count-up need 1.5 s
    // and would end at 460, the other would reach 1750, shown as "1.8K".
    rig.Seconds(2.0f);
    EXPECT_EQ(points->text(), "360") << "the wait ended with the row";
    EXPECT_NE(rank->text(), "1.8K") << "and so did the count-up";
}

} // namespace
} // namespace Game::Menus::CurrencyValuesUI_test
