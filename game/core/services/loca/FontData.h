#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/UiFwd.h"
#include "kit/reflect/ReflectFwd.h"
#include "kit/tasks/TasksFwd.h"

namespace Game::Core {

// How a font's glyph atlas is built; read only when the build bakes fonts.
enum class FontAtlasMode : int32_t { Static = 0, Dynamic = 1 };
void Describe(kit::EnumBuilder<FontAtlasMode>& e);

// One entry of the shipped font list: a font and the language it serves
// (blank: a general font). A built-in font is referenced by name; an
// addressable one by its address in the asset store, loaded when asked for.
// Only the reference that Addressable picks is in use.
class FontData {
public:
    // The built-in font's name (Addressable false).
    std::string FontAsset;
    // The addressable font's address (Addressable true), "Fonts/NotoSansJP-Regular".
    std::string FontAssetReference;
    std::string Language;
    // The font takes part in the fallback chaining of the localisation.
    bool IsFallback = false;
    // Build-time settings of the atlas; not read while the game runs.
    bool Bake = false;
    bool Addressable = false;
    bool MultiAtlas = false;
    FontAtlasMode Mode = FontAtlasMode::Static;

    // The built-in font at once; the addressable one once the store has
    // loaded it. Fails (std::runtime_error from the co_await) for an entry
    // without the reference it needs, or a font the store does not have.
    kit::Task<engine::Font*> GetFontAsset() const;

    static void Describe(kit::TypeBuilder<FontData>& type);
};

} // namespace Game::Core
