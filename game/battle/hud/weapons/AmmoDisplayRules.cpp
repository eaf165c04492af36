/*
 * Drives a gun panel's ammunition display. Display takes a newly chosen type and updates name,
 * count, picture and description hint in turn, while OnInventoryChanged keeps the count current
 * and floats rewards. Both work from the displayed type, which Display sets and Forget clears. The
 * tutorial data decides which hints still appear, and Display marks a type there once it is
 * described. Views are looked up through their Refs at each use, so an absent one is skipped.
 */
#include "game/battle/hud/weapons/AmmoDisplayRules.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/hud/weapons/HintBox.h"
#include "game/battle/hud/zoom/NumberView.h"
#include "game/data/player/AmmoTutorialData.h"
#include "game/data/player/InventoryChangedData.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

namespace {

void SetAlpha(engine::Text& text, float alpha) {
    engine::Color colour = text.color();
    colour.a = alpha;
    text.SetColor(colour);
}

} // namespace

std::function<void(bool)> AmmoDisplayRules::SpriteIndicator(engine::Ref<engine::Image> image,
                                                            engine::Ref<engine::Sprite> active,
                                                            engine::Ref<engine::Sprite> inactive) {
    return [image, active, inactive](bool on) {
        if (engine::Image* live = image.Get()) {
            // A null inactive sprite is allowed: switching off then leaves the image without a
            // picture.
            live->SetSprite(on ? active.Get() : inactive.Get());
        }
    };
}

std::function<void(bool)> AmmoDisplayRules::ObjectIndicator(engine::Ref<engine::GameObject> object) {
    return [object](bool on) {
        if (engine::GameObject* live = object.Get()) {
            live->SetActive(on);
        }
    };
}

AmmoDisplayRules::AmmoDisplayRules(Views views, Sources sources, Tutorial::Ammo::AmmoTutorialData& tutorial)
    : _views(std::move(views)), _sources(std::move(sources)), _tutorial(&tutorial) {}

// Stops both animations where they stand, whatever killJumpsToEnd says, so no end values are
// written while the rules go away.
AmmoDisplayRules::~AmmoDisplayRules() {
    // The animations write to the panel's views: none outlives the rules.
    _nameSequence.Kill(false);
    _floaterSequence.Kill(false);
}

void AmmoDisplayRules::Kill(kit::Sequence& sequence) {
    // A jump to the end also runs the completion callback, which for the floater puts y back to 0.
    // The handle is then replaced by an empty one.
    sequence.Kill(_views.killJumpsToEnd);
    sequence = kit::Sequence();
}

engine::Sprite* AmmoDisplayRules::SpriteNamed(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    // The first lookup of a name inserts an empty Ref, filled just below. Later lookups reuse the
    // sprite while it lives and make a new one if it has been destroyed.
    engine::Ref<engine::Sprite>& sprite = _sprites[name];
    if (!sprite.Get()) {
        sprite = engine::Object::Create<engine::Sprite>(name);
    }
    return sprite.Get();
}

void AmmoDisplayRules::Display(const Shown& shown) {
    // The same type is skipped even when its count differs: after Torpedo with 4, Torpedo with 2
    // still shows 4. Count changes come through OnInventoryChanged; call Forget first to force a
    // full redisplay.
    if (shown.type.empty() || shown.type == _displayed) {
        return;
    }
    _displayed = shown.type;
    if (_views.animateName) {
        PlayNameAnimation();
    }
    if (engine::Text* name = _views.name.Get()) {
        name->SetText(shown.name);
    }
    ShowCount(shown.owned);
    if (engine::Image* picture = _views.picture.Get()) {
        // An empty sprite name gives null, which clears the previous type's picture.
        picture->SetSprite(SpriteNamed(shown.sprite));
    }
    CheckDescriptionHint(shown.type);
}

void AmmoDisplayRules::PlayNameAnimation() {
    // Must come before the start values are set: a jump to the end writes y 250 and would
    // overwrite the 150 set below.
    Kill(_nameSequence);
    engine::Ref<engine::RectTransform> rect = _views.nameRect;
    engine::Text* name = _views.name.Get();
    if (!rect.Get() || !name) {
        return;
    }
    rect.Get()->SetAnchoredPosition(engine::Vector2(rect.Get()->anchoredPosition().x, NameLowY));
    SetAlpha(*name, 0.0f);
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.Insert(0.01f, kit::Tweens::To<float>(
                               [rect] { return rect.Get() ? rect.Get()->anchoredPosition().y : NameHighY; },
                               [rect](float y) {
                                   if (engine::RectTransform* live = rect.Get()) {
                                       // Takes x from the live rect at each step, so only y is
                                       // animated.
                                       live->SetAnchoredPosition(engine::Vector2(live->anchoredPosition().x, y));
                                   }
                               },
                               NameHighY, 0.35f)
                               .SetEase(kit::Ease::OutBack));
    // Fades in from 0.01 to 0.26 s, while the rise lasts until 0.36 s. The name then stays fully
    // visible until the fade-out, from 0.5 to 0.75 s.
    sequence.Insert(0.01f, engine::UiTweens::DOFade(name, 1.0f, 0.25f).SetEase(kit::Ease::OutQuad));
    sequence.Insert(0.5f, engine::UiTweens::DOFade(name, 0.0f, 0.25f).SetEase(kit::Ease::OutQuad));
    _nameSequence = sequence;
}

