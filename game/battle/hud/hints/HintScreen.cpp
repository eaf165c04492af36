/*
 * Builds and drives the hint box: a dimmed full-screen button, a text box that grows with its
 * text, and a speaker's portrait. RegisterTemplate lays out the objects, and OnCreated finds them
 * again by path. On each opening, OnOpening makes everything transparent and sets the text, then
 * OnOpened starts the fades and the intro, whose end starts the letter-by-letter text. The running
 * tweens are kept in the shared State, so a new opening or the destruction can stop them. A tap on
 * the background goes to OnContinue, which calls the handler and closes the screen if asked to.
 */
#include "game/battle/hud/hints/HintScreen.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/battle/hud/hints/TextLetterAnimator.h"
#include "game/core/services/loca/LocaHelper.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {
namespace {

using ::Game::CharacterType;

constexpr float BgFadeSeconds = 0.3f;
// Counted from OnOpened. The background takes taps only after the delay and the fade, 1.5 + 0.3 =
// 1.8 seconds, so a tap meant for the game does not dismiss the hint unread.
constexpr float ContinueDelaySeconds = 1.5f;
constexpr float ContinueFadeSeconds = 0.3f;
constexpr float IntroFadeSeconds = 0.25f;
// Both heights are measured from the box's top edge, where the portrait is anchored: it rises from
// 200 below to 10 above.
constexpr float PortraitStartY = -200.0f;
constexpr float PortraitEndY = 10.0f;
constexpr float FirstLetterSeconds = 0.15f;
constexpr float LetterGapSeconds = 0.035f;
constexpr float LetterFadeSeconds = 0.15f;

// Every speaker in declaration order; a portrait sprite each.
constexpr CharacterType Characters[] = {CharacterType::YoungWomanCaptain1, CharacterType::Radio1,
                                        CharacterType::OldMaleCaptain1, CharacterType::YoungMaleSoldier1};

// None, or a value outside the enumeration, gives the empty name. Characters holds neither, so
// OnCreated asks only for real portraits; a new speaker needs an entry both there and here.
const char* SpriteName(CharacterType character) {
    switch (character) {
    case CharacterType::YoungWomanCaptain1:
        return "HintPortrait_YoungWomanCaptain1";
    case CharacterType::Radio1:
        return "HintPortrait_Radio1";
    case CharacterType::OldMaleCaptain1:
        return "HintPortrait_OldMaleCaptain1";
    case CharacterType::YoungMaleSoldier1:
        return "HintPortrait_YoungMaleSoldier1";
    case CharacterType::None:
        break;
    }
    return "";
}

// Changes the alpha alone and keeps the colour. Null is accepted, because the callers pass what a
// Ref gives, which may be gone.
void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) {
        engine::Color colour = graphic->color();
        colour.a = alpha;
        graphic->SetColor(colour);
    }
}

std::string AlignmentError(HintBoxVerticalAlignment alignment) {
    return "HintScreen: the hint box alignment " + std::to_string(static_cast<int>(alignment)) +
           " is none of Top, Middle and Bottom";
}

// An enumeration can hold a number outside its named values, for instance after a cast, so the
// three names are checked one by one.
bool IsKnown(HintBoxVerticalAlignment alignment) {
    return alignment == HintBoxVerticalAlignment::Top || alignment == HintBoxVerticalAlignment::Middle ||
           alignment == HintBoxVerticalAlignment::Bottom;
}

// A path that is not found gives an empty Ref instead of a failure, which is why the users of
// these fields test Get() first.
template <class T> engine::Ref<T> Field(engine::Transform* root, const char* path) {
    engine::Transform* found = root->Find(path);
    return found ? engine::Ref<T>(found->gameObject()->GetComponent<T>()) : engine::Ref<T>();
}

} // namespace

