/*
 * Cycles an image through a list of sprites with one endless tween sequence. Start creates the
 * sprites, ShowNext swaps them, and OnDestroy stops the sequence and frees them.
 */
#include "game/meta/shop/views/FreeAmmoBoxSlideShow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta::Shop {

void FreeAmmoBoxSlideShow::Start() {
    for (const std::string& name : sprites) {
        _made->emplace_back(engine::Object::Create<engine::Sprite>(name));
    }
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    // With the default interval the first picture appears after 2.5 + 0.35 = 2.85 seconds.
    seq.AppendInterval(slideShowInterval);
    seq.Append(
        engine::TransformTweens::DOPunchScale(transform(), _punchVector, 0.35f, 1, 1.0f).SetEase(kit::Ease::InBack));
    seq.AppendCallback([this] { ShowNext(); });
    seq.SetLoops(-1);
    *_seq = seq;
}

void FreeAmmoBoxSlideShow::ShowNext() {
    // Also keeps the modulo below from dividing by zero.
    if (_made->empty()) {
        return;
    }
    if (engine::Image* image = gameObject()->GetComponent<engine::Image>()) {
        image->SetSprite((*_made)[_index].Get());
    }
    // Advanced after showing, so _index names the next picture, not the visible one.
    _index = (_index + 1) % _made->size();
}

void FreeAmmoBoxSlideShow::OnDestroy() {
    // Killed first, because its callback uses this object and the sprites freed below.
    _seq->Kill();
    for (const engine::Ref<engine::Sprite>& sprite : *_made) {
        if (sprite) {
            engine::Object::Destroy(sprite.Get());
        }
    }
    _made->clear();
}

} // namespace Game::Meta::Shop
