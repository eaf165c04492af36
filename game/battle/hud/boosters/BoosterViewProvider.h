#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/UiFwd.h"
#include "game/battle/player/types/BoosterType.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/core/util/scene/SingletonScriptable.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core::UI {

// How one booster type looks on the choice screen: its icon (a sprite's
// name), its title's localisation key and its rewarded video's placement.
struct BoosterViewConfig {
    BoosterType boosterType = BoosterType::Undefined;
    std::string icon;
    std::string titleLocKey;
    Pellan::PellanKeltaIntegration::EAdsPlacementType rvPlacement =
        Pellan::PellanKeltaIntegration::EAdsPlacementType::None;

    static void Describe(kit::TypeBuilder<BoosterViewConfig>& type);
};

// The shipped look of every booster type ("BoosterViewProvider.json").
class BoosterViewProvider final : public SingletonScriptable<BoosterViewProvider> {
public:
    std::vector<BoosterViewConfig> _configs;

    // The running engine's asset (its reader registered on first use); null,
    // logged by the resources, when it is not shipped or does not read.
    static std::shared_ptr<BoosterViewProvider> GetInstance();

    // The first row of the type; for a type without one a warning and a
    // bare row of that type (no icon, no title, no placement).
    BoosterViewConfig GetConfig(BoosterType type) const;
    // The sprite a row's icon names, made once per name; none without a name.
    engine::Sprite* Icon(const BoosterViewConfig& config);

    static void Describe(kit::TypeBuilder<BoosterViewProvider>& type);

private:
    std::map<std::string, engine::Ref<engine::Sprite>> _sprites;
};

} // namespace Game::Core::UI
