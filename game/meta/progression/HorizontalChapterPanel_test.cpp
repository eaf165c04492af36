/*
 * Checks the chapter panel's layout, its animation after a completed chapter, and the choice of
 * pictures. PanelRig hands the panel functions that read the rig's own fields, so a test moves the
 * player by assigning to them and then steps frames. The animation test counts on 60 frames a
 * second: 1.75 s of fill is 105 frames and 1.5 s of offset is 90.
 */
#include "game/meta/progression/HorizontalChapterPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiRig.h"
#include "game/core/util/ui/ProgressBar.h"
#include "game/meta/progression/ChapterMissionBadgeContainer.h"
#include "game/meta/progression/ChapterUtilities.h"
#include "game/meta/progression/MissionBadge.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Meta::HorizontalChapterPanel_test {
namespace {

// Types 0, 8 and 12 have pictures, so a type such as 16 shows the fallback to 0's. The single
// banner list does the same for weathers.
constexpr const char* Pictures = R"({
  "badges": [{"mission_type": 0, "sprite": "Default"}, {"mission_type": 8, "sprite": "Naval"},
             {"mission_type": 12, "sprite": "Boss"}],
  "banners": [{"weather": 0, "sprites": ["R1", "R2", "R3", "R4"]}]})";

// Makes one mission per type, in the order given, which is also the order of the badges.
ChapterData ChapterOf(std::vector<int> types) {
    ChapterData chapter;
    chapter.ChapterID = "Test";
    for (int type : types) {
        MissionData mission;
        mission.MissionType = static_cast<MissionType>(type);
        mission.MissionChunks.push_back(ChunkData{LevelIdentifier(1, LevelType::Regular), 3, false});
        chapter.Missions.push_back(mission);
    }
    return chapter;
}

// A panel on a 1080 by 1920 screen over a chapter and position the test sets.
struct PanelRig {
    engine::testing::UiRig ui;
    HorizontalChapterPanel* panel = nullptr;
    std::optional<ChapterData> chapter;
    uint32_t chapterIndex = 0;
    uint32_t missionIndex = 0;
    // Declared last and so destroyed first, while the panel and the fields its tasks read still
    // exist.
    kit::TaskGroup tasks;

    PanelRig() {
        ui.Frame();
        // A catalogue without levels, as the tests build their chapters by hand.
        ChapterUtilities::Cache::Current().UseCatalogue(
            {[] { return std::vector<LevelConfig>{}; }, [](UnitType) { return std::optional<int32_t>(); }});
        panel = HorizontalChapterPanel::Create(ui.root());
        // The functions keep the rig's address, so a rig must not be copied or moved once built.
        panel->Use({[this] { return chapter; }, [this] { return chapterIndex; }, [this] { return missionIndex; }},
                   ChapterMissionBadgeContainer::FromJson(Pictures, "test"));
    }
    Core::ProgressBar& Bar() { return *panel->progressBar.Get(); }
    float Fill() { return Bar().FillAmount(); }
    std::string Banner() {
        engine::Sprite* sprite = panel->bannerImage.Get()->sprite();
        // No sprite reads as an empty name, so a test can check for a banner without touching a
        // null pointer.
        return sprite ? sprite->name() : "";
    }
};

TEST(ChapterPanel, BadgesSitEvenlyAlongTheBarAndTheDoneOnesAreGreen) {
    struct Case {
        std::vector<int> types;
        uint32_t current;
    };
    // A position midway, one at the start and a chapter of a single mission. The expected fills
    // are 3 / 6, 1 / 4 and 1 / 2.
    const Case cases[] = {{{8, 8, 12, 16, 8}, 2}, {{8, 8, 8}, 0}, {{12}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.types.size());
        // A new panel for each case, so no pooled badge carries its look over from the last one.
        PanelRig rig;
        rig.chapter = ChapterOf(c.types);
        rig.missionIndex = c.current;
        rig.tasks.Run(rig.panel->InitializeChapterVisuals(false));
        rig.ui.Frame(2);
        ASSERT_TRUE(rig.panel->IsLaidOut());
        const size_t n = c.types.size();
        ASSERT_EQ(rig.panel->Badges().size(), n);
        EXPECT_FLOAT_EQ(rig.Fill(), static_cast<float>(c.current + 1) / static_cast<float>(n + 1));
        for (size_t i = 0; i < n; ++i) {
            MissionBadge* badge = rig.panel->Badges()[i];
            // Asks the bar for the point at the badge's share, so the anchors are checked against
            // where the bar really lies.
            const engine::Vector3 expected = rig.Bar().Sample(static_cast<float>(i + 1) / static_cast<float>(n + 1));
            EXPECT_NEAR(badge->transform()->position().x, expected.x, 0.01f) << i;
            const bool done = i < c.current;
            EXPECT_EQ(badge->IsCompleted(), done) << i;
            EXPECT_EQ(badge->image.Get()->color(), done ? engine::Color(0, 1, 0, 1) : engine::Color(1, 1, 1, 1)) << i;
            EXPECT_EQ(badge->completedIcon.Get()->activeSelf(), done) << i;
            // Same type, same picture; a type of no picture of its own takes 0's.
            const std::string picture = badge->image.Get()->spriteName();
            EXPECT_EQ(picture, c.types[i] == 8 ? "Naval" : c.types[i] == 12 ? "Boss" : "Default") << i;
        }
        EXPECT_FALSE(rig.Banner().empty());
    }
}

