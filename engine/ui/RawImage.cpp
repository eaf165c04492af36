/*
 * Writes a raw image's texture and uv rectangle into the dump, then lets Graphic add its part.
 */
#include "engine/ui/RawImage.h"

#include <cstdio>

namespace engine {

std::string RawImage::textureName() const {
    return _texture ? _texture->name() : std::string();
}

void RawImage::DescribeForDump(std::string& out) const {
    if (!enabled()) {
        return;
    }
    if (_texture) {
        out += " texture=" + _texture->name();
    }
    // The default rectangle, the whole texture, is left out to keep dumps short.
    if (!(_uvRect == Rect(0.0f, 0.0f, 1.0f, 1.0f))) {
        char text[96];
        std::snprintf(text, sizeof text, " uv=(%g, %g, %g, %g)", _uvRect.x, _uvRect.y, _uvRect.width, _uvRect.height);
        out += text;
    }
    Graphic::DescribeForDump(out);
}

} // namespace engine
