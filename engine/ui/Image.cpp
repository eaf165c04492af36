/*
 * Supplies an image's sizes to layout from its sprite's rectangle, or 0 without a sprite. Setting
 * a different sprite or type marks the layout dirty, while the fill amount is stored without that,
 * since no size here depends on it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(Sprite* sprite) {
    if (_sprite.Get() == sprite) {
        return;
    }
    _sprite = sprite;
    SetLayoutDirty();
}

std::string Image::spriteName() const { return _sprite ? _sprite->name() : std::string(); }

void Image::SetType(Type type) {
    if (_type == type) {
        return;
    }
    _type = type;
    SetLayoutDirty();
}

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !_sprite) {
        return;
    }
    // The anchors are brought together first: with anchors apart, the size delta would be added to
    // the span between them instead of being the whole size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(_sprite->rect().size());
}

float Image::preferredWidth() const { return _sprite ? _sprite->rect().width : 0.0f; }

float Image::preferredHeight() const { return _sprite ? _sprite->rect().height : 0.0f; }

void Image::DescribeForDump(std::string& out) const {
    if (!enabled()) {
        return;
    }
    if (_sprite) {
        out += " sprite=" + _sprite->name();
    }
    if (_type == Type::Filled) {
        char text[32];
        // %g drops trailing zeros: 0.5 gives " fill=0.5" and a full image " fill=1".
        std::snprintf(text, sizeof text, " fill=%g", _fillAmount);
        out += text;
    }
    Graphic::DescribeForDump(out);
}

} // namespace engine
