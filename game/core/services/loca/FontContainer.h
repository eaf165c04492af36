#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/services/loca/FontData.h"
#include "game/core/util/scene/SingletonScriptable.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// The shipped font list, the single data asset "FontContainer": the built-in
// fonts and the fonts of languages whose glyphs those lack.
class FontContainer final : public SingletonScriptable<FontContainer> {
public:
    std::vector<FontData> Fonts;

    // The running engine's asset (read on first use); null, after one logged
    // line, when the resource is missing or damaged.
    static std::shared_ptr<FontContainer> GetInstance();

    // The first entry serving that language (ignoring letter case); entries
    // without a language serve none. Null for none.
    const FontData* GetFontByLanguage(std::string_view code) const;
    // Whether the build bakes the atlases of that language's texts.
    bool ShouldBakeLanguage(std::string_view code) const;

    static void Describe(kit::TypeBuilder<FontContainer>& type);

private:
    std::vector<std::string> _languagesToBake;
};

} // namespace Game::Core
