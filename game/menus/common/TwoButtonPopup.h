#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/ui/ITwoButtonPopup.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Disposable.h"

namespace engine {
class Engine;
}

namespace Game::Menus {

// A question with a primary and a secondary answer and an optional close
// button. The primary answer wears its sentiment's sprites and the secondary
// the opposite's (positive against negative; neutral against neutral); a
// sentiment without sprites is logged and leaves the look as it was.
class TwoButtonPopup final : public Lumarth::UIFramework::UIScreen<TwoButtonPopupProperties>, public ITwoButtonPopup {
public:
    static constexpr std::string_view TemplateName = "TwoButtonPopup";

    struct Sprites {
        ITwoButtonPopup::Sentiment Sentiment = ITwoButtonPopup::Sentiment::Neutral;
        // May be empty: no title background for that sentiment.
        engine::Ref<engine::Sprite> TitleBg;
        engine::Ref<engine::Sprite> ButtonBg;
    };

    // Editor fields.
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _message;
    engine::Ref<engine::Image> _titleBg;
    engine::Ref<engine::Button> _primaryButton;
    engine::Ref<engine::Button> _secondaryButton;
    engine::Ref<engine::Button> _closeButton;
    std::vector<Sprites> _sprites;

    static ITwoButtonPopup::Sentiment Opposite(ITwoButtonPopup::Sentiment sentiment);

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnDestroyed() override;

private:
    enum class Answer { Primary, Secondary, Close };
    void Clicked(Answer answer);
    void UpdateSprites(ITwoButtonPopup::Sentiment sentiment);
    const Sprites* Find(ITwoButtonPopup::Sentiment sentiment) const;

    struct State {
        kit::Disposable primary;
        kit::Disposable secondary;
        kit::Disposable close;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