// The child names and their nesting are a contract with OnCreated, which looks them up by path,
// such as "_hintBg/_hintText". Renaming or moving a child here without changing the path there
// leaves that field empty.
Lumarth::UIFramework::ScreenInfo HintScreen::RegisterTemplate(engine::Engine& engine) {
    engine.Prefabs().Register(TemplateName, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // Anchors from 0 to 1 with a size delta of 0 stretch the rectangle over its whole parent
        // at any resolution.
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        root.AddComponent<HintScreen>();

        // The dimming background, the whole screen: the one place to tap.
        engine::Button* bg = engine::UiFactory::CreateButton("_bgButton", rect);
        engine::RectTransform* bgRect = bg->gameObject()->GetComponent<engine::RectTransform>();
        bgRect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        bgRect->SetSizeDelta(engine::Vector2(0.0f));
        bgRect->SetAnchoredPosition(engine::Vector2(0.0f));
        if (auto* image = bg->gameObject()->GetComponent<engine::Image>()) {
            image->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        }

        // The text box grows with its text.
        engine::Image* box = engine::UiFactory::CreateImage("_hintBg", rect);
        box->SetColor(engine::Color(0.05f, 0.1f, 0.16f, 0.0f));
        // The box lies over the background button. Without this it would catch the taps itself,
        // and tapping the text would not continue; the portrait is set the same way.
        box->raycastTarget = false;
        engine::RectTransform* boxRect = box->rectTransform();
        boxRect->SetSizeDelta(engine::Vector2(900.0f, 300.0f));
        auto* layout = box->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        layout->SetPadding(engine::RectOffset{40, 40, 60, 40});
        layout->SetSpacing(24.0f);
        layout->SetChildControlWidth(true);
        layout->SetChildControlHeight(true);
        layout->SetChildForceExpandHeight(false);
        // The fitter takes the height from the layout group's preferred size, so the 300 set above
        // is only a starting height while the width of 900 stays.
        box->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);

        // The portrait stands on the box's top edge, outside its layout.
        engine::Image* portrait = engine::UiFactory::CreateImage("_portrait", boxRect);
        portrait->raycastTarget = false;
        portrait->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
        engine::RectTransform* portraitRect = portrait->rectTransform();
        portraitRect->SetAnchors(engine::Vector2(0.1f, 1.0f), engine::Vector2(0.1f, 1.0f));
        portraitRect->SetSizeDelta(engine::Vector2(220.0f, 220.0f));

        engine::Text* text = engine::UiFactory::CreateText("_hintText", boxRect, "");
        text->SetFontSize(44.0f);
        // The animator sits on the label's own object, which is where LetterAnimator looks for it.
        text->gameObject()->AddComponent<TextLetterAnimator>();
        // The key is only a placeholder; OnCreated replaces it with the translated text.
        engine::Text* tapToContinue = engine::UiFactory::CreateText("_continueText", boxRect, ContinueKey);
        tapToContinue->SetFontSize(32.0f);
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(TemplateName);
    // Made when first opened: a run without hints builds none.
    info.LoadOnDemand = true;
    return info;
}

void HintScreen::OnCreated() {
    engine::Transform* root = transform();
    _bgButton = Field<engine::Button>(root, "_bgButton");
    // The next three fields are different components of the same "_hintBg" object.
    _hintBg = Field<engine::RectTransform>(root, "_hintBg");
    _hintBgImage = Field<engine::Image>(root, "_hintBg");
    _layoutGroup = Field<engine::VerticalLayoutGroup>(root, "_hintBg");
    _portrait = Field<engine::Image>(root, "_hintBg/_portrait");
    _portraitTransform = Field<engine::RectTransform>(root, "_hintBg/_portrait");
    _hintText = Field<engine::Text>(root, "_hintBg/_hintText");
    _continueText = Field<engine::Text>(root, "_hintBg/_continueText");
    if (engine::Text* label = _continueText.Get()) {
        label->SetText(LocaHelper::GetText(ContinueKey));
    }
    for (CharacterType character : Characters) {
        _characterSprites[character] = engine::Object::Create<engine::Sprite>(SpriteName(character));
    }

    State& state = *_state;
    if (engine::Button* button = _bgButton.Get()) {
        // The handler captures this, so the subscription is kept in the State with the screen's
        // other running parts.
        state.subscriptions.Add(button->onClick.Subscribe([this] { OnContinue(); }));
    }
    // Cleared first so that filling it again cannot list a speaker twice. IntroSeq draws from this
    // list, and None must stay out of it, as it has no portrait.
    state.characterTypes.clear();
    for (CharacterType character : Characters) {
        if (character != CharacterType::None) {
            state.characterTypes.push_back(character);
        }
    }
}

