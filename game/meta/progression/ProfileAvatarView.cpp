/*
 * Puts a participant's picture, frame and name on screen. Awake fills in image references and a
 * catalogue that were left empty. Show looks up both elements in the catalogue and passes them on
 * to ShowOn, which ShowPicture and ShowFrame also reach for a single element. Sprites are created
 * once per reference name and shared by both images through _sprites.
 */
#include "game/meta/progression/ProfileAvatarView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/leagues/types/ProfileAvatarElement.h"
#include "game/events/leagues/types/ProfileAvatarProvider.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "kit/core/Log.h"

namespace Game::Meta {
namespace {

engine::Image* ChildImage(engine::Transform* root, const char* name) {
    // A null root, a missing child or a child without an Image all give null, which the callers
    // accept as having no such image.
    engine::Transform* child = root ? root->Find(name) : nullptr;
    return child ? child->gameObject()->GetComponent<engine::Image>() : nullptr;
}

} // namespace

void ProfileAvatarView::Awake() {
    if (!pictureImage) {
        pictureImage = ChildImage(transform(), PictureChildName);
    }
    if (!frameImage) {
        frameImage = ChildImage(transform(), FrameChildName);
    }
    // A catalogue assigned before Awake is kept, so a view can be given its own.
    if (!catalogue) {
        catalogue = Leagues::ProfileAvatarProvider::Load();
    }
}

void ProfileAvatarView::Show(const Leagues::UserProfileData* data) {
    if (!data) {
        kit::Log::Error(MissingDataMessage);
        for (engine::Image* image : {pictureImage.Get(), frameImage.Get()}) {
            if (image) {
                image->gameObject()->SetActive(false);
            }
        }
        return;
    }
    // Without a catalogue both elements are null, which hides the images while the name is still
    // set.
    ShowPicture(catalogue ? catalogue->Pictures.GetElement(data->PictureId()) : nullptr);
    ShowFrame(catalogue ? catalogue->Frames.GetElement(data->FrameId()) : nullptr);
    if (engine::Text* text = nameText.Get()) {
        text->SetText(data->DisplayName());
    }
}

void ProfileAvatarView::ShowPicture(const Leagues::ProfileAvatarElement* element) {
    ShowOn(pictureImage.Get(), element);
}

void ProfileAvatarView::ShowFrame(const Leagues::ProfileAvatarElement* element) { ShowOn(frameImage.Get(), element); }

void ProfileAvatarView::ShowOn(engine::Image* image, const Leagues::ProfileAvatarElement* element) {
    if (!image) {
        return;
    }
    engine::Sprite* sprite = nullptr;
    if (element && !element->SpriteReference.empty()) {
        // Indexing adds an empty entry for a new name. Since kept refers to the entry inside the
        // map, filling it below stores the sprite for later calls.
        engine::Ref<engine::Sprite>& kept = (*_sprites)[element->SpriteReference];
        if (!kept) {
            kept = engine::Object::Create<engine::Sprite>(element->SpriteReference);
        }
        sprite = kept.Get();
    }
    image->SetSprite(sprite);
    // No sprite hides the whole object instead of leaving a blank image, and the next element that
    // has one switches it back on.
    image->gameObject()->SetActive(sprite != nullptr);
}

} // namespace Game::Meta