TEST(ChapterPanel, TheBannerGeneratorStartsAtItsSeedOnEveryRun) {
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        // Each run has its own container, so the second can match the first only if the draws
        // start over with it.
        auto container = ChapterMissionBadgeContainer::FromJson(Pictures, "test");
        for (int i = 0; i < 6; ++i) {
            run.push_back(container->ReturnBannerForWeather(LevelWeatherType::StormRain).value_or(""));
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
    kit::SeededRandom seed(1);
    for (const std::string& picture : runs[0]) {
        // Repeats the draws with an equal seed: a draw of 2 names the third picture, R3.
        EXPECT_EQ(picture, "R" + std::to_string(seed.Next(0, 4) + 1)) << "a weather of no list draws from Regular's";
    }
    // With empty lists there is nothing to fall back to, and both lookups return no name.
    auto empty = ChapterMissionBadgeContainer::FromJson(R"({"badges": [], "banners": []})", "test");
    EXPECT_FALSE(empty->ReturnBannerForWeather(LevelWeatherType::Regular).has_value());
    EXPECT_FALSE(empty->ReturnMissionBadge(ChapterOf({8}).Missions[0]).has_value());
}

TEST(ChapterPanel, ACompletedChapterFillsUpThenTheNextOnePlaysItsChangeSequence) {
    PanelRig rig;
    rig.chapter = ChapterOf({8, 8, 12});
    rig.missionIndex = 2;
    rig.tasks.Run(rig.panel->InitializeChapterVisuals(false));
    rig.ui.Frame();
    // Mission 2 of 3 is current, so the bar stands at 3 / 4.
    ASSERT_FLOAT_EQ(rig.Fill(), 0.75f);

    // The last mission was won: the position is in the next chapter.
    rig.chapter = ChapterOf({8, 8, 8, 8, 12});
    rig.chapterIndex = 1;
    rig.missionIndex = 0;
    rig.tasks.Run(rig.panel->UpdateChapterProgress(true));
    rig.ui.Frame();
    EXPECT_TRUE(rig.panel->Badges()[1]->IsCompleted()) << "the badge before the current one";
    // 1.75 s with a cubic ease-in: slow at first.
    rig.ui.Frame(52);
    EXPECT_GT(rig.Fill(), 0.75f);
    EXPECT_LT(rig.Fill(), 0.8f);
    // Now 113 frames in, 8 past the end of the old fill. The new one has covered only (8 / 105)
    // cubed of its way to 1 / 6.
    rig.ui.Frame(60);
    EXPECT_LT(rig.Fill(), 0.001f) << "the new chapter starts empty";
    ASSERT_EQ(rig.panel->Badges().size(), 5u);
    // The offset runs from 0.001 to 10 over 1.5 s while the bar fills to 1/6.
    rig.ui.Frame(45);
    const float offset = rig.panel->Offset();
    EXPECT_GT(offset, 4.0f);
    EXPECT_LT(offset, 8.0f);
    rig.ui.Frame(6);
    EXPECT_NEAR(rig.panel->Offset() - offset, 10.0f / 15.0f, 0.01f) << "linearly, 10 in 90 frames";
    EXPECT_TRUE(rig.panel->particleEffect.Get()->activeSelf());
    EXPECT_TRUE(rig.panel->fadeImage.Get()->gameObject()->activeSelf());
    // Some 179 frames into the change: the fill and the 126 frames of the title sequence are over,
    // but the overlay is still fading out.
    rig.ui.Frame(120);
    EXPECT_FLOAT_EQ(rig.Fill(), 1.0f / 6.0f);
    EXPECT_TRUE(rig.panel->Badges()[0]->vfx.Get()->activeSelf()) << "the reached badge plays its effect";
    EXPECT_FLOAT_EQ(rig.panel->Offset(), HorizontalChapterPanel::OffsetStart);
    EXPECT_FALSE(rig.Banner().empty());
    EXPECT_EQ(rig.panel->title.Get()->transform()->localScale(), engine::Vector3(1.0f));
    // Enough for the rest of the overlay's 1 s fade, after which the overlay and the particles are
    // switched off and the layout counts as done.
    rig.ui.Frame(60);
    EXPECT_FALSE(rig.panel->fadeImage.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(rig.panel->particleEffect.Get()->activeSelf());
    EXPECT_TRUE(rig.panel->IsLaidOut());
}

} // namespace
} // namespace Game::Meta::HorizontalChapterPanel_test
