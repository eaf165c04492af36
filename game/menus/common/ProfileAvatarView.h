#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/events/leagues/types/LeaguesFwd.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Game::Menus {

// A participant's face wherever players are listed: the avatar picture in its
// frame, and the display name where the widget has a label for it.
class ProfileAvatarView : public engine::MonoBehaviour {
public:
    static constexpr const char* PictureChildName = "Image (Picture)";
    static constexpr const char* FrameChildName = "Image (Frame)";

    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::Image> _frame;
    engine::Ref<engine::Text> _name;
    // The record's picture, frame and name; without a record, an error and
    // no images.
    void Show(const Leagues::UserProfileData* data);
    // The element's sprite; the image shows only while it has one.
    void ShowPicture(const Leagues::ProfileAvatarElement* element);
    void ShowFrame(const Leagues::ProfileAvatarElement* element);
    // The catalogue of pictures and frames; without one given, the project's
    // (the shipped catalogue).
    void UseAvatarProvider(Leagues::IProfileAvatarProvider* provider) { _state->provider = provider; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowOn(engine::Image* image, engine::Ref<engine::Sprite>& kept, const Leagues::ProfileAvatarElement* element);
    // What is not set: the images by their children's names, the project's
    // catalogue. At Awake, and again at a Show of a view that has not woken.
    void FindParts();

    struct State {
        Leagues::IProfileAvatarProvider* provider = nullptr;
    };
    engine::Transient<State> _state;
    engine::Ref<engine::Sprite> _pictureSprite;
    engine::Ref<engine::Sprite> _frameSprite;
};

} // namespace Game::Menus
