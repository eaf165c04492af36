/*
 * Checks that the shipped blueprint data and the templates built in code agree. It loads the real
 * blueprints, looks up five of them by identifier, builds the prefab that each one names and tests
 * which projectile component sits on its root.
 */
#include "game/battle/weapons/projectiles/ProjectileTemplates.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/battle/weapons/adapter/SimpleContactBomb.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/projectiles/HomingTorpedo.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "game/battle/weapons/projectiles/Shell_explode.h"
#include "game/battle/weapons/projectiles/Stinger.h"

namespace Game::Weapons::ProjectileTemplates_test {
namespace {

// The shipped projectile blueprints name the templates that make them the
// class their behaviour needs.
TEST(ProjectileTemplates, TheShippedBlueprintsMakeTheirProjectilesClasses) {
    engine::Engine engine;
    engine::ApplicationSettings settings = engine.Service<engine::ApplicationService>().Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    // The assets path has to be configured before LoadShipped, which reads the blueprints from the
    // shipped assets.
    engine.Service<engine::ApplicationService>().Configure(settings);
    ProjectileTemplates::Register(engine.Prefabs());
    const std::shared_ptr<BlueprintContainer> shipped = BlueprintContainer::LoadShipped();
    struct Case {
        const char* identifier;
        std::function<bool(engine::GameObject&)> isItsClass;
    };
    const Case cases[] = {
        {"HomingTorpedoHead", [](engine::GameObject& root) { return root.GetComponent<HomingTorpedo>() != nullptr; }},
        {"BasicTorpedoHead",
         [](engine::GameObject& root) {
             // The second check keeps a homing head from passing as a basic one, should it also
             // answer to Torpedo.
             return root.GetComponent<Torpedo>() != nullptr && root.GetComponent<HomingTorpedo>() == nullptr;
         }},
        {"ExplosiveAABullet", [](engine::GameObject& root) { return root.GetComponent<Shell_explode>() != nullptr; }},
        {"StingerRocketHead", [](engine::GameObject& root) { return root.GetComponent<Stinger>() != nullptr; }},
        {"SimpleBombProjectile",
         [](engine::GameObject& root) { return root.GetComponent<SimpleContactBomb>() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        const ProjectileBlueprint* blueprint = nullptr;
        for (const auto& entry : shipped->Blueprints()) {
            if (entry->Identifier() == c.identifier) {
                // An entry with the right identifier but another blueprint class leaves the
                // pointer null, so the assertion below catches a wrong kind as well as a missing
                // entry.
                blueprint = dynamic_cast<const ProjectileBlueprint*>(entry.get());
            }
        }
        ASSERT_NE(blueprint, nullptr);
        // The identifier and the template name are tied by convention: "StingerRocketHead" must
        // name "Projectiles/StingerRocketHead", the key under which the template is registered.
        EXPECT_EQ(blueprint->Template(), std::string("Projectiles/") + c.identifier);
        engine::GameObject* root = engine.Prefabs().Get(blueprint->Template());
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(c.isItsClass(*root));
    }
}

} // namespace
} // namespace Game::Weapons::ProjectileTemplates_test
