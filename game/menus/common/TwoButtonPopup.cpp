/*
 * Shows a question with up to three buttons and reports the answer through the events in its
 * Properties. The button subscriptions are made once in OnCreated, while each opening writes
 * texts, sprites and visibility anew from the current Properties, so a reused popup takes on its
 * new question. The three buttons lead into Clicked, which raises the button's own event, then
 * OnSelection, and then closes the popup if the properties ask for it. RegisterTemplate builds the
 * prefab in code and fills the references that the other methods read.
 */
#include "game/menus/common/TwoButtonPopup.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "kit/core/Log.h"

namespace Game::Menus {
namespace {

using Sentiment = ITwoButtonPopup::Sentiment;

const char* Name(Sentiment sentiment) {
    switch (sentiment) {
    case Sentiment::Neutral:
        return "Neutral";
    case Sentiment::Positive:
        return "Positive";
    case Sentiment::Negative:
        return "Negative";
    }
    // Reached by a value outside the enumerators, so the log line in Find still gets a valid
    // string.
    return "unknown";
}

void SetLabel(engine::Button* button, const std::string& text) {
    if (!button) {
        return;
    }
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        label->SetText(text);
    }
}

void SetShown(engine::Button* button, bool shown) {
    if (button) {
        button->gameObject()->SetActive(shown);
    }
}

} // namespace

// Picks the secondary button's look from the primary's: Positive gives Negative and the reverse,
// while Neutral, or a value outside the enumerators, gives Neutral.
Sentiment TwoButtonPopup::Opposite(Sentiment sentiment) {
    switch (sentiment) {
    case Sentiment::Positive:
        return Sentiment::Negative;
    case Sentiment::Negative:
        return Sentiment::Positive;
    case Sentiment::Neutral:
        break;
    }
    return Sentiment::Neutral;
}

// An unset button reference is skipped, so a template may leave one out.
void TwoButtonPopup::OnCreated() {
    State& state = *_state;
    if (engine::Button* primary = _primaryButton.Get()) {
        state.primary = primary->onClick.Subscribe([this] { Clicked(Answer::Primary); });
    }
    if (engine::Button* secondary = _secondaryButton.Get()) {
        state.secondary = secondary->onClick.Subscribe([this] { Clicked(Answer::Secondary); });
    }
    if (engine::Button* close = _closeButton.Get()) {
        state.close = close->onClick.Subscribe([this] { Clicked(Answer::Close); });
    }
}

// Ends the subscriptions whose handlers hold a raw pointer to this popup; a click raised after
// destruction would otherwise reach a dead object.
void TwoButtonPopup::OnDestroyed() {
    _state->primary.Dispose();
    _state->secondary.Dispose();
    _state->close.Dispose();
}

void TwoButtonPopup::OnOpening() {
    // An opening without properties falls back to the defaults, so the lines below can read them
    // unchecked.
    if (!Properties) {
        Properties = std::make_shared<TwoButtonPopupProperties>();
    }
    const TwoButtonPopupProperties& props = *Properties;
    UpdateSprites(props.Sentiment);
    if (engine::Text* title = _title.Get()) {
        title->SetText(props.Title);
    }
    if (engine::Text* message = _message.Get()) {
        message->SetText(props.Message);
    }
    SetLabel(_primaryButton.Get(), props.PrimaryActionText);
    SetLabel(_secondaryButton.Get(), props.SecondaryActionText);
    SetShown(_closeButton.Get(), props.ShowCloseButton);
    SetShown(_secondaryButton.Get(), props.ShowSecondaryButton);
}

// Takes the first entry with this sentiment, so a duplicate further on has no effect. The pointer
// leads into _sprites and is good only until that vector changes.
const TwoButtonPopup::Sprites* TwoButtonPopup::Find(Sentiment sentiment) const {
    for (const Sprites& sprites : _sprites) {
        if (sprites.Sentiment == sentiment) {
            return &sprites;
        }
    }
    kit::Log::Error(std::string("TwoButtonPopup: no sprites for the sentiment ") + Name(sentiment) +
                    "; its buttons keep their look");
    return nullptr;
}

