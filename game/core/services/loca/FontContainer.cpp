#include "game/core/services/loca/FontContainer.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/device/Resources.h"
#include "kit/json/Json.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

std::shared_ptr<FontContainer> FontContainer::GetInstance() {
    engine::ResourceStore& store = engine::Resources::Store();
    if (!store.HasLoader<FontContainer>()) {
        store.RegisterLoader<FontContainer>([](const engine::TextAsset& asset) {
            auto container = std::make_shared<FontContainer>();
            const kit::JsonResult read = kit::Json::Populate(asset.text, *container, {asset.path});
            if (!read) {
                throw std::runtime_error(read.FirstError());
            }
            return container;
        });
    }
    return SingletonScriptable::GetInstance();
}

const FontData* FontContainer::GetFontByLanguage(std::string_view code) const {
    const auto found = std::find_if(Fonts.begin(), Fonts.end(), [code](const FontData& font) {
        return !IsBlank(font.Language) && EqualsIgnoringCase(font.Language, code);
    });
    return found == Fonts.end() ? nullptr : &*found;
}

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
