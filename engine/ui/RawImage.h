#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture shown as it is, without a sprite: the part of the texture inside
// uvRect (in texture units, so x 0.25 starts a quarter of the way across and
// a width of 1 shows one whole texture's width, wrapping) is stretched over
// the rectangle. Strips that scroll (a compass heading) move uvRect.
class RawImage : public Graphic {
public:
    Texture* texture() const { return _texture.Get(); }
    void SetTexture(Texture* texture) { _texture = texture; }
    // "" without a texture.
    std::string textureName() const;
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect uvRect) { _uvRect = uvRect; }

    void DescribeForDump(std::string& out) const override;

private:
    Ref<Texture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
