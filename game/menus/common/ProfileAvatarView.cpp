/*
 * Puts a participant's picture, frame and name on the widget's images and label. Show turns the
 * record's ids into catalogue elements, and both images then go through ShowOn, which makes a
 * sprite from the element's sprite name or hides the image. The view owns the sprites it makes: it
 * keeps one per image, replaces it when the name changes and destroys both in OnDestroy.
 */
#include "game/menus/common/ProfileAvatarView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/events/leagues/types/IProfileAvatarProvider.h"
#include "game/events/leagues/types/ProfileAvatarElement.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "kit/core/Log.h"

namespace Game::Menus {

namespace {

engine::Image* ChildImage(engine::Transform* root, const char* name) {
    engine::Transform* child = root->Find(name);
    return child ? child->GetComponent<engine::Image>() : nullptr;
}

} // namespace

void ProfileAvatarView::Awake() { FindParts(); }

void ProfileAvatarView::FindParts() {
    // Each lookup runs only while its field is empty, so an image or provider set beforehand wins,
    // and one that wasn't found is tried again at the next Show.
    if (!_picture) {
        _picture = ChildImage(transform(), PictureChildName);
    }
    if (!_frame) {
        _frame = ChildImage(transform(), FrameChildName);
    }
    if (!_state->provider) {
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, _state->provider);
    }
}

void ProfileAvatarView::Show(const Leagues::UserProfileData* data) {
    FindParts();
    if (!data) {
        kit::Log::Error("Profile Avatar data is Missing!");
        ShowPicture(nullptr);
        ShowFrame(nullptr);
        return;
    }
    const Leagues::IProfileAvatarProvider* provider = _state->provider;
    // Without a provider both images hide, but the name below is still shown.
    ShowPicture(provider ? provider->GetPicture(data->PictureId()) : nullptr);
    ShowFrame(provider ? provider->GetFrame(data->FrameId()) : nullptr);
    if (engine::Text* name = _name.Get()) {
        name->SetText(data->DisplayName());
    }
}

void ProfileAvatarView::ShowPicture(const Leagues::ProfileAvatarElement* element) {
    ShowOn(_picture.Get(), _pictureSprite, element);
}

void ProfileAvatarView::ShowFrame(const Leagues::ProfileAvatarElement* element) {
    ShowOn(_frame.Get(), _frameSprite, element);
}

void ProfileAvatarView::ShowOn(engine::Image* image, engine::Ref<engine::Sprite>& kept,
                               const Leagues::ProfileAvatarElement* element) {
    if (!image) {
        return;
    }
    const std::string name = element ? element->SpriteReference : std::string();
    if (name.empty()) {
        image->SetSprite(nullptr);
        image->SetEnabled(false);
        return;
    }
    // A sprite of the same name is reused. It is also kept while the image is hidden, so showing
    // one avatar, then a blank, then the first again creates its sprite once.
    if (!kept || kept->name() != name) {
        if (kept) {
            engine::Object::Destroy(kept.Get());
        }
        kept = engine::Object::Create<engine::Sprite>(name);
    }
    image->SetSprite(kept.Get());
    image->SetEnabled(true);
}

void ProfileAvatarView::OnDestroy() {
    for (engine::Ref<engine::Sprite>* kept : {&_pictureSprite, &_frameSprite}) {
        if (*kept) {
            engine::Object::Destroy(kept->Get());
        }
    }
}

} // namespace Game::Menus
