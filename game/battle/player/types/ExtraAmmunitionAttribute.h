#pragma once

#include <vector>

#include "game/battle/player/types/ExtraAmmunitionData.h"
#include "game/battle/player/types/VehicleMissionAttribute.h"

namespace Game::Player {

class IExtraAmmunitionLender;

// Lends ammunition to the player's inventory for every level the vehicle
// plays ("extra_ammo"), through the mission's lender, which takes back what
// was not fired when the level unloads or the mission is won.
class ExtraAmmunitionAttribute final : public VehicleMissionAttribute {
public:
    ExtraAmmunitionAttribute() = default;
    explicit ExtraAmmunitionAttribute(std::vector<ExtraAmmunitionData> grants)
        : ExtraAmmunitionDatas(std::move(grants)) {}

    VehicleAttributeType AttributeType() const override { return VehicleAttributeType::ExtraAmmunition; }
    void Inject(kit::DiContainer& container) override;
    void Enable() override;
    void Disable() override;
    void Dispose() override;

    std::vector<ExtraAmmunitionData> ExtraAmmunitionDatas;

    static void Describe(kit::TypeBuilder<ExtraAmmunitionAttribute>& type);

private:
    IExtraAmmunitionLender* _lender = nullptr;
};

} // namespace Game::Player
