/*
 * Tests the shipped guns in a real engine, from their blueprint files and from the templates that
 * GunTemplates registers. The ShippedGuns tests point the engine at the shipped assets first and
 * then load the blueprint container: one follows a torpedo launcher from lookup through spawn and
 * loading to its shot, the other checks the texts that ammunition names. The GunTemplates tests
 * need no assets. They register templates directly, then check how aim and camera act together
 * over many frames and which names registration accepts.
 */
#include "game/battle/weapons/guns/GunTemplates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/core/Engine.h"
#include "engine/device/Files.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/weapons/aim/AimHelper.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/ProjectileHandler.h"
#include "game/battle/weapons/guns/GatlingGun.h"
#include "game/battle/weapons/guns/Gun.h"
#include "game/battle/weapons/guns/GunBase.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/battle/weapons/testing/BlueprintMission.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "kit/core/Log.h"

namespace Game::Weapons::GunTemplates_test {
namespace {

// Reads the current settings, changes the assets path alone and hands the whole set back, so the
// other settings keep their values. Both callers do this before LoadShipped.
void UseShippedAssets(engine::Engine& engine) {
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);
}

// The shipped torpedo launcher, spawned from its file and its code template,
// fires the shipped basic torpedo.
TEST(ShippedGuns, TheTorpedoLauncherSpawnsWithItsPartsAndFiresABasicTorpedo) {
    engine::Engine engine;
    UseShippedAssets(engine);
    // Created ahead of the container, so an error logged while loading, spawning or firing counts
    // in the check at the end of the test.
    kit::LogCapture log;
    const std::shared_ptr<BlueprintContainer> shipped = BlueprintContainer::LoadShipped();
    shipped->Initialize();
    Testing::BlueprintMission mission(shipped);
    GunHandler guns(*shipped, &mission.container);
    ProjectileHandler projectiles(*shipped, &mission.container);
    AmmoHandler ammo(*shipped, &mission.container);
    // The signal is declared together with its interface, because the subscription below listens
    // by IAmmoFiredSignal and not by the concrete type.
    mission.Bus().DeclareSignalWithInterfaces<AmmoFiredSignal, IAmmoFiredSignal>();
    // One entry per signal, holding the number of projectiles in it. A result of {1} therefore
    // means one shot with one torpedo, while two separate shots would read {1, 1}.
    std::vector<size_t> fired;
    kit::Disposable watch = mission.Bus().Subscribe<IAmmoFiredSignal>(
        [&](const IAmmoFiredSignal& signal) { fired.push_back(signal.Projectiles().size()); });

    GunBlueprint* launcherBp = nullptr;
    ASSERT_TRUE(guns.TryGetBlueprint(GunType::TorpedoLauncher, launcherBp));
    EXPECT_EQ(launcherBp->PoolKey(), "Gun/TorpedoLauncher");
    auto* launcher = dynamic_cast<Gun*>(launcherBp->GetInstance(OwnerRef::Named("Player")));
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(launcher->Identifier(), "TorpedoLauncher") << "its stats are the launcher's";
    EXPECT_EQ(launcher->Barrels().size(), 1u);
    EXPECT_NE(launcher->GetComponent<AimHelper>(), nullptr);
    EXPECT_NE(launcher->GetComponentInChildren<Game::VirtualCamera>(true), nullptr);

    GunBlueprint* gatlingBp = nullptr;
    ASSERT_TRUE(guns.TryGetBlueprint(GunType::GatlingGun, gatlingBp));
    EXPECT_NE(dynamic_cast<GatlingGun*>(gatlingBp->GetInstance(OwnerRef::Named("Player"))), nullptr);

    // The ammunition comes from its own handler and is given the projectile handler by hand here,
    // before the launcher is loaded with it.
    AmmoBlueprint* basic = nullptr;
    ASSERT_TRUE(ammo.TryGetBlueprint(AmmoType::BasicTorpedo, basic));
    basic->SetProjectileHandler(&projectiles);
    EXPECT_EQ(basic->LocalizationKeys().NameKey, "ammo_basic_torpedo");
    EXPECT_EQ(basic->RewardIdentifier(), Meta::Shop::RewardIdentifier(Meta::Shop::RewardType::Ammo, "BasicTorpedo"));
    MagazineInfo ejected;
    // One round for the launcher's single barrel: the squeeze uses it up, so HasAmmo is false
    // afterwards.
    launcher->LoadAmmo(MagazineInfo(basic, 1), ejected);
    launcher->SqueezeTriggerOnce();
    EXPECT_EQ(fired, std::vector<size_t>{1u});
    EXPECT_FALSE(launcher->HasAmmo());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// Every text a shipped ammunition names is in the shipped English table: a
// missing one shows its bare key on the weapon panel.
TEST(ShippedGuns, EveryAmmunitionHasItsEnglishTexts) {
    engine::Engine engine;
    UseShippedAssets(engine);
    const std::optional<std::string> english =
        engine::Files::ReadAllText(std::string(PK_ASSETS_DIR) + "/Localization/EN.json");
    ASSERT_TRUE(english.has_value());
    backends::LocalLocalizationTable table;
    table.AddLanguage("EN", *english, "EN.json");
    const std::shared_ptr<BlueprintContainer> shipped = BlueprintContainer::LoadShipped();
    // Counts the keys that were really looked up, so that the test can't pass by finding no
    // ammunition at all.
    size_t keysNamed = 0;
    for (const auto& blueprint : shipped->Blueprints()) {
        const auto* ammo = dynamic_cast<const AmmoBlueprint*>(blueprint.get());
        if (ammo == nullptr) {
            continue;
        }
        const AmmoLocalizationKeys& keys = ammo->LocalizationKeys();
        for (const std::string& key : {keys.NameKey, keys.ShortNameKey, keys.DescriptionKey}) {
            // An empty key means the ammunition names no such text, so it is passed over and not
            // counted.
            if (!key.empty()) {
                ++keysNamed;
                EXPECT_TRUE(table.HasKey(key)) << ammo->Identifier() << ": " << key;
            }
        }
    }
    // One ammunition with all three of its keys set is enough to reach this.
    EXPECT_GE(keysNamed, 3u);
}

// A gun aims where its camera looks. The guns against aircraft keep their
// camera off the cradle they pitch: a camera riding on the cradle was carried
// up after its own aim point every frame, so the aim crept away with the stick
// at rest. With the camera still, the cradle settles on the camera's point and
// stays there.
TEST(GunTemplates, AGunsAimSettlesWhereItsCameraLooks) {
    for (const char* identifier : {"BraunM2", "GatlingGun", "FlakGun"}) {
        SCOPED_TRACE(identifier);
        engine::Engine engine;
        GunTemplates::Register(engine.Prefabs());
        engine::GameObject* gun = engine.Prefabs().Instantiate("Guns/" + std::string(identifier));
        ASSERT_NE(gun, nullptr);
        auto* aim = gun->GetComponent<AimHelper>();
        auto* camera = gun->GetComponentInChildren<Game::VirtualCamera>(true);
        ASSERT_TRUE(aim != nullptr && camera != nullptr);
        // Angle above the horizontal in degrees, whatever the heading: (0, 1, 1) gives atan2(1,
        // 1), which is 45, and a vector pointing down gives a negative angle. The factor turns
        // radians into degrees.
        const auto elevation = [](engine::Vector3 v) {
            return std::atan2(v.y, std::hypot(v.x, v.z)) * 57.29578f;
        };
        const float cameraBefore = elevation(camera->transform()->forward());
        // The camera is read anew on each pass, so a camera moved by the aim would shift the next
        // aim point and the error would add up. A creep of only 0.001 degrees a pass would come to
        // 0.6 after 600, far over the 0.01 allowed below.
        for (int frame = 0; frame < 600; ++frame) {
            const engine::Transform* view = camera->transform();
            aim->AimAt(view->position() + view->forward() * 600.0f, true);
        }
        EXPECT_NEAR(elevation(camera->transform()->forward()), cameraBefore, 0.01f) << "the camera stays put";
        const GunBase* body = gun->GetComponent<GunBase>();
        ASSERT_NE(body, nullptr);
        ASSERT_FALSE(body->Barrels().empty());
        const engine::Transform* barrel = body->Barrels()[0].Get();
        // Wider than the camera's tolerance, since a barrel and a camera in different places need
        // slightly different angles to meet at one point. With 1 unit between them and the point
        // 600 units away, that is about 0.1 degrees.
        EXPECT_NEAR(elevation(barrel->forward()), cameraBefore, 0.5f) << "the barrel points where the camera looks";
    }
}

// Covers both overloads on one registry: first a single name, which must not bring in the other
// guns, then the full set.
TEST(GunTemplates, RegisterOnlyTheirOwnNamesAndKeepWhatIsThere) {
    engine::Engine engine;
    EXPECT_TRUE(GunTemplates::Register(engine.Prefabs(), "Guns/FlakGun"));
    EXPECT_TRUE(engine.Prefabs().Contains("Guns/FlakGun"));
    EXPECT_FALSE(engine.Prefabs().Contains("Guns/BraunM2"));
    EXPECT_FALSE(GunTemplates::Register(engine.Prefabs(), "Units/Destroyer"));
    EXPECT_FALSE(GunTemplates::Register(engine.Prefabs(), ""));
    // The full registration now meets a name that is already there, and still has to add the
    // others.
    GunTemplates::Register(engine.Prefabs());
    EXPECT_TRUE(engine.Prefabs().Contains("Guns/BraunM2"));
    EXPECT_EQ(engine.Prefabs().Get("Guns/FlakGun")->GetComponent<Gun>()->Barrels().size(), 2u);
}

} // namespace
} // namespace Game::Weapons::GunTemplates_test
