/*
 * Shows one avatar element in a grid cell and reports presses on it. Awake ties the button to the
 * cell's onSelect event, Show stores the element that a later press hands out, and OnDestroy
 * releases the button subscription and the listeners. The image, markers and button are optional
 * and skipped when absent.
 */
#include "game/meta/progression/ProfileAvatarElementSelector.h"

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Game::Meta {

void ProfileAvatarElementSelector::Awake() {
    if (engine::Button* pressed = button.Get()) {
        _state->click = pressed->onClick.Subscribe([this] {
            // Before the first Show there is no element and a press does nothing. The element is
            // read at press time, so a reused cell reports the one shown last.
            if (_state->data) {
                _state->onSelect.SafeInvoke(*_state->data);
            }
        });
    }
}

void ProfileAvatarElementSelector::OnDestroy() {
    _state->click.Dispose();
    _state->onSelect.Clear();
}

void ProfileAvatarElementSelector::Show(const Leagues::ProfileAvatarElement& element, bool isAvailable) {
    _state->data = element;
    if (engine::Image* image = displayImage.Get()) {
        engine::Sprite* sprite = emptySprite.Get();
        if (!element.SpriteReference.empty()) {
            engine::Sprite* kept = _state->sprite.Get();
            // The created sprite is kept between calls and replaced only when the name differs, so
            // refreshing a cell with the same picture creates nothing new.
            if (!kept || kept->name() != element.SpriteReference) {
                _state->sprite = engine::Object::Create<engine::Sprite>(element.SpriteReference);
            }
            sprite = _state->sprite.Get();
        }
        image->SetSprite(sprite);
        // Starts from the image's present colour so that only alpha changes and its tint survives.
        engine::Color colour = image->color();
        colour.a = isAvailable ? 1.0f : LockedAlpha;
        image->SetColor(colour);
    }
    if (engine::GameObject* mark = rvIndicator.Get()) {
        mark->SetActive(element.AccessType == Leagues::ElementAccessType::RV && !isAvailable);
    }
    // Also brings a cell back after Hide; only a Hidden element that is not available stays off.
    gameObject()->SetActive(isAvailable || element.AccessType != Leagues::ElementAccessType::Hidden);
}

void ProfileAvatarElementSelector::Hide() { gameObject()->SetActive(false); }

void ProfileAvatarElementSelector::SetPreview(bool value) {
    if (engine::GameObject* marker = previewMarker.Get()) {
        marker->SetActive(value);
    }
}

void ProfileAvatarElementSelector::SetUsing(bool value) {
    if (engine::GameObject* marker = usingMarker.Get()) {
        marker->SetActive(value);
    }
}

} // namespace Game::Meta
