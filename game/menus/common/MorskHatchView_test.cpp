/*
 * Drives a MorskHatchView through closed, open and closed again, and looks at the clips, the
 * bubbles and the flag after each request. HatchRig builds the vehicle with clips of a known
 * length, and its Seconds method ticks the engine so that a clip can run out between requests.
 */
#include "game/menus/common/MorskHatchView.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Game::Menus::MorskHatchView_test {
namespace {

// The menu vehicle's hatch: its two one-second clips and the bubbles.
struct HatchRig {
    engine::Engine engine;
    engine::GameObject* vehicle = engine::GameObject::Create("MenuVehicle");
    engine::Animation* clips = nullptr;
    engine::ParticleSystem* bubbles = nullptr;
    MorskHatchView* hatch = nullptr;

    HatchRig() {
        clips = vehicle->AddComponent<engine::Animation>();
        // Only the hatch may start a clip, otherwise a playing clip would say nothing about what
        // the view did.
        clips->playAutomatically = false;
        clips->AddClip(engine::AnimationClip::Create(MorskHatchView::OpenClip, 1.0f), MorskHatchView::OpenClip);
        clips->AddClip(engine::AnimationClip::Create(MorskHatchView::CloseClip, 1.0f), MorskHatchView::CloseClip);
        bubbles = engine::GameObject::Create("Bubbles", vehicle->transform())->AddComponent<engine::ParticleSystem>();
        hatch = vehicle->AddComponent<MorskHatchView>();
        hatch->_hatchAnimation = clips;
        hatch->_bubbles = bubbles;
        Seconds(0.1f);
    }
    void Seconds(float seconds) {
        // Counts in ticks of 0.05 with half a tick of slack, so rounding in t cannot add or drop
        // one: 0.1 seconds gives two ticks.
        for (float t = 0.0f; t + 0.025f < seconds; t += 0.05f) {
            engine.Tick(0.05f);
        }
    }
};

TEST(MorskHatchView, OpensAndClosesOnlyWhenItsStateChanges) {
    HatchRig rig;
    EXPECT_FALSE(rig.hatch->IsHatchOpen()) << "it starts closed";
    rig.hatch->SetHatchState(false);
    EXPECT_FALSE(rig.clips->isPlaying()) << "closing a closed hatch plays nothing";

    rig.hatch->SetHatchState(true);
    EXPECT_TRUE(rig.clips->IsPlaying(MorskHatchView::OpenClip));
    EXPECT_TRUE(rig.bubbles->isPlaying());
    rig.Seconds(0.5f);
    rig.hatch->SetHatchState(true);
    // 0.5 + 0.6 = 1.1 seconds since the first open, just past the one-second clip. Had the second
    // request restarted it, the clip would run until 1.5 and still be playing here.
    rig.Seconds(0.6f);
    EXPECT_FALSE(rig.clips->isPlaying()) << "a second open does not play the clip again";

    rig.hatch->SetHatchState(false);
    EXPECT_TRUE(rig.clips->IsPlaying(MorskHatchView::CloseClip));
    EXPECT_FALSE(rig.hatch->IsHatchOpen());
    // Lets the closing clip run out, so that a clip playing after the next call could only come
    // from that call.
    rig.Seconds(1.1f);
    rig.hatch->CloseHatch();
    EXPECT_FALSE(rig.clips->isPlaying());
}

} // namespace
} // namespace Game::Menus::MorskHatchView_test
