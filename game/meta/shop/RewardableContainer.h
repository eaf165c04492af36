#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/util/scene/SingletonScriptable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// The shipped list of everything that presents a reward, the single data
// asset "RewardableContainer": "_scriptables", in list order, each entry
// "<kind>/<name>". Currency, LootBox, Other, CalendarPass and Shard entries
// are the rewardable assets "Rewardables/<kind>/<name>"; Ammo and Vehicles
// entries are the blueprints "Blueprints/<kind>/<identifier>", whose reward
// presentation they carry.
//
// The rewardables are read on first use and kept for good. A listed asset
// that is missing, is no JSON, or names no known kind is one logged error,
// and the rest load. Lookups scan the list from the start, so of two that
// present one identity the earlier wins.
class RewardableContainer final : public Core::SingletonScriptable<RewardableContainer>, public IRewardableContainer {
public:
    RewardableContainer();
    // A list built by hand (tests); null entries are dropped.
    explicit RewardableContainer(std::vector<std::shared_ptr<const IRewardable>> rewardables);
    ~RewardableContainer() override;

    // The running engine's asset (read on first use); null, after one logged
    // error, when the resource is missing or damaged.
    static std::shared_ptr<RewardableContainer> GetInstance();

    const IRewardable* GetByIdentifier(const RewardIdentifier& identifier) const override;
    const std::vector<std::shared_ptr<const IRewardable>>& Rewardables() const;

    static void Describe(kit::TypeBuilder<RewardableContainer>& type);

private:
    void BuildCache() const;

    std::vector<std::string> _scriptables;
    mutable std::vector<std::shared_ptr<const IRewardable>> _cache;
    mutable bool _cached = false;
};

} // namespace Game::Meta::Shop
