#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Text;
} // namespace engine
namespace Game::Leagues {
class ProfileAvatarProvider;
class UserProfileData;
struct ProfileAvatarElement;
} // namespace Game::Leagues

namespace Game::Meta {

// A participant's face wherever players are listed: the avatar picture, its
// frame and, when the template has one, the display name.
class ProfileAvatarView : public engine::MonoBehaviour {
public:
    static constexpr const char* PictureChildName = "Image (Picture)";
    static constexpr const char* FrameChildName = "Image (Frame)";
    static constexpr const char* MissingDataMessage = "Profile Avatar data is Missing!";

    engine::Ref<engine::Image> pictureImage;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Text> nameText;
    std::shared_ptr<Leagues::ProfileAvatarProvider> catalogue;

    // A record's picture and frame from the catalogue (an unknown id shows
    // the catalogue's first element); no record: logged, both images hidden.
    void Show(const Leagues::UserProfileData* data);
    void ShowPicture(const Leagues::ProfileAvatarElement* element);
    void ShowFrame(const Leagues::ProfileAvatarElement* element);

protected:
    void Awake() override;

private:
    void ShowOn(engine::Image* image, const Leagues::ProfileAvatarElement* element);

    engine::Transient<std::map<std::string, engine::Ref<engine::Sprite>>> _sprites;
};

} // namespace Game::Meta