TextLetterAnimator* HintScreen::LetterAnimator() const {
    engine::Text* label = _hintText.Get();
    return label ? label->gameObject()->GetComponent<TextLetterAnimator>() : nullptr;
}

// Turns down an unknown alignment before the base class sees the properties, so OnOpening is not
// reached with one. The exception object only supplies the logged message and is not thrown. Null
// or properties of another type fail the cast and go on to the base class.
bool HintScreen::Open(std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> props,
                      std::function<void()> onTransitionCompleteCallback) {
    if (auto typed = std::dynamic_pointer_cast<HintScreenProps>(props);
        typed && !IsKnown(typed->HintBoxVerticalAlignment)) {
        kit::Log::Error(std::out_of_range(AlignmentError(typed->HintBoxVerticalAlignment)).what());
        return false;
    }
    return UIScreen<HintScreenProps>::Open(std::move(props), std::move(onTransitionCompleteCallback));
}

// Puts the screen in its invisible starting state, the same for a first opening and a repeated
// one. OnOpened fades in from here.
void HintScreen::OnOpening() {
    if (!Properties) {
        return;
    }
    const HintScreenProps& props = *Properties;
    engine::Vector2 anchor;
    switch (props.HintBoxVerticalAlignment) {
    case HintBoxVerticalAlignment::Bottom:
        anchor = _anchorBot;
        break;
    case HintBoxVerticalAlignment::Middle:
        anchor = _anchorMid;
        break;
    case HintBoxVerticalAlignment::Top:
        anchor = _anchorTop;
        break;
    default:
        // Refused by Open already.
        throw std::out_of_range(AlignmentError(props.HintBoxVerticalAlignment));
    }
    // Must come before the alphas are set: a fade still running from the last opening would go on
    // writing its own values over the zeros.
    KillTweens();
    State& state = *_state;
    if (engine::RectTransform* box = _hintBg.Get()) {
        box->SetAnchors(anchor, anchor);
        box->SetAnchoredPosition(engine::Vector2(0.0f));
    }
    if (engine::Button* button = _bgButton.Get()) {
        // With ShowBg false the button's object is inactive, so the screen has nothing to tap and
        // must be closed from outside.
        button->gameObject()->SetActive(props.ShowBg);
        if (!state.bgImage) {
            state.bgImage = button->gameObject()->GetComponent<engine::Image>();
        }
        // Locked until the continue fade started in OnOpened has finished.
        button->SetInteractable(false);
    }
    SetAlpha(state.bgImage.Get(), 0.0f);
    SetAlpha(_portrait.Get(), 0.0f);
    SetAlpha(_hintBgImage.Get(), 0.0f);
    SetAlpha(_hintText.Get(), 0.0f);
    SetAlpha(_continueText.Get(), 0.0f);
    SetText(props.HintText);
    SetContinueTextState(props.ShowContinueButton);
}

