/*
 * Carries one level's runtime configuration into the opening of the HUD, sharing its ownership so
 * that the configuration lives at least as long as these properties.
 */
#pragma once

#include <memory>
#include <utility>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Core::UI {

// Opens the battle HUD for one level.
class BattleUiPanelProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    explicit BattleUiPanelProperties(std::shared_ptr<LevelRuntimeConfig> runtimeConfig)
        : RuntimeConfig(std::move(runtimeConfig)) {}

    std::shared_ptr<LevelRuntimeConfig> RuntimeConfig;
};

} // namespace Game::Core::UI
