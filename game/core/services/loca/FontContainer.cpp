/*
 * Looks up entries in the shipped font list and says whether a language is marked for baking.
 * GetInstance selects the JSON loader before asking the singleton base for the asset; Describe
 * binds the JSON names to the two lists that the lookups search.
 */
#include "game/core/services/loca/FontContainer.h"

#include <algorithm>
#include <cctype>

#include "game/core/util/scene/JsonScriptableLoader.h"
#include "kit/core/Ascii.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {
namespace {

// An empty string counts as blank, since all_of holds for an empty range.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

std::shared_ptr<FontContainer> FontContainer::GetInstance() {
    UseJsonScriptableLoader<FontContainer>();
    return SingletonScriptable::GetInstance();
}

// The pointer refers into Fonts: keep the container alive and the list unchanged while using it.
const FontData* FontContainer::GetFontByLanguage(std::string_view code) const {
    const auto found = std::find_if(Fonts.begin(), Fonts.end(), [code](const FontData& font) {
        return !IsBlank(font.Language) && kit::Ascii::EqualsIgnoringCase(font.Language, code);
    });
    return found == Fonts.end() ? nullptr : &*found;
}

// Unlike GetFontByLanguage, this compares exactly: "fr" does not match a listed "FR".
bool FontContainer::ShouldBakeLanguage(std::string_view code) const {
    return std::find(_languagesToBake.begin(), _languagesToBake.end(), code) != _languagesToBake.end();
}

void FontContainer::Describe(kit::TypeBuilder<FontContainer>& type) {
    type.Name("Game.Core.FontContainer");
    type.Field("Fonts", &FontContainer::Fonts).Json("Fonts");
    type.Field("_languagesToBake", &FontContainer::_languagesToBake, kit::MemberAccess::Private)
        .Json("LanguagesToBake");
}

} // namespace Game::Core
