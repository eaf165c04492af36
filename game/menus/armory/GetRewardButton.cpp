/*
 * Shows or hides the reward offer and writes its amount, both taken from the meta game
 * configuration. The static getters read the configuration anew on each call, while Start applies
 * the result once.
 */
#include "game/menus/armory/GetRewardButton.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"

namespace Game::Menus {

namespace {

// Until the config manager exists and has finished initialising, a default-constructed
// configuration answers instead. It is static so that the returned reference stays valid after the
// call.
const Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration& MetaGame() {
    static const Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration shipped{};
    auto* config = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
    if (!config || !config->InitFinished()) {
        return shipped;
    }
    return config->Get<Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration>();
}

} // namespace

bool GetRewardButton::IsAvailable() { return MetaGame().BigMoneyRewardEnabled; }

int32_t GetRewardButton::GetReward() { return MetaGame().BigMoneyRewardAmount; }

void GetRewardButton::Start() {
    gameObject()->SetActive(IsAvailable());
    if (engine::Text* label = _rewardLabel.Get()) {
        label->SetText(std::to_string(GetReward()));
    }
}

} // namespace Game::Menus
