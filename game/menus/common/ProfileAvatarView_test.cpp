/*
 * Checks the avatar view against a small fixed catalogue and a widget built in code. AvatarRig
 * sets up the engine, the images and the view, and its Shown folds the picture, frame and name
 * into one string, so that a case can be compared in a single line. The last test needs no view:
 * it checks the identity rule of the profile records themselves.
 */
#include "game/menus/common/ProfileAvatarView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/events/leagues/types/IProfileAvatarProvider.h"
#include "game/events/leagues/types/ProfileAvatarElement.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "kit/core/Log.h"

namespace Game::Menus::ProfileAvatarView_test {
namespace {

using Leagues::ElementAccessType;
using Leagues::ProfileAvatarElement;

// Two pictures and two frames, one of each without a sprite; an unknown id
// gives the list's first element, as the shipped catalogue does.
class Catalogue final : public Leagues::IProfileAvatarProvider {
public:
    const ProfileAvatarElement* GetPicture(const std::string& id) const override { return Find(pictures, id); }
    const ProfileAvatarElement* GetFrame(const std::string& id) const override { return Find(frames, id); }
    const std::vector<ProfileAvatarElement>& PictureElements() const override { return _pictureList; }
    const std::vector<ProfileAvatarElement>& FrameElements() const override { return _frameList; }

    ProfileAvatarElement pictures[2] = {{"pic_anchor", "Avatar_Anchor", ElementAccessType::Free},
                                        {"pic_blank", "", ElementAccessType::RV}};
    ProfileAvatarElement frames[2] = {{"frame_gold", "Frame_Gold", ElementAccessType::Content},
                                      {"frame_none", "", ElementAccessType::Free}};

private:
    // Members initialise in the order they are declared, so the arrays must stay above these
    // lists, which copy from them. The getters by id point into the arrays, not into the copies.
    std::vector<ProfileAvatarElement> _pictureList{std::begin(pictures), std::end(pictures)};
    std::vector<ProfileAvatarElement> _frameList{std::begin(frames), std::end(frames)};

    // The result is never null: an id that matches nothing falls through the loop to the first
    // element.
    static const ProfileAvatarElement* Find(const ProfileAvatarElement (&list)[2], const std::string& id) {
        for (const ProfileAvatarElement& element : list) {
            if (element.ID == id) {
                return &element;
            }
        }
        return &list[0];
    }
};

// An avatar whose images are found by their children's names, as the
// authored widget leaves them.
struct AvatarRig {
    // Must stay the first member, so that the engine exists before the initialisers below create
    // objects and is destroyed after the other members.
    engine::Engine engine;
    Catalogue catalogue;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    engine::GameObject* root = engine::UiFactory::CreateRect("Avatar", canvas->transform())->gameObject();
    engine::Image* picture = engine::UiFactory::CreateImage(ProfileAvatarView::PictureChildName, root->transform());
    engine::Image* frame = engine::UiFactory::CreateImage(ProfileAvatarView::FrameChildName, root->transform());
    engine::Text* name = engine::UiFactory::CreateText("Name", root->transform(), "");
    ProfileAvatarView* view = nullptr;

    AvatarRig() {
        // The root is off while the view is set up, so the catalogue and the label are in place
        // before it wakes. FindParts then has only the two images left to find.
        root->SetActive(false);
        view = root->AddComponent<ProfileAvatarView>();
        view->UseAvatarProvider(&catalogue);
        view->_name = name;
        root->SetActive(true);
    }
    static std::string Drawn(const engine::Image* image) {
        // A disabled image and one without a sprite both read as a dash, so a hidden picture and
        // frame give "- - Kapitan".
        return image->enabled() && image->sprite() ? image->sprite()->name() : "-";
    }
    std::string Shown() const { return Drawn(picture) + " " + Drawn(frame) + " " + name->text(); }
};

TEST(ProfileAvatarView, ShowsTheRecordsPictureFrameAndName) {
    struct Case {
        const char* pictureId;
        const char* frameId;
        const char* shown;
    };
    const Case cases[] = {
        {"pic_anchor", "frame_gold", "Avatar_Anchor Frame_Gold Kapitan"},
        {"pic_gone", "frame_gone", "Avatar_Anchor Frame_Gold Kapitan"}, // unknown ids: the first elements
        {"pic_blank", "frame_none", "- - Kapitan"},                     // no sprite: the image hides
    };
    // Each case gets a new rig, so no sprite or name is carried over from the case before. For
    // "pic_gone" the catalogue falls back to "pic_anchor", whose sprite is Avatar_Anchor;
    // "pic_blank" is found but has an empty sprite name, which hides the image.
    for (const Case& c : cases) {
        AvatarRig rig;
        const Leagues::UserProfileData profile("Kapitan", c.pictureId, c.frameId);
        rig.view->Show(&profile);
        EXPECT_EQ(rig.Shown(), c.shown) << c.pictureId << " / " << c.frameId;
    }
}

TEST(ProfileAvatarView, AMissingRecordIsLoggedAndHidesTheImages) {
    AvatarRig rig;
    const Leagues::UserProfileData profile("Kapitan", "pic_anchor", "frame_gold");
    // The first Show gives the view something to lose: without it the images would have no sprite
    // to hide and the label would still be empty, so the checks below would prove less.
    rig.view->Show(&profile);
    kit::LogCapture log;
    rig.view->Show(nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Profile Avatar data is Missing!"));
    EXPECT_EQ(rig.Shown(), "- - Kapitan") << "the name is left as it was";
    // Hiding disabled the image, so this checks that ShowOn enables it again and doesn't merely
    // set the sprite.
    rig.view->ShowPicture(&rig.catalogue.pictures[0]);
    EXPECT_EQ(AvatarRig::Drawn(rig.picture), "Avatar_Anchor") << "an element brings the image back";
}

// Views compare records by identity: the local player's record is changed in
// place, so an equal-looking opponent must not pass for it.
TEST(ProfileAvatarView, RecordsAreTheSameOnlyWhenTheyAreOneObject) {
    // All three fields match, so a comparison by value would take the two records for the same
    // one.
    const Leagues::UserProfileData mine("Kapitan", "pic_anchor", "frame_gold");
    const Leagues::UserProfileData twin("Kapitan", "pic_anchor", "frame_gold");
    EXPECT_TRUE(Leagues::UserProfileData::IsSame(&mine, &mine));
    EXPECT_FALSE(Leagues::UserProfileData::IsSame(&mine, &twin));
}

} // namespace
} // namespace Game::Menus::ProfileAvatarView_test
