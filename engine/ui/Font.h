#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

// A font asset a text label uses. Headless, a font is its name plus the
// ordered fallback list the localisation chains language fonts into (a glyph
// missing in a font is looked for in its fallbacks in list order). Make one
// with Object::Create<Font>(name).
class Font : public Object {
public:
    explicit Font(std::string name);

    std::vector<Ref<Font>> fallbackFontAssetTable;
};

} // namespace engine
