/*
 * Turns a booster type into its look, and the look's icon name into a sprite. The rows in _configs
 * are bound to JSON keys by the Describe methods; a caller fetches the provider, asks it for a
 * type's row and hands that row back to get the sprite.
 */
#include "game/battle/hud/boosters/BoosterViewProvider.h"

#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "game/core/util/scene/JsonScriptableLoader.h"
#include "kit/core/Log.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core::UI {

void BoosterViewConfig::Describe(kit::TypeBuilder<BoosterViewConfig>& type) {
    type.Name("Game.Core.UI.BoosterViewConfig");
    type.Field("boosterType", &BoosterViewConfig::boosterType).Json("boosterType");
    type.Field("icon", &BoosterViewConfig::icon).Json("icon");
    type.Field("titleLocKey", &BoosterViewConfig::titleLocKey).Json("titleLocKey");
    type.Field("rvPlacement", &BoosterViewConfig::rvPlacement).Json("rvPlacement");
}

std::shared_ptr<BoosterViewProvider> BoosterViewProvider::GetInstance() {
    // Registered before the lookup, since that may be what first reads the asset.
    UseJsonScriptableLoader<BoosterViewProvider>();
    return SingletonScriptable::GetInstance();
}

BoosterViewConfig BoosterViewProvider::GetConfig(BoosterType type) const {
    for (const BoosterViewConfig& config : _configs) {
        if (config.boosterType == type) {
            return config;
        }
    }
    const std::string name = kit::EnumOf<BoosterType>().ToText(static_cast<uint64_t>(static_cast<int32_t>(type)));
    kit::Log::Warning(kit::StringFormat::Format("Can't get view config for booster {0}", name));
    BoosterViewConfig bare;
    bare.boosterType = type;
    return bare;
}

engine::Sprite* BoosterViewProvider::Icon(const BoosterViewConfig& config) {
    if (config.icon.empty()) {
        return nullptr;
    }
    // operator[] adds an empty Ref for a new name, and the assignment below fills that same entry.
    // A Ref that no longer holds a sprite is refilled the same way.
    engine::Ref<engine::Sprite>& sprite = _sprites[config.icon];
    if (!sprite) {
        sprite = engine::Object::Create<engine::Sprite>(config.icon);
    }
    return sprite.Get();
}

void BoosterViewProvider::Describe(kit::TypeBuilder<BoosterViewProvider>& type) {
    type.Name("Game.Core.UI.BoosterViewProvider");
    type.Field("_configs", &BoosterViewProvider::_configs).Json("_configs");
}

} // namespace Game::Core::UI