void HintScreen::OnOpened() {
    if (!Properties) {
        return;
    }
    const HintScreenProps& props = *Properties;
    State& state = *_state;
    // Without a background there is no tap to invite, so the continue label is not faded in either
    // and keeps its alpha of 0.
    if (props.ShowBg) {
        state.bgFade = engine::UiTweens::DOFade(state.bgImage.Get(), props.BgAlpha, BgFadeSeconds);
        engine::Ref<engine::Button> button = _bgButton;
        // The tap is unlocked by the end of this fade, whether or not ShowContinueButton makes the
        // label visible. The callback holds a Ref and not this, so a button destroyed meanwhile is
        // simply skipped.
        state.continueFade = engine::UiTweens::DOFade(_continueText.Get(), 1.0f, ContinueFadeSeconds)
                                 .SetDelay(ContinueDelaySeconds)
                                 .OnComplete([button] {
                                     if (engine::Button* live = button.Get()) {
                                         live->SetInteractable(true);
                                     }
                                 });
    }
    IntroSeq();
}

// Chooses the speaker, then builds the timeline in seconds: background 0.3 to 0.55, box 0.4 to
// 0.65, portrait fade and rise 0.6 to 0.85. The text starts when the whole sequence is complete.
void HintScreen::IntroSeq() {
    State& state = *_state;
    state.seq.Kill();
    const HintScreenProps* props = Properties.get();
    CharacterType character = CharacterType::None;
    if (props && props->HasCharacterOverride) {
        // An override is taken as it is, None included, which shows the hint without a portrait.
        character = props->CharacterOverride;
    } else if (state.characterTypes.size() >= 2) {
        // The last one of the list speaks only by override.
        const int32_t index =
            kit::EngineRandom::Shared().Range(0, static_cast<int32_t>(state.characterTypes.size()) - 1);
        // With the four speakers of Characters the upper bound is 3 and excluded, so the index is
        // 0, 1 or 2 and YoungMaleSoldier1 is not drawn.
        character = state.characterTypes[static_cast<size_t>(index)];
    }
    state.shownCharacter = character;
    engine::Sprite* sprite = nullptr;
    // A character without an entry, such as None, leaves the sprite null, and the portrait's
    // object is then switched off instead of showing an empty image.
    if (auto found = _characterSprites.find(character); found != _characterSprites.end()) {
        sprite = found->second.Get();
    }
    if (engine::Image* portrait = _portrait.Get()) {
        portrait->SetSprite(sprite);
        portrait->gameObject()->SetActive(sprite != nullptr);
    }

    const float bgAlpha = props ? props->BgAlpha : 0.3f;
    engine::Ref<engine::Image> bg = state.bgImage;
    engine::Ref<engine::Image> box = _hintBgImage;
    engine::Ref<engine::Image> portrait = _portrait;
    engine::Ref<engine::RectTransform> portraitRect = _portraitTransform;
    // Moves the portrait vertically only, keeping its x. The helpers capture Refs, so a tween step
    // after the portrait is gone does nothing.
    auto placePortrait = [portraitRect](float y) {
        if (engine::RectTransform* live = portraitRect.Get()) {
            live->SetAnchoredPosition(engine::Vector2(live->anchoredPosition().x, y));
        }
    };
    auto reset = [bg, box, portrait, placePortrait] {
        SetAlpha(bg.Get(), 0.0f);
        SetAlpha(box.Get(), 0.0f);
        SetAlpha(portrait.Get(), 0.0f);
        placePortrait(PortraitStartY);
    };
    auto portraitY = [portraitRect] {
        engine::RectTransform* live = portraitRect.Get();
        return live ? live->anchoredPosition().y : PortraitStartY;
    };
    // The target lets OnDestroy stop the sequence through Kill(this). That matters because its
    // completion callback captures this.
    kit::Sequence seq = kit::Tweens::Sequence().SetTarget(this);
    seq.InsertCallback(0.0f, reset);
    seq.Insert(0.3f, engine::UiTweens::DOFade(bg.Get(), bgAlpha, IntroFadeSeconds));
    seq.Insert(0.4f, engine::UiTweens::DOFade(box.Get(), 1.0f, IntroFadeSeconds));
    seq.Insert(0.6f, engine::UiTweens::DOFade(portrait.Get(), 1.0f, IntroFadeSeconds));
    // Joined to the portrait's fade, so the rise starts with it at 0.6 and has to follow that line
    // directly.
    seq.Join(kit::Tweens::To<float>(portraitY, placePortrait, PortraitEndY, IntroFadeSeconds));
    seq.OnComplete([this] { TweenInText(); });
    state.seq = seq;
}

