/*
 * Checks how a profile record appears on an avatar widget and how one grid cell presents a picture
 * or frame element. AvatarRig and CellRig each assemble their object under a UiRig while it is
 * inactive, fill in its parts and only then switch it on. The avatar tests pass a record through
 * Show and read the sprites, text and active flags back, while the cell tests do the same with an
 * element and its availability. A fresh rig is built for each table row, so no state carries over
 * between cases.
 */
#include "game/meta/progression/ProfileAvatarView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "game/events/leagues/types/ProfileAvatarProvider.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "game/meta/progression/ProfileAvatarElementSelector.h"
#include "kit/core/Log.h"

namespace Game::Meta::ProfileAvatarView_test {
namespace {

using Leagues::ElementAccessType;
using Leagues::ProfileAvatarElement;

// The order of the pictures matters: p-first leads the list because an id that is not found
// resolves to the first element. The only frame, f-gold, is therefore the answer to every frame
// id.
std::shared_ptr<Leagues::ProfileAvatarProvider> Catalogue() {
    auto catalogue = std::make_shared<Leagues::ProfileAvatarProvider>();
    catalogue->Pictures.Elements = {{"p-first", "PictureFirst", ElementAccessType::Free},
                                    {"p-anchor", "PictureAnchor", ElementAccessType::Content},
                                    {"p-none", "", ElementAccessType::Free}};
    catalogue->Frames.Elements = {{"f-gold", "FrameGold", ElementAccessType::Free}};
    return catalogue;
}

// Gives an empty string both for a null image and for an image without a sprite, so a test can
// compare names without checking either.
std::string SpriteOf(engine::Image* image) {
    return image && image->sprite() ? image->sprite()->name() : "";
}

// A widget built the way templates are: the two images found by their names.
struct AvatarRig {
    engine::testing::UiRig ui;
    ProfileAvatarView* view = nullptr;

    AvatarRig() {
        engine::RectTransform* root = engine::UiFactory::CreateRect("Avatar", ui.root());
        // Switched off while the widget is put together, so that its activation at the end finds
        // the child images, the text and the catalogue already in place.
        root->gameObject()->SetActive(false);
        engine::UiFactory::CreateImage(ProfileAvatarView::PictureChildName, root);
        engine::UiFactory::CreateImage(ProfileAvatarView::FrameChildName, root);
        view = root->gameObject()->AddComponent<ProfileAvatarView>();
        view->nameText = engine::UiFactory::CreateText("Name", root, "");
        view->catalogue = Catalogue();
        root->gameObject()->SetActive(true);
    }
};

TEST(ProfileAvatar, ARecordShowsItsPictureFrameAndNameAndAnUnknownIdTheFirstElement) {
    struct Case {
        const char* picture;
        const char* frame;
        std::string pictureSprite;
        bool pictureShown;
    };
    const Case cases[] = {
        {"p-anchor", "f-gold", "PictureAnchor", true},
        {"p-missing", "f-missing", "PictureFirst", true},
        {"p-none", "f-gold", "", false}, // an element without a sprite hides its image
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        AvatarRig rig;
        ASSERT_NE(rig.view->pictureImage.Get(), nullptr) << "found by its child's name";
        Leagues::UserProfileData record("Captain", c.picture, c.frame);
        rig.view->Show(&record);
        EXPECT_EQ(SpriteOf(rig.view->pictureImage.Get()), c.pictureSprite);
        EXPECT_EQ(rig.view->pictureImage.Get()->gameObject()->activeSelf(), c.pictureShown);
        EXPECT_EQ(SpriteOf(rig.view->frameImage.Get()), "FrameGold");
        EXPECT_EQ(rig.view->nameText.Get()->text(), "Captain");
    }
}

TEST(ProfileAvatar, AMissingRecordIsLoggedAndHidesBothImages) {
    AvatarRig rig;
    Leagues::UserProfileData record("Captain", "p-first", "f-gold");
    // A valid record is shown first so that both images are on; otherwise their being off after
    // the null record would prove nothing.
    rig.view->Show(&record);
    kit::LogCapture log;
    rig.view->Show(nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Profile Avatar data is Missing!"));
    EXPECT_FALSE(rig.view->pictureImage.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(rig.view->frameImage.Get()->gameObject()->activeSelf());
}

TEST(ProfileAvatar, RecordsAreTheSameOnlyWhenTheyAreOneObject) {
    Leagues::UserProfileData mine("Captain", "p-first", "f-gold");
    // Equal in name, picture and frame, so only the address tells it from the first record.
    Leagues::UserProfileData twin("Captain", "p-first", "f-gold");
    EXPECT_TRUE(Leagues::UserProfileData::IsSame(&mine, &mine));
    EXPECT_FALSE(Leagues::UserProfileData::IsSame(&mine, &twin));
}

// One cell with all its parts.
struct CellRig {
    engine::testing::UiRig ui;
    ProfileAvatarElementSelector* cell = nullptr;

    CellRig() {
        engine::Button* root = engine::UiFactory::CreateButton("Cell", ui.root());
        root->gameObject()->SetActive(false);
        cell = root->gameObject()->AddComponent<ProfileAvatarElementSelector>();
        cell->button = root;
        cell->displayImage = engine::UiFactory::CreateImage("Display", root->transform());
        cell->rvIndicator = engine::UiFactory::CreateRect("Video", root->transform())->gameObject();
        cell->usingMarker = engine::UiFactory::CreateRect("Using", root->transform())->gameObject();
        cell->previewMarker = engine::UiFactory::CreateRect("Preview", root->transform())->gameObject();
        // Carries a name of its own so that SpriteOf can tell it from an element's picture.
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
    // Availability alone sets the alpha, 1 or 0.5. The video mark needs an RV element that is
    // still locked, and a cell drops out of the list only when its element is Hidden and
    // unavailable.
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
        CellRig rig;
        rig.cell->Show({"p-x", "PictureX", c.access}, c.available);
        EXPECT_EQ(rig.cell->gameObject()->activeSelf(), c.listed);
        EXPECT_FLOAT_EQ(rig.cell->displayImage.Get()->color().a, c.alpha);
        EXPECT_EQ(rig.cell->rvIndicator.Get()->activeSelf(), c.videoMark);
        // The picture is set even for the unlisted Hidden row, where the cell itself is off.
        EXPECT_EQ(SpriteOf(rig.cell->displayImage.Get()), "PictureX");
    }
}

TEST(ProfileAvatarCell, APressSelectsItsElementAndAnElementWithoutSpriteShowsTheCells) {
    CellRig rig;
    std::string picked;
    rig.cell->OnSelect() += [&picked](const ProfileAvatarElement& element) { picked = element.ID; };
    // The empty sprite name makes the cell show its emptySprite, whereas the avatar view switches
    // its image off for such an element.
    rig.cell->Show({"p-none", "", ElementAccessType::Free}, true);
    EXPECT_EQ(SpriteOf(rig.cell->displayImage.Get()), "EmptyCell");
    rig.cell->button.Get()->onClick.Invoke();
    EXPECT_EQ(picked, "p-none");
    rig.cell->SetUsing(true);
    rig.cell->SetPreview(false);
    EXPECT_TRUE(rig.cell->usingMarker.Get()->activeSelf());
    EXPECT_FALSE(rig.cell->previewMarker.Get()->activeSelf());
    // Switches the cell's object off and leaves it alive, which lets a screen reuse the cell
    // later.
    rig.cell->Hide();
    EXPECT_FALSE(rig.cell->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::Meta::ProfileAvatarView_test
