/*
 * Checks a progress bar's anchors and sample points in all four directions, and the mapping of a
 * ratio onto part of an image's fill. BarRig builds a track of known size and wakes the bar only
 * once it is configured, because Awake records the filler's range and the end points. Each
 * direction gets a new rig for the same reason. The expected numbers follow from the track's 400
 * by 100 size at (100, 200).
 */
#include "game/core/util/ui/ProgressBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "game/core/util/ui/IrregularFillHandler.h"

namespace Game::Core::ProgressBar_test {
namespace {

using Direction = ProgressBar::Direction;
using engine::Vector2;
using engine::Vector3;
using engine::testing::UiRig;

// A 400 by 100 bar at (100, 200) on the screen, its filler over the whole
// bar, made with the fill and direction given.
struct BarRig {
    UiRig ui;
    ProgressBar* bar = nullptr;
    engine::RectTransform* filler = nullptr;

    BarRig(Direction direction, Vector2 anchorMin = Vector2(0.0f), Vector2 anchorMax = Vector2(1.0f)) {
        // The canvas takes the screen's size on its first frame.
        ui.Frame();
        engine::RectTransform* track = UiRig::Place(engine::UiFactory::CreateRect("Track", ui.root()),
                                                    engine::Rect(100.0f, 200.0f, 400.0f, 100.0f));
        filler = engine::UiFactory::CreateRect("Filler", track);
        filler->SetAnchors(anchorMin, anchorMax);
        filler->SetSizeDelta(Vector2(0.0f));
        // Awake reads the filler and the direction, so both are assigned while the track is
        // inactive; on an active object it would run inside AddComponent with no filler.
        track->gameObject()->SetActive(false);
        bar = track->gameObject()->AddComponent<ProgressBar>();
        bar->filler = filler;
        bar->direction = direction;
        track->gameObject()->SetActive(true);
    }
};

TEST(ProgressBar, TheFillerGrowsFromItsDirectionsStart) {
    struct Case {
        Direction direction;
        Vector2 min, max;
    };
    // At a quarter full.
    const std::vector<Case> cases = {
        {Direction::LeftToRight, {0.0f, 0.0f}, {0.25f, 1.0f}},
        {Direction::RightToLeft, {0.75f, 0.0f}, {1.0f, 1.0f}},
        {Direction::BottomToTop, {0.0f, 0.0f}, {1.0f, 0.25f}},
        {Direction::TopToBottom, {0.0f, 0.75f}, {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        BarRig rig(c.direction);
        const int d = static_cast<int>(c.direction);
        const bool horizontal = c.direction == Direction::LeftToRight || c.direction == Direction::RightToLeft;
        const engine::Rect empty = rig.bar->FillerRect();
        // The filler was created over the whole track; waking the bar with its initial fill of 0
        // has collapsed it along the fill axis.
        EXPECT_FLOAT_EQ(horizontal ? empty.width : empty.height, 0.0f) << d << ": empty when made";
        rig.bar->SetFillAmount(0.25f);
        EXPECT_EQ(rig.filler->anchorMin(), c.min) << d;
        EXPECT_EQ(rig.filler->anchorMax(), c.max) << d;
        EXPECT_EQ(rig.filler->sizeDelta(), Vector2(0.0f));
        const engine::Rect quarter = rig.bar->FillerRect();
        // A quarter of the track is 400 * 0.25 = 100 wide or 100 * 0.25 = 25 high.
        EXPECT_FLOAT_EQ(horizontal ? quarter.width : quarter.height, horizontal ? 100.0f : 25.0f) << d;
    }
}

TEST(ProgressBar, TheFillIsClampedAndAPartialRangeStaysWithinItsAnchors) {
    // The range is 0.8 wide and starts at 0.1, so half full puts the right anchor at 0.1 + 0.8 *
    // 0.5 = 0.5, and clamped values stop at 0.1 and 0.9.
    BarRig rig(Direction::LeftToRight, Vector2(0.1f, 0.2f), Vector2(0.9f, 0.8f));
    const struct {
        float set, stored, maxX;
    } cases[] = {{1.7f, 1.0f, 0.9f}, {-0.2f, 0.0f, 0.1f}, {0.5f, 0.5f, 0.5f}};
    for (const auto& c : cases) {
        rig.bar->SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(rig.bar->FillAmount(), c.stored) << c.set;
        EXPECT_FLOAT_EQ(rig.filler->anchorMax().x, c.maxX) << c.set;
        EXPECT_FLOAT_EQ(rig.filler->anchorMax().y, 0.8f);
        // Filling left to right moves only the maximum x; the other three anchor values keep what
        // they had at Awake.
        EXPECT_EQ(rig.filler->anchorMin(), Vector2(0.1f, 0.2f));
    }
}

TEST(ProgressBar, SampleWalksFromTheEmptyEndToTheFullEndThroughTheMiddle) {
    struct Case {
        Direction direction;
        Vector3 empty, full;
    };
    // The track spans x 100..500 and y 200..300; the fill range is the
    // filler's anchors, 0.1..0.9 of it either way.
    const std::vector<Case> cases = {
        {Direction::LeftToRight, {140.0f, 250.0f, 0.0f}, {460.0f, 250.0f, 0.0f}},
        {Direction::RightToLeft, {460.0f, 250.0f, 0.0f}, {140.0f, 250.0f, 0.0f}},
        {Direction::BottomToTop, {300.0f, 210.0f, 0.0f}, {300.0f, 290.0f, 0.0f}},
        {Direction::TopToBottom, {300.0f, 290.0f, 0.0f}, {300.0f, 210.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // The empty end lies a tenth into the track: 100 + 400 * 0.1 = 140 across, or 200 + 100 *
        // 0.1 = 210 up.
        BarRig rig(c.direction, Vector2(0.1f), Vector2(0.9f));
        const int d = static_cast<int>(c.direction);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(rig.bar->Sample(0.0f)[axis], c.empty[axis], 1e-3f) << d;
            EXPECT_NEAR(rig.bar->Sample(1.0f)[axis], c.full[axis], 1e-3f) << d;
            // A ratio of 1.5 goes half the range past the full end: left to right gives 460 + 320
            // * 0.5 = 620, beyond the track's edge at 500.
            EXPECT_NEAR(rig.bar->Sample(1.5f)[axis], c.full[axis] + (c.full[axis] - c.empty[axis]) * 0.5f, 1e-3f)
                << "not clamped";
        }
        rig.bar->SetFillAmount(0.5f);
        // Sample without an argument uses the stored fill. Half-way is x = 300 in all four cases,
        // since the vertical bars stay on the centre line.
        EXPECT_NEAR(rig.bar->Sample().x, (c.empty.x + c.full.x) / 2.0f, 1e-3f) << d;
    }
}

TEST(IrregularFillHandler, ARatioFillsOnlyTheVisibleSpanOfTheImage) {
    UiRig ui;
    engine::Image* ring = engine::UiFactory::CreateImage("CooldownRing", ui.root());
    ring->SetType(engine::Image::Type::Filled);
    // No image is assigned, so the handler has to find the ring on its own object in Awake.
    auto* handler = ring->gameObject()->AddComponent<IrregularFillHandler>();
    handler->fillInterval = Vector2(0.1f, 0.9f);
    EXPECT_FLOAT_EQ(handler->LengthInPercentage(), 0.8f);
    const struct {
        float ratio, stored, fill;
    } cases[] = {{0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.1f}, {1.0f, 1.0f, 0.9f}, {1.4f, 1.0f, 0.9f}, {-1.0f, 0.0f, 0.1f}};
    // The stored ratio and the image's fill differ at the ends: ratio 0 still fills 0.1, and 1.4
    // is stored as 1 and fills 0.9.
    for (const auto& c : cases) {
        handler->SetFillRatio(c.ratio);
        EXPECT_FLOAT_EQ(handler->FillRatio(), c.stored) << c.ratio;
        EXPECT_FLOAT_EQ(ring->fillAmount(), c.fill) << c.ratio << ": the image on its own object";
    }
}

} // namespace
} // namespace Game::Core::ProgressBar_test
