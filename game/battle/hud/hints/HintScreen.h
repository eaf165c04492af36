#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/types/CharacterType.h"
#include "game/battle/hud/types/HintScreenProps.h"
#include "game/battle/hud/types/IHintScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Disposable.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
class VerticalLayoutGroup;
} // namespace engine

namespace Game::Core::UI {

class TextLetterAnimator;

// The overlay through which a character speaks: a text box with a portrait
// at one of three heights, an optional dimming background that is also the
// only place the player taps to continue, and a text whose letters fade in
// one by one. The background takes a tap only once the continue label has
// faded in, 1.8 s after the screen opened. A random speaker is one of the
// first three characters; the young soldier speaks only by override.
class HintScreen final : public Lumarth::UIFramework::UIScreen<HintScreenProps>, public IHintScreen {
public:
    static constexpr const char* TemplateName = "HintScreen";
    static constexpr const char* ContinueKey = "hint_tap_to_continue";

    // Where the text box sits, in normalised screen coordinates.
    static inline const engine::Vector2 _anchorTop{0.5f, 0.75f};
    static inline const engine::Vector2 _anchorMid{0.5f, 0.5f};
    static inline const engine::Vector2 _anchorBot{0.5f, 0.2f};

    engine::Ref<engine::RectTransform> _hintBg;
    engine::Ref<engine::Image> _hintBgImage;
    engine::Ref<engine::Text> _continueText;
    engine::Ref<engine::Text> _hintText;
    engine::Ref<engine::Button> _bgButton;
    engine::Ref<engine::Image> _portrait;
    engine::Ref<engine::RectTransform> _portraitTransform;
    engine::Ref<engine::VerticalLayoutGroup> _layoutGroup;
    // A character without a sprite here shows no portrait.
    std::map<::Game::CharacterType, engine::Ref<engine::Sprite>> _characterSprites;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    // Registers the template, its fields as named children.
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    // A box alignment outside Top, Middle and Bottom refuses the opening with
    // one logged out-of-range error. Thrown from inside the opening it would
    // leave the frame's input blocked for good.
    bool Open(std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> props,
              std::function<void()> onTransitionCompleteCallback) override;

    void UpdateTextAnimated(const std::string& text) override;
    void SetContinueTextState(bool shown) override;
    // The background button's click.
    void OnContinue();
    // Jumps the intro and the text to their end.
    void OutroSeq();

    // The character of the latest opening (None before the first).
    ::Game::CharacterType ShownCharacter() const { return _state->shownCharacter; }
    TextLetterAnimator* LetterAnimator() const;

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnDestroy() override;

private:
    struct State {
        engine::Ref<engine::Image> bgImage;
        kit::Sequence seq;
        kit::Sequence textSeq;
        kit::Tween bgFade;
        kit::Tween continueFade;
        std::vector<::Game::CharacterType> characterTypes;
        ::Game::CharacterType shownCharacter = ::Game::CharacterType::None;
        kit::CompositeDisposable subscriptions;
    };

    void SetText(const std::string& text);
    void IntroSeq();
    void TweenInText();
    void KillTweens();

    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
