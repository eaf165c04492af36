#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/IdObjectContainer.h"
#include "game/core/pools/interfaces/IMultiComponentPool.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {

// The blueprints of one kind out of the blueprint list, in list order,
// found by identifier (the first of an identifier wins).
template <class TBlueprint> class BlueprintHandlerBase {
public:
    const std::vector<std::shared_ptr<TBlueprint>>& Blueprints() const { return BpContainer.Objects(); }
    int BlueprintCount() const { return BpContainer.ObjectCount(); }
    std::vector<std::string> AvailableBlueprintsTypes() const { return BpContainer.AvailableObjectNames(); }

    // False (and no blueprint) when none of this kind has the identifier.
    bool TryGetBlueprint(const std::string& id, TBlueprint*& blueprint) const {
        return BpContainer.TryGetObject(id, blueprint);
    }
    bool Contains(const std::string& id) const { return BpContainer.Contains(id); }
    // Null when none of this kind has the identifier.
    TBlueprint* GetBlueprint(const std::string& id) const { return BpContainer.GetObject(id); }

protected:
    // With a dependency-injection container the handler injects its
    // blueprints from it (the bus and the shared pool), so that they can
    // spawn; a blueprint several handlers hold is injected by each.
    explicit BlueprintHandlerBase(const BlueprintContainer& container, kit::DiContainer* injectFrom = nullptr)
        : AvailableBlueprints(Pick(container)), BpContainer(AvailableBlueprints) {
        if (injectFrom == nullptr) {
            return;
        }
        auto* signalBus = injectFrom->TryResolve<kit::SignalBus>();
        auto* pool = injectFrom->TryResolve<PoolingSystem::source::Interfaces::IMultiMonoPool>();
        for (const std::shared_ptr<TBlueprint>& blueprint : AvailableBlueprints) {
            blueprint->OnInject(signalBus, pool);
        }
    }

    // The blueprints by their kind's enum, in list order: a blueprint whose
    // value is 0 (Undefined) is left out, and of two with one value the first
    // stays.
    template <class TEnum, class TGetter> kit::Dictionary<TEnum, TBlueprint*> IndexByEnum(TGetter getter) const {
        kit::Dictionary<TEnum, TBlueprint*> byEnum(AvailableBlueprints.size());
        for (const std::shared_ptr<TBlueprint>& blueprint : AvailableBlueprints) {
            const TEnum value = ((*blueprint).*getter)();
            if (value != TEnum{}) {
                byEnum.TryAdd(value, blueprint.get());
            }
        }
        return byEnum;
    }
    template <class TEnum>
    static bool Find(const kit::Dictionary<TEnum, TBlueprint*>& byEnum, TEnum value, TBlueprint*& blueprint) {
        TBlueprint* const* found = byEnum.Find(value);
        blueprint = found ? *found : nullptr;
        return blueprint != nullptr;
    }

    std::vector<std::shared_ptr<TBlueprint>> AvailableBlueprints;
    IdObjectContainer<TBlueprint> BpContainer;

private:
    static std::vector<std::shared_ptr<TBlueprint>> Pick(const BlueprintContainer& container) {
        std::vector<std::shared_ptr<TBlueprint>> picked;
        for (const std::shared_ptr<IObjectBlueprint>& blueprint : container.Blueprints()) {
            if (auto typed = std::dynamic_pointer_cast<TBlueprint>(blueprint)) {
                picked.push_back(std::move(typed));
            }
        }
        return picked;
    }
};

} // namespace Game::Weapons
