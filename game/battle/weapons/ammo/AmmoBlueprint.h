#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoStatData.h"
#include "game/battle/weapons/ammo/AmmoType.h"
#include "game/battle/weapons/types/AmmoBlueprintData.h"
#include "game/battle/weapons/types/ObjectBlueprintBase.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

class ProjectileBlueprint;
class ProjectileHandler;

// The names of a kind of ammunition, as localisation keys.
struct AmmoLocalizationKeys {
    std::string NameKey;
    std::string ShortNameKey;
    std::string DescriptionKey;

    static void Describe(kit::TypeBuilder<AmmoLocalizationKeys>& type);
};

// One kind of ammunition the player can own and fire ("HeavyTorpedo", "7.62x51mmShell"): which projectiles a unit
// releases, where and when. A spawned Ammo arrives with its projectiles already spawned as its children, so a shot
// only launches them. Ammunition is also a reward (RewardType::Ammo, by its identifier); its file's "RewardsSprites"
// are its pictures as one.
class AmmoBlueprint : public ObjectBlueprintBase<Ammo, AmmoBlueprintData, AmmoStatData>,
                      public Meta::Shop::IRewardable {
public:
    explicit AmmoBlueprint(std::string identifier, AmmoBlueprintData objectData = {}, AmmoStatData statData = {},
                           std::string templateName = {})
        : ObjectBlueprintBase(std::move(identifier), std::move(objectData), std::move(statData),
                              std::move(templateName)) {}

    BlueprintType Type() const final { return BlueprintType::Ammo; }
    Weapons::AmmoType AmmoType() const { return _ammoType; }
    const AmmoLocalizationKeys& LocalizationKeys() const { return _localizationKeys; }

    // As a reward: "Ammo <identifier>", shown with a fly-to sprite and a card.
    const Meta::Shop::RewardsSprites& RewardsSprites() const override { return _rewardsSprites; }
    const std::string& RewardCardNameLocKey() const override { return _localizationKeys.NameKey; }
    Meta::Shop::RewardIdentifier RewardIdentifier() const override {
        return Meta::Shop::RewardIdentifier(Meta::Shop::RewardType::Ammo, Identifier());
    }
    bool ShowDoober() const override { return true; }
    bool ShowRewardCard() const override { return true; }

    // Where the launch entries' projectile identifiers are looked up: the
    // mission's projectile handler, which the mission's ammunition handler
    // hands over. The list is resolved lazily, so a handler of a mission that
    // has ended is never asked; the next mission's replaces it.
    void SetProjectileHandler(const ProjectileHandler* projectileHandler);
    // The projectile blueprints of the launch entries whose identifier was
    // found, in entry order; resolved on first use and after an override.
    const std::vector<ProjectileBlueprint*>& Projectiles();

    static void Describe(kit::TypeBuilder<AmmoBlueprint>& type);

protected:
    void OnInstanceCreated(const OwnerRef& requestor, Ammo* instance) override;
    // Resolved again from the new launch entries, at the next use.
    void OnObjectDataUpdated() override { _isProjectilesPopulated = false; }

private:
    void PopulateProjectileList();

    Weapons::AmmoType _ammoType = Weapons::AmmoType::Undefined;
    AmmoLocalizationKeys _localizationKeys;
    Meta::Shop::RewardsSprites _rewardsSprites;
    const ProjectileHandler* _projectileHandler = nullptr;
    std::vector<ProjectileBlueprint*> _projectiles;
    // The launch entry each resolved projectile came from.
    std::vector<int> _projectileEntries;
    bool _isProjectilesPopulated = false;
};

} // namespace Game::Weapons
