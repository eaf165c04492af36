/*
 * Tests three small scene components by ticking a real engine and reading object state. The
 * fixture builds a four-item reveal and records at which frame the visible pattern changes. The
 * other tests check that targets are hidden on the first tick and that pitch and volume are drawn
 * within their ranges.
 */
#include "game/core/services/placeholder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/services/RandomizeSfx.h"
#include "game/core/services/V26FeedbackHelper.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Core::placeholder_test {
namespace {

class PlaceholderTest : public ::testing::Test {
protected:
    // Twenty frames make one second, so the 0.25 delay is five frames.
    static constexpr float Dt = 0.05f;
    engine::Engine engine;
    std::vector<engine::GameObject*> items;
    engine::GameObject* holder = engine::GameObject::Create("Placeholder");
    placeholder* reveal = nullptr;

    PlaceholderTest() {
        // Kept inactive while the component is added and filled, so the reveal starts only when a
        // test enables the holder.
        holder->SetActive(false);
        reveal = holder->AddComponent<placeholder>();
        reveal->delay = 0.25f;
        for (int i = 0; i < 4; ++i) {
            items.push_back(engine::GameObject::Create("Item" + std::to_string(i)));
            reveal->objects.emplace_back(items.back());
        }
    }
    // One digit per item in creation order, 1 for active: "1100" means the first two are shown.
    std::string Shown() const {
        std::string shown;
        for (auto* item : items) {
            shown += item->activeSelf() ? '1' : '0';
        }
        return shown;
    }
    // The first frame (counted from enabling) at which each pattern appears.
    std::vector<std::pair<int, std::string>> Film(int frames) {
        std::vector<std::pair<int, std::string>> changes;
        std::string last = Shown();
        // Frames count from 1, so an entry's number is the ticks done since the call. Frames
        // without a change leave no entry.
        for (int f = 1; f <= frames; ++f) {
            engine.Tick(Dt);
            if (Shown() != last) {
                last = Shown();
                changes.emplace_back(f, last);
            }
        }
        return changes;
    }
};

TEST_F(PlaceholderTest, RevealsOneObjectEveryDelayAfterASecond) {
    holder->SetActive(true);
    EXPECT_EQ(Shown(), "0000");
    // 1, 1.25, 1.5 and 1.75 s at 20 frames a second.
    EXPECT_EQ(Film(40),
              (std::vector<std::pair<int, std::string>>{{20, "1000"}, {25, "1100"}, {30, "1110"}, {35, "1111"}}));
}

TEST_F(PlaceholderTest, EnablingAgainMidWayShowsAllThenStartsOver) {
    holder->SetActive(true);
    // 26 frames are 1.3 s: items 0 and 1 appeared at frames 20 and 25, while item 2 is due at
    // frame 30.
    Film(26);
    ASSERT_EQ(Shown(), "1100");
    holder->SetActive(false);
    // Completing the running reveal shows everything; the new one hides it
    // again at once.
    holder->SetActive(true);
    EXPECT_EQ(Shown(), "0000");
    // The count starts afresh with the second enable: the last item is due at 3 * 0.25 + 1 = 1.75
    // s, frame 35.
    EXPECT_EQ(Film(40).back(), (std::pair<int, std::string>{35, "1111"}));
}

TEST(V26FeedbackHelper, HidesItsTargetsAtStart) {
    engine::Engine engine;
    auto* target = engine::GameObject::Create("Old feedback");
    auto* helper = engine::GameObject::Create("Helper")->AddComponent<V26FeedbackHelper>();
    helper->targets.emplace_back(target);
    // Creating the helper hides nothing yet; the first tick does.
    EXPECT_TRUE(target->activeSelf());
    engine.Tick(0.02f);
    EXPECT_FALSE(target->activeSelf());
}

TEST(RandomizeSfx, DrawsPitchAndVolumeFromTheirRangesOnEveryEnable) {
    engine::Engine engine;
    // A fixed seed makes the draws the same on every run.
    kit::EngineRandom::Shared().InitState(7);
    auto* object = engine::GameObject::Create("Splash");
    // Inactive before the components are added, so each pass of the loop is a real enable.
    object->SetActive(false);
    auto* source = object->AddComponent<engine::AudioSource>();
    auto* sfx = object->AddComponent<RandomizeSfx>();
    for (int i = 0; i < 20; ++i) {
        object->SetActive(true);
        EXPECT_GE(source->pitch, 0.9f);
        EXPECT_LE(source->pitch, 1.1f);
        EXPECT_GE(source->volume, 0.3f);
        EXPECT_LE(source->volume, 0.4f);
        object->SetActive(false);
    }
    // A range with equal ends leaves one possible value, so the result can be compared exactly.
    sfx->pitchRange = engine::Vector2(1.25f, 1.25f);
    sfx->volumeRange = engine::Vector2(0.5f, 0.5f);
    object->SetActive(true);
    EXPECT_EQ(source->pitch, 1.25f);
    EXPECT_EQ(source->volume, 0.5f);
}

} // namespace
} // namespace Game::Core::placeholder_test
