#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/Font.h"
#include "kit/core/MainLoop.h"
#include "kit/tasks/Task.h"

namespace engine {

// The running engine's font assets, of two kinds:
//   - built-in fonts, which ship inside the build and are referenced directly
//     by name: one object per name and engine, there from the first ask;
//   - addressable fonts, which ship apart and load on demand: the resource at
//     the font's address under assets/ (a resource path, "Fonts/NotoSansJP";
//     the file's text is the store's and not read), found on a later frame,
//     as the asset store answers. The font is named after the file. Every
//     load of one address hands out the same font.
// Both kinds live as long as the engine (unless destroyed), so what is
// chained onto a font stays with it across reloads of the game.
class FontAssets : public kit::LoopService {
public:
    explicit FontAssets(kit::MainLoop& loop) : _loop(loop) {}

    // The running loop's fonts.
    static FontAssets& Current();

    Font* Builtin(std::string_view name);
    // Throws std::runtime_error ("Font asset not found: <address>") from the
    // co_await when there is no such resource; the store logs it too.
    kit::Task<Font*> LoadAddressableAsync(std::string address);
    // The font of an address loaded before, else null.
    Font* FindLoaded(std::string_view address) const;

private:
    kit::MainLoop& _loop;
    std::map<std::string, Ref<Font>, std::less<>> _builtin;
    std::map<std::string, Ref<Font>, std::less<>> _addressable;
};

} // namespace engine
