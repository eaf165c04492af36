/*
 * Runs the slide show on a test rig through four full cycles over three pictures, then destroys it
 * and keeps time running.
 */
#include "game/meta/shop/views/FreeAmmoBoxSlideShow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/meta/shop/testing/RewardRig.h"

namespace Game::Meta::Shop::FreeAmmoBoxSlideShow_test {
namespace {

TEST(FreeAmmoBoxSlideShow, EveryIntervalItShowsTheNextPictureRoundAndRoundUntilDestroyed) {
    testing::RewardRig rig;
    ASSERT_TRUE(rig.started);
    engine::GameObject* object = engine::GameObject::Create("FreeBox");
    auto* image = object->AddComponent<engine::Image>();
    auto* show = object->AddComponent<FreeAmmoBoxSlideShow>();
    show->sprites = {"box_a", "box_b", "box_c"};
    show->slideShowInterval = 1.0f;
    auto shown = [image] { return image->sprite() ? image->sprite()->name() : std::string("none"); };
    // Far short of the first change, so the image is still without a sprite.
    rig.Step(2);
    EXPECT_EQ(shown(), "none");
    // A cycle is the interval and the 0.35 s punch; the picture changes at
    // its end.
    std::vector<std::string> seen;
    for (int cycle = 0; cycle < 4; ++cycle) {
        // Slightly more than one cycle of 1.35 seconds, so each round sees exactly one change.
        rig.Step(82);
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"box_a", "box_b", "box_c", "box_a"}));
    // Four changes move the index 0, 1, 2, 0, 1, and it points at the picture that comes next.
    EXPECT_EQ(show->CurrentIndex(), 1u);
    engine::Object::Destroy(object);
    // Time for a sequence that survived the destruction to fire its callback on the dead
    // component.
    rig.Step(200);
}

} // namespace
} // namespace Game::Meta::Shop::FreeAmmoBoxSlideShow_test
