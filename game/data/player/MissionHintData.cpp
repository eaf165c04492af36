/*
 * Remembers rewarded hint keys in a list that is searched from the front, and stays dirty from a
 * new key until a cloud write succeeds.
 */
#include "game/data/player/MissionHintData.h"

#include <algorithm>

#include "kit/reflect/TypeOf.h"

namespace Game::Data {

bool MissionHintData::WereRewardsGranted(const std::string& hintKey) const {
    return std::find(_grantedHintRewards.begin(), _grantedHintRewards.end(), hintKey) != _grantedHintRewards.end();
}

void MissionHintData::SetRewardsGranted(const std::string& hintKey) {
    if (WereRewardsGranted(hintKey)) {
        // Returns before SetDirty, so granting the same hint again neither lengthens the list nor
        // asks for another save.
        return;
    }
    _grantedHintRewards.push_back(hintKey);
    SetDirty();
}

void MissionHintData::OnAfterSave(bool cloudWriteSuccess) {
    // After a failed cloud write the mark stays, so the new key is offered to the next save.
    if (cloudWriteSuccess) {
        SetIsDirty(false);
    }
}

void MissionHintData::Describe(kit::TypeBuilder<MissionHintData>& type) {
    using C = MissionHintData;
    type.Name("Game.Data.MissionHintData").Base<DataContainer>();
    type.Field("_grantedHintRewards", &C::_grantedHintRewards, kit::MemberAccess::Private).Json("granted_hint_rewards");
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::MissionHintData)