// Treats the two sides separately: for Positive the primary takes the Positive set and the
// secondary the Negative one, and a missing set leaves just its own side unchanged.
void TwoButtonPopup::UpdateSprites(Sentiment sentiment) {
    if (const Sprites* primary = Find(sentiment)) {
        if (engine::Image* titleBg = _titleBg.Get()) {
            // A set without a title sprite hides the background, and a later set with one brings
            // it back.
            titleBg->gameObject()->SetActive(primary->TitleBg.Get() != nullptr);
            titleBg->SetSprite(primary->TitleBg.Get());
        }
        if (engine::Button* button = _primaryButton.Get()) {
            if (auto* image = button->GetComponent<engine::Image>()) {
                image->SetSprite(primary->ButtonBg.Get());
            }
        }
    }
    if (const Sprites* secondary = Find(Opposite(sentiment))) {
        if (engine::Button* button = _secondaryButton.Get()) {
            if (auto* image = button->GetComponent<engine::Image>()) {
                image->SetSprite(secondary->ButtonBg.Get());
            }
        }
    }
}

void TwoButtonPopup::Clicked(Answer answer) {
    // Held for the whole answer: a handler may open the popup again with
    // new properties.
    std::shared_ptr<TwoButtonPopupProperties> props = Properties;
    if (!props) {
        return;
    }
    switch (answer) {
    case Answer::Primary:
        props->PrimaryButtonClicked->SafeInvoke();
        break;
    case Answer::Secondary:
        props->SecondaryButtonClicked->SafeInvoke();
        break;
    case Answer::Close:
        props->CloseButtonClicked->SafeInvoke();
        break;
    }
    // Secondary and Close both report false here; a listener that must tell them apart needs their
    // own events, which have already run by now.
    props->OnSelection->SafeInvoke(answer == Answer::Primary);
    if (props->AutoCloseOnSelection) {
        UI_Close();
    }
}

Lumarth::UIFramework::ScreenInfo TwoButtonPopup::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(engine::Vector2(800.0f, 600.0f));
        auto* popup = root.AddComponent<TwoButtonPopup>();
        auto place = [](engine::RectTransform* own, engine::Vector2 size, engine::Vector2 position) {
            own->SetSizeDelta(size);
            own->SetAnchoredPosition(position);
        };
        place(engine::UiFactory::CreateImage("Background", rect)->rectTransform(), engine::Vector2(800.0f, 600.0f),
              engine::Vector2(0.0f));
        engine::Image* titleBg = engine::UiFactory::CreateImage("_titleBg", rect);
        // Title background, title and message take no pointer hits, so they can't swallow taps
        // meant for a button they overlap.
        titleBg->raycastTarget = false;
        place(titleBg->rectTransform(), engine::Vector2(700.0f, 100.0f), engine::Vector2(0.0f, 220.0f));
        popup->_titleBg = titleBg;
        engine::Text* title = engine::UiFactory::CreateText("_title", rect, "");
        title->raycastTarget = false;
        place(title->rectTransform(), engine::Vector2(680.0f, 90.0f), engine::Vector2(0.0f, 220.0f));
        popup->_title = title;
        engine::Text* message = engine::UiFactory::CreateText("_message", rect, "");
        message->raycastTarget = false;
        popup->_message = message;
        // The two answers are 300 wide and set 340 apart, at 170 and -170, which leaves a gap of
        // 40 between them.
        engine::Button* primary = engine::UiFactory::CreateButton("_primaryButton", rect, "");
        place(primary->GetComponent<engine::RectTransform>(), engine::Vector2(300.0f, 110.0f),
              engine::Vector2(170.0f, -200.0f));
        popup->_primaryButton = primary;
        engine::Button* secondary = engine::UiFactory::CreateButton("_secondaryButton", rect, "");
        place(secondary->GetComponent<engine::RectTransform>(), engine::Vector2(300.0f, 110.0f),
              engine::Vector2(-170.0f, -200.0f));
        popup->_secondaryButton = secondary;
        engine::Button* close = engine::UiFactory::CreateButton("_closeButton", rect, "X");
        place(close->GetComponent<engine::RectTransform>(), engine::Vector2(90.0f, 90.0f),
              engine::Vector2(340.0f, 240.0f));
        popup->_closeButton = close;
        // The shipped looks, one set per sentiment; the sprites are the art's.
        auto sprite = [](const char* name) { return engine::Object::Create<engine::Sprite>(name); };
        // Each entry is sentiment, title background, button background; Neutral leaves the middle
        // one empty, which hides the title background in UpdateSprites.
        popup->_sprites = {
            {Sentiment::Neutral, {}, sprite("Popup_Button_Neutral")},
            {Sentiment::Positive, sprite("Popup_Title_Positive"), sprite("Popup_Button_Positive")},
            {Sentiment::Negative, sprite("Popup_Title_Negative"), sprite("Popup_Button_Negative")},
        };
    });
    Lumarth::UIFramework::ScreenInfo info;
    // Fetched under the name registered above, so the registration has to come first.
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Menus
