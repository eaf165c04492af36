#pragma once

#include <string>
#include <vector>

#include "game/data/player/DataContainer.h"

namespace Game::Data {

// The mission hints whose rewards the player has had, by the hint's key,
// saved under "granted_hint_rewards": a hint grants its rewards once per
// player, however often its level is played again. Only ever grows; dirty
// after a change until a save reaches the server.
class MissionHintData final : public DataContainer {
public:
    bool WereRewardsGranted(const std::string& hintKey) const;
    // Once per key; a key already listed changes nothing.
    void SetRewardsGranted(const std::string& hintKey);
    const std::vector<std::string>& GrantedHintRewards() const { return _grantedHintRewards; }

    void OnAfterSave(bool cloudWriteSuccess) override;

    static void Describe(kit::TypeBuilder<MissionHintData>& type);

private:
    std::vector<std::string> _grantedHintRewards;
};

} // namespace Game::Data
