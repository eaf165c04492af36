/*
 * Maps each enemy gun kind to a blueprint identifier once, at construction, and answers lookups in
 * two steps: kind to identifier, then identifier to blueprint through the base class.
 */
#include "game/battle/weapons/blueprints/CurveProjectileBluePrintHandler.h"

#include <memory>

#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Weapons {

CurveProjectileBluePrintHandler::CurveProjectileBluePrintHandler(kit::DiContainer& container)
    : CurveProjectileBluePrintHandler(container.Resolve<BlueprintContainer>(), &container) {}

CurveProjectileBluePrintHandler::CurveProjectileBluePrintHandler(const BlueprintContainer& blueprints,
                                                                 kit::DiContainer* injectFrom)
    : BlueprintHandlerBase(blueprints, injectFrom), _enemyTypeToBpIdMap(AvailableBlueprints.size()) {
    for (const std::shared_ptr<CurveProjectileBlueprint>& blueprint : AvailableBlueprints) {
        const EnemyGunType type = blueprint->SourceGunType();
        // TryAdd leaves an existing entry alone: with Light and then Lighter for SmallCannon,
        // Light stays. Its failure also means that Find in the message has an entry to
        // dereference.
        if (!_enemyTypeToBpIdMap.TryAdd(type, blueprint->Identifier())) {
            kit::Log::Error("The curve projectile blueprint " + blueprint->Identifier() + " is a second one for gun type " +
                            ToString(type) + "; " + *_enemyTypeToBpIdMap.Find(type) + " stays");
        }
    }
}

CurveProjectileBlueprint* CurveProjectileBluePrintHandler::GetBpFromGunType(EnemyGunType gunType) const {
    CurveProjectileBlueprint* blueprint = nullptr;
    // Find answers with a pointer, so a missing kind is null and differs from a kind whose value
    // is 0.
    if (const std::string* identifier = _enemyTypeToBpIdMap.Find(gunType)) {
        TryGetBlueprint(*identifier, blueprint);
        return blueprint;
    }
    kit::Log::Error("The is no Projectile blueprint assinged for guntype " + ToString(gunType) +
                    ". Please add one. using default id");
    // When the list lacks the fallback too, `blueprint` stays null and the caller gets null.
    TryGetBlueprint(FallbackProjectileBlueprintId, blueprint);
    return blueprint;
}

} // namespace Game::Weapons