// Fades the letters in one after another. The previous text sequence is stopped first, so two runs
// never fade the same letters at once.
void HintScreen::TweenInText() {
    State& state = *_state;
    state.textSeq.Kill();
    state.textSeq = kit::Tweens::Sequence().SetTarget(this);
    TextLetterAnimator* animator = LetterAnimator();
    if (!_hintText || !animator) {
        return;
    }
    animator->Reset();
    // Letter n starts at 0.15 + 0.035 * n and takes 0.15 seconds, so neighbours overlap. For 21
    // letters the last one, n = 20, starts at 0.85 and is done at 1.0.
    for (int letter = 0; letter < animator->VisibleLetterCount(); ++letter) {
        state.textSeq.Insert(FirstLetterSeconds + LetterGapSeconds * static_cast<float>(letter),
                             animator->DOFadeLetter(letter, 1.0f, LetterFadeSeconds));
    }
}

// Leaves the new text invisible; it appears only once TweenInText has run. The order matters: old
// letter fades are stopped before the text they belong to is replaced, and the layout is rebuilt
// after it.
void HintScreen::SetText(const std::string& text) {
    engine::Text* label = _hintText.Get();
    if (!label) {
        return;
    }
    SetAlpha(label, 0.0f);
    if (TextLetterAnimator* animator = LetterAnimator()) {
        // The letters of the old text go with it.
        kit::Tweens::Kill(animator);
    }
    label->SetText(text);
    // The box fits the new text now, not at the next layout pass.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_hintBg.Get());
}

// Changes the text of a screen that is already open, without replaying the intro of box and
// portrait.
void HintScreen::UpdateTextAnimated(const std::string& text) {
    SetText(text);
    TweenInText();
}

// Switches the label's object on or off and leaves its alpha to the fade in OnOpened, so a label
// switched on here can still be transparent.
void HintScreen::SetContinueTextState(bool shown) {
    if (engine::Text* label = _continueText.Get()) {
        label->gameObject()->SetActive(shown);
    }
}

void HintScreen::OnContinue() {
    // Held: a continue handler may open this screen again with new properties.
    std::shared_ptr<HintScreenProps> props = Properties;
    if (!props) {
        return;
    }
    props->OnContinue.SafeInvoke();
    // Read from the held properties, so the decision belongs to the hint that was tapped even if
    // the handler has put others in place.
    if (props->AutoClose) {
        UI_Close();
    }
}

// The intro is ended first because its completion callback starts a text sequence; ending the text
// afterwards covers that one too.
void HintScreen::OutroSeq() {
    State& state = *_state;
    state.seq.Kill(true);
    state.textSeq.Kill(true);
}

// Stops the four tweens held in the State. Letter fades are reached separately, through the
// animator as their target.
void HintScreen::KillTweens() {
    State& state = *_state;
    state.seq.Kill();
    state.textSeq.Kill();
    state.bgFade.Kill();
    state.continueFade.Kill();
}

// Stops by handle, then by target, so no tween callback that captured this runs on a destroyed
// screen. The animator is looked up before the base class takes the screen down.
void HintScreen::OnDestroy() {
    KillTweens();
    kit::Tweens::Kill(this);
    if (TextLetterAnimator* animator = LetterAnimator()) {
        kit::Tweens::Kill(animator);
    }
    UIScreenBase::OnDestroy();
}

} // namespace Game::Core::UI
