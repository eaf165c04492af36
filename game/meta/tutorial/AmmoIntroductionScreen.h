#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "game/meta/tutorial/IAmmoIntroductionScreen.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
class Engine;
class Image;
class Sprite;
class Text;
} // namespace engine
namespace Game::Meta::Shop {
class ShopCard;
}

namespace Game::Core::Tutorial::Ammo::UI {

// Names the ammunition, shows its picture and text and, when something was
// granted, the free rounds on a bare reward card. Continue only closes it.
class AmmoIntroductionScreen final : public Lumarth::UIFramework::UIScreen<AmmoIntroductionScreenProps>,
                                     public IAmmoIntroductionScreen {
public:
    static constexpr std::string_view TemplateName = "AmmoIntroductionScreen";
    static constexpr const char* TitleKey = "ammo_tutorial_unlocked";

    // What one ammunition shows; an ammunition without an entry keeps the
    // picture and text the screen had.
    struct IntroSettings {
        std::string AmmoId;
        engine::Ref<engine::Sprite> Image;
        std::string InfoLocKey;
    };

    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<Meta::Shop::ShopCard> _card;
    std::vector<IntroSettings> _settings;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    // The template, its fields as named children and the homing torpedo's
    // settings.
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnDestroyed() override;

private:
    engine::Transient<kit::CompositeDisposable> _subscriptions;
};

} // namespace Game::Core::Tutorial::Ammo::UI
