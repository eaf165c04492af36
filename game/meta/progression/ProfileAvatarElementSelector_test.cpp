/*
 * Tests the avatar cell on a small button hierarchy built in code. CellRig assembles and activates
 * one cell. One test walks access kinds and availability through Show and reads back visibility,
 * alpha, video mark and sprite; the other presses the button and checks the selection, the
 * fallback sprite and the markers.
 */
#include "game/meta/progression/ProfileAvatarElementSelector.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"

namespace Game::Meta::ProfileAvatarElementSelector_test {
namespace {

using Leagues::ElementAccessType;
using Leagues::ProfileAvatarElement;

// Gives an empty string for a missing image as well as for one without a sprite, so a test fails
// on the comparison instead of dereferencing null.
std::string SpriteOf(engine::Image* image) {
    return image && image->sprite() ? image->sprite()->name() : "";
}

// One cell with all its parts.
struct CellRig {
    engine::testing::UiRig ui;
    ProfileAvatarElementSelector* cell = nullptr;

    CellRig() {
        engine::Button* root = engine::UiFactory::CreateButton("Cell", ui.root());
        // The root stays inactive while the component is added and its references are filled,
        // because Awake subscribes to the button and must find it set. The activation at the end
        // lets Awake run.
        root->gameObject()->SetActive(false);
        cell = root->gameObject()->AddComponent<ProfileAvatarElementSelector>();
        cell->button = root;
        cell->displayImage = engine::UiFactory::CreateImage("Display", root->transform());
        cell->rvIndicator = engine::UiFactory::CreateRect("Video", root->transform())->gameObject();
        cell->usingMarker = engine::UiFactory::CreateRect("Using", root->transform())->gameObject();
        cell->previewMarker = engine::UiFactory::CreateRect("Preview", root->transform())->gameObject();
        cell->emptySprite = engine::Object::Create<engine::Sprite>("EmptyCell");
        root->gameObject()->SetActive(true);
    }
};

TEST(ProfileAvatarCell, AnElementShowsByItsAccessAndAvailability) {
    struct Case {
        ElementAccessType access;
        bool available;
        bool listed;
        float alpha;
        bool videoMark;
    };
    // Availability alone decides the alpha. The access kind matters only for locked elements: RV
    // gains the video mark and Hidden drops out of the list, though its image is still updated.
    const Case cases[] = {
        {ElementAccessType::Free, true, true, 1.0f, false},
        {ElementAccessType::Content, false, true, 0.5f, false},
        {ElementAccessType::RV, false, true, 0.5f, true},
        {ElementAccessType::RV, true, true, 1.0f, false},
        {ElementAccessType::Hidden, false, false, 0.5f, false},
        {ElementAccessType::Hidden, true, true, 1.0f, false}, // unlocked elsewhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.access) + (c.available ? 1 : 0));
        // A fresh rig for each row keeps the sprite and active flags of one case from reaching the
        // next.
        CellRig rig;
        rig.cell->Show({"p-x", "PictureX", c.access}, c.available);
        EXPECT_EQ(rig.cell->gameObject()->activeSelf(), c.listed);
        EXPECT_FLOAT_EQ(rig.cell->displayImage.Get()->color().a, c.alpha);
        EXPECT_EQ(rig.cell->rvIndicator.Get()->activeSelf(), c.videoMark);
        EXPECT_EQ(SpriteOf(rig.cell->displayImage.Get()), "PictureX");
    }
}

TEST(ProfileAvatarCell, APressSelectsItsElementAndAnElementWithoutSpriteShowsTheCells) {
    CellRig rig;
    std::string picked;
    rig.cell->OnSelect() += [&picked](const ProfileAvatarElement& element) { picked = element.ID; };
    // An empty sprite reference falls back to emptySprite, yet the press below still reports the
    // element's own ID.
    rig.cell->Show({"p-none", "", ElementAccessType::Free}, true);
    EXPECT_EQ(SpriteOf(rig.cell->displayImage.Get()), "EmptyCell");
    // Raises the click event directly, without pointer input; the handlers run inside the call, so
    // picked can be read straight after.
    rig.cell->button.Get()->onClick.Invoke();
    EXPECT_EQ(picked, "p-none");
    rig.cell->SetUsing(true);
    rig.cell->SetPreview(false);
    EXPECT_TRUE(rig.cell->usingMarker.Get()->activeSelf());
    EXPECT_FALSE(rig.cell->previewMarker.Get()->activeSelf());
    rig.cell->Hide();
    EXPECT_FALSE(rig.cell->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::Meta::ProfileAvatarElementSelector_test