void AmmoDisplayRules::ShowCount(int32_t count) {
    if (Panels::NumberView* view = _views.count.Get()) {
        view->SetColor(count > WarningCount ? _views.activeColor : _views.warningColor);
        view->SetTextFields(static_cast<float>(count));
    }
}

void AmmoDisplayRules::OnInventoryChanged(const Data::InventoryChangedData& change) {
    // With nothing on display, before the first Display or after Forget, a change of any type is
    // accepted.
    if (!_displayed.empty() && change.Type != _displayed) {
        return;
    }
    ShowCount(change.NewValue);
    if (change.IsReward) {
        PlayFloater(change.Difference());
    }
}

void AmmoDisplayRules::PlayFloater(int64_t rounds) {
    // Killed before the position is read, because the end of a running floater may still change y.
    Kill(_floaterSequence);
    engine::Text* floater = _views.floater.Get();
    if (!floater) {
        return;
    }
    floater->gameObject()->SetActive(true);
    floater->SetText("+" + std::to_string(rounds));
    engine::Transform* moved = floater->transform();
    engine::Vector3 start = moved->localPosition();
    // Only x goes back to 0; y and z stay as they are.
    start.x = 0.0f;
    moved->SetLocalPosition(start);
    SetAlpha(*floater, 0.0f);
    kit::Sequence sequence = kit::Tweens::Sequence();
    // The move runs from 0 to 0.35 s beside the fade-in from 0 to 0.8 s. The fade-out follows
    // until 1.55 s and the punch until 1.9 s.
    sequence.Append(engine::TransformTweens::DOLocalMoveX(moved, FloaterTravelX, 0.35f).SetEase(kit::Ease::OutQuad));
    sequence.Join(engine::UiTweens::DOFade(floater, 1.0f, 0.8f).SetEase(kit::Ease::Linear));
    sequence.Append(engine::UiTweens::DOFade(floater, 0.0f, 0.75f).SetEase(kit::Ease::Linear));
    sequence.Join(kit::Tweens::Sequence().AppendInterval(0.5f));
    sequence.Append(engine::TransformTweens::DOPunchScale(moved, engine::Vector3(0.25f), 0.35f, 1, 1.0f));
    engine::Ref<engine::Text> done = floater;
    sequence.OnComplete([done] {
        if (engine::Text* live = done.Get()) {
            engine::Vector3 end = live->transform()->localPosition();
            // Only y is reset here; x stays at the end of its travel until the next floater
            // starts.
            end.y = 0.0f;
            live->transform()->SetLocalPosition(end);
        }
    });
    _floaterSequence = sequence;
}

bool AmmoDisplayRules::HasNewAmmoTypes(const std::vector<std::string>& ammoTypes) const {
    for (const std::string& type : ammoTypes) {
        if (_sources.isPremium(type) && _sources.isAvailable(type) && !_tutorial->IsHintShown(type)) {
            return true;
        }
    }
    return false;
}

void AmmoDisplayRules::CheckDescriptionHint(const std::string& type) {
    // A type that is not premium leaves the bubble and indicator untouched, while a premium one
    // that is locked or already described switches them off.
    if (!_sources.isPremium(type)) {
        return;
    }
    if (_tutorial->IsHintShown(type) || !_sources.isUnlocked(type)) {
        HideHint();
        return;
    }
    const std::string text = _sources.description(type);
    // The type stays unmarked when it has no text, so a later Display asks for its description
    // again.
    if (text.empty()) {
        return;
    }
    if (HintBox* hint = _views.hint.Get()) {
        hint->SetActive(true);
        hint->SetText(text);
        hint->SetArrowPosition(true);
    }
    if (_views.descriptionIndicator) {
        _views.descriptionIndicator(true);
    }
    // From here on HasNewAmmoTypes no longer counts this type, and displaying it again hides the
    // hint.
    _tutorial->SetHintShown(type);
}

void AmmoDisplayRules::ShowSwitchHint(const std::vector<std::string>& ammoTypes, bool topPosition) {
    const bool hasNew = HasNewAmmoTypes(ammoTypes);
    if (HintBox* hint = _views.hint.Get()) {
        // The bubble is shared with the description hint. With nothing new this call closes it,
        // even if Display has just opened it.
        hint->SetActive(hasNew);
        if (hasNew) {
            hint->SetText(_sources.switchHint());
            hint->SetArrowPosition(topPosition);
        }
    }
    if (_views.newAmmoIndicator) {
        _views.newAmmoIndicator(hasNew);
    }
}

// Leaves the new-ammunition indicator alone, unless the panel gave the same function for both.
void AmmoDisplayRules::HideHint() {
    if (HintBox* hint = _views.hint.Get()) {
        hint->SetActive(false);
    }
    if (_views.descriptionIndicator) {
        _views.descriptionIndicator(false);
    }
}

// Leaves the bubble as it is; HideHint is the call that closes it.
void AmmoDisplayRules::HideIndicators() {
    if (_views.descriptionIndicator) {
        _views.descriptionIndicator(false);
    }
    if (_views.newAmmoIndicator) {
        _views.newAmmoIndicator(false);
    }
}

} // namespace Game::Core::UI
