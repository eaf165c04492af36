/*
 * Steps a UI rig frame by frame to check when the animation changes its sprite and that a random
 * start repeats under the same seed. The sprites have distinct names, so the tests compare what is
 * shown by name.
 */
#include "game/menus/common/AnimateImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Menus::AnimateImage_test {
namespace {

using engine::testing::UiRig;

AnimateImage* Animation(UiRig& ui, float interval, bool randomStart) {
    engine::Image* image = engine::UiFactory::CreateImage("Radar", ui.root());
    // Inactive while the fields are filled in, so that Start finds the frames, the image and the
    // random flag already set.
    image->gameObject()->SetActive(false);
    auto* animation = image->gameObject()->AddComponent<AnimateImage>();
    for (const char* name : {"Radar0", "Radar1", "Radar2"}) {
        animation->_frames.emplace_back(engine::Object::Create<engine::Sprite>(name));
    }
    animation->_frameUpdateInterval = interval;
    animation->_imageComponent = image;
    animation->_randomizeStartFrame = randomStart;
    image->gameObject()->SetActive(true);
    return animation;
}

std::string Shown(const AnimateImage* animation) {
    return animation->_imageComponent->sprite()->name();
}

TEST(AnimateImage, ShowsTheNextSpriteEveryFewFramesRoundAndRound) {
    UiRig ui;
    AnimateImage* animation = Animation(ui, 3.0f, false);
    std::vector<std::string> seen;
    // Ticks 3, 6 and 9 change the sprite. Radar0 therefore shows for only two frames at first, and
    // tick 9 wraps from index 2 back to 0.
    for (int frame = 0; frame < 10; ++frame) {
        ui.Frame();
        seen.push_back(Shown(animation));
    }
    // It shows the first sprite from its start and changes on every third frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"Radar0", "Radar0", "Radar1", "Radar1", "Radar1", "Radar2", "Radar2",
                                              "Radar2", "Radar0", "Radar0"}));
}

TEST(AnimateImage, ARandomStartComesFromTheSeededGenerator) {
    std::vector<int> starts[2];
    for (std::vector<int>& run : starts) {
        UiRig ui;
        // Seeded once per run, so the six starts are successive draws from one sequence.
        kit::EngineRandom::Shared().InitState(7);
        for (int i = 0; i < 6; ++i) {
            // Each animation lives for six frames at most, far below the interval of 100, so
            // CurrentIndex is still the start index.
            AnimateImage* animation = Animation(ui, 100.0f, true);
            ui.Frame();
            run.push_back(animation->CurrentIndex());
            EXPECT_EQ(Shown(animation), "Radar" + std::to_string(animation->CurrentIndex()));
        }
    }
    EXPECT_EQ(starts[0], starts[1]) << "one seed, the same start frames";
}

} // namespace
} // namespace Game::Menus::AnimateImage_test
