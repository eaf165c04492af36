/*
 * Tests the health bands directly through SetUpCracks and then the signal path through a running
 * HUD rig. The fixture starts the rig before it creates the view, because the view takes its
 * services from the mission in Awake.
 */
#include "game/battle/hud/periscope/PeriscopeCracksView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/battle/hud/testing/HudRig.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Core::UI::PeriscopeCracksView_test {
namespace {

// The one channel set, or "" for none.
std::string Channel(const engine::Material& material) {
    // Names are joined, so two channels set at once give something like "_R_G", which matches no
    // expected value. A value other than 0 or 1 fails here as well.
    std::string set;
    for (const char* channel : {"_R", "_G", "_B", "_A"}) {
        if (material.GetFloat(channel) == 1.0f) {
            set += channel;
        } else {
            EXPECT_EQ(material.GetFloat(channel), 0.0f) << channel;
        }
    }
    return set;
}

class Cracks : public ::testing::Test {
protected:
    void SetUp() override {
        hud.Start();
        cracks = PeriscopeCracksView::Create(hud.canvas->transform());
    }
    bool ImageShown() const { return cracks->_crackImage->enabled(); }

    Testing::HudRig hud{550};
    PeriscopeCracksView* cracks = nullptr;
};

TEST_F(Cracks, OneChannelByTheShareOfHealthAndNoneFrom85Percent) {
    EXPECT_FALSE(ImageShown()) << "switched off whenever the view is enabled";
    struct Case {
        int health;
        const char* channel;
    };
    // The values stand on both sides of each limit: 850 and 849, 600 and 599, 400 and 399, 200 and
    // 199's band by way of 190.
    for (const Case c :
         {Case{1000, ""}, Case{850, ""}, Case{849, "_R"}, Case{840, "_R"}, Case{600, "_R"}, Case{599, "_G"},
          Case{400, "_G"}, Case{399, "_B"}, Case{200, "_B"}, Case{190, "_A"}, Case{0, "_A"}}) {
        cracks->SetUpCracks(c.health, 1000);
        EXPECT_EQ(Channel(*cracks->_crackMaterial), c.channel) << c.health;
        if (*c.channel) {
            EXPECT_TRUE(ImageShown()) << c.health;
        }
    }
    // The cases above left the image on. Off and on again runs OnEnable, which hides it, so the
    // next check shows that 900 of 1000 doesn't bring it back.
    cracks->gameObject()->SetActive(false);
    cracks->gameObject()->SetActive(true);
    cracks->SetUpCracks(900, 1000);
    EXPECT_FALSE(ImageShown()) << "a whole glass leaves the image as it is";
    cracks->SetUpCracks(10, 0);
    EXPECT_EQ(Channel(*cracks->_crackMaterial), "") << "no base, no share to crack by";
}

TEST_F(Cracks, TheLevelStartsWithTheMissionsHealthAndTurnsTheGlassBySeed) {
    constexpr int Seed = 77;
    // Two generators with the same seed give the same first number. This holds only while nothing
    // else draws from the shared one before the glass turns.
    kit::EngineRandom::Shared().InitState(Seed);
    const float angle = kit::EngineRandom(Seed).Range(0.0f, 360.0f);
    hud.Play();
    EXPECT_EQ(Channel(*cracks->_crackMaterial), "_G") << "550 of 1000";
    EXPECT_NEAR(cracks->transform()->eulerAngles().z, angle, 1e-3f);
    hud.SetHealth(150);
    EXPECT_EQ(Channel(*cracks->_crackMaterial), "_A");
    hud.SetHealth(900);
    EXPECT_EQ(Channel(*cracks->_crackMaterial), "");
}

} // namespace
} // namespace Game::Core::UI::PeriscopeCracksView_test
