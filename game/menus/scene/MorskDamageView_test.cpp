// The damage look of the menu's vehicle: the level from current and base HP
// at its bounds, what a level writes, a level without a definition, and the
// signals that make it look again.

#include "game/menus/scene/MorskDamageView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/health/types/IVehicleHpProvider.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/menus/types/VehicleMono.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Menus::MorskDamageView_test {
namespace {

// Gives the same two numbers for whatever vehicle or progression is asked about, so a test steers
// the ratio through the fields alone.
class FixedHp final : public IVehicleHpProvider {
public:
    int32_t current = 100;
    int32_t base = 100;
    bool ProvidesFor(Core::MissionProgressType) override { return true; }
    bool IsDefault() const override { return true; }
    int32_t GetCurrentHpFor(const Player::PlayerVehicleBlueprint&) override { return current; }
    int32_t GetCurrentHpForSelected() override { return current; }
    int32_t GetBaseHpForSelected() override { return base; }
    int32_t GetBaseHpFor(const Player::PlayerVehicleBlueprint&) override { return base; }
};

// A hull with three levels told apart by "_DamageValue" (0, 1 and 2) and
// fire from level 1, over a vehicle whose HP the test sets; the raid's HP
// is a second provider.
struct DamageRig {
    DamageRig() {
        kit::SignalBusInstaller::Install(meta);
        Core::ProjectSignals::DeclareSignals(meta);
        meta.Start();
        bus = &meta.Resolve<kit::SignalBus>();
        engine::GameObject* model = engine::GameObject::Create("Model");
        vehicle = model->AddComponent<VehicleMono>();
        // Info gets a bare pointer here; the rig's shared blueprint keeps the object alive for as
        // long as the tests use the vehicle.
        vehicle->Info = blueprint.get();
        fire = engine::GameObject::Create("Fire", model->transform());
        view = model->AddComponent<MorskDamageView>();
        view->_vehicleMono = vehicle;
        view->_morskMat = engine::Material::Create(static_cast<engine::Shader*>(nullptr));
        view->_fireParticles = fire;
        // The vectors scale differently so that a value written to the wrong property shows up:
        // level 2 has mask 2, UV scale 3, UV offset 1 and fire range 0.5.
        for (int level = 0; level < 3; ++level) {
            DamageViewData look;
            look.DamageVisibilityValue = static_cast<float>(level);
            look.DamageMask = engine::Vector4(static_cast<float>(level));
            look.DamageUVScale = engine::Vector4(1.0f + static_cast<float>(level));
            look.DamageUVOffset = engine::Vector4(0.5f * static_cast<float>(level));
            look.FireVisibility = engine::Vector4(0.25f * static_cast<float>(level));
            look.ParticleActive = level > 0;
            view->_damageViewDefinitions.push_back(look);
        }
        // The services are handed over directly, after the references and definitions are in
        // place. The lambda returns addresses of the rig's own members, so the rig must stay where
        // it was built.
        view->Use({bus, &progression, [this](Core::MissionProgressType type) -> IVehicleHpProvider* {
                       return type == Core::MissionProgressType::RaidEvent ? &raid : &regular;
                   }});
    }
    float Level() const { return view->_morskMat->GetFloat(MorskDamageView::DamageValue); }
    // The provider's fields are set before the signal is fired, because the view ignores what the
    // signal carries and asks the provider again.
    void Hp(int32_t current, int32_t base) {
        regular.current = current;
        regular.base = base;
        bus->Fire(Core::VehicleHpChangedSignal(blueprint.get(), current, base));
    }

    // Members are built in this order and destroyed in reverse, so the engine is there before the
    // constructor creates objects and outlasts the container and the providers.
    engine::Engine engine;
    kit::DiContainer meta{"Level_0"};
    kit::SignalBus* bus = nullptr;
    std::shared_ptr<Player::PlayerVehicleBlueprint> blueprint =
        std::make_shared<Player::PlayerVehicleBlueprint>("Alpha");
    kit::ReactiveProperty<Core::MissionProgressType> progression{Core::MissionProgressType::Regular};
    FixedHp regular;
    // Starts at 100 of 100, apart from the regular HP, so a level that changes with the
    // progression proves which provider was asked.
    FixedHp raid;
    VehicleMono* vehicle = nullptr;
    engine::GameObject* fire = nullptr;
    MorskDamageView* view = nullptr;
};

// The cases sit on both sides of each bound: 75 and 74 of 100 give levels 0 and 1, 35 and 34 give
// 1 and 2. In float, 35/100 is the same number as 0.35f, so it is not below the bound. With a base
// of 0, 0/0 is NaN and 50/0 is infinity; both end at level 0.
TEST(MorskDamageView, PicksTheLevelFromTheShareOfHpLeft) {
    struct Case {
        int32_t current;
        int32_t base;
        float level;
    };
    for (const Case& c : {Case{100, 100, 0.0f}, Case{75, 100, 0.0f}, Case{74, 100, 1.0f}, Case{35, 100, 1.0f},
                          Case{34, 100, 2.0f}, Case{0, 100, 2.0f}, Case{0, 0, 0.0f}, Case{50, 0, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.base));
        // Each case gets a fresh rig, so no look left by the case before can satisfy the check.
        DamageRig rig;
        rig.Hp(c.current, c.base);
        EXPECT_EQ(rig.Level(), c.level);
        EXPECT_EQ(rig.fire->activeSelf(), c.level > 0.0f);
    }
}

TEST(MorskDamageView, ALevelWritesItsWholeLookAndAMissingOneChangesNothing) {
    DamageRig rig;
    rig.view->DetermineDamageLevel(0.35f);
    EXPECT_EQ(rig.Level(), 1.0f) << "exactly 0.35 is the middle level";
    rig.view->DetermineDamageLevel(0.75f);
    EXPECT_EQ(rig.Level(), 0.0f) << "exactly 0.75 is undamaged";
    // Every ordered comparison with NaN is false, so both bounds are passed over and the level
    // keeps its initial 0.
    rig.view->DetermineDamageLevel(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(rig.Level(), 0.0f);

    rig.view->SetDamageLevel(2);
    const engine::Material& hull = *rig.view->_morskMat;
    EXPECT_EQ(hull.GetVector(MorskDamageView::DamageMask), engine::Vector4(2.0f));
    EXPECT_EQ(hull.GetVector(MorskDamageView::UVScale), engine::Vector4(3.0f));
    EXPECT_EQ(hull.GetVector(MorskDamageView::UVOffset), engine::Vector4(1.0f));
    EXPECT_EQ(hull.GetVector(MorskDamageView::FireRange), engine::Vector4(0.5f));
    EXPECT_TRUE(rig.fire->activeSelf());

    // Only level 0 keeps a definition. The ratio 0.1 asks for level 2, which is now out of range,
    // so the hull value 2 and the fire set by the direct call above must survive.
    rig.view->_damageViewDefinitions.resize(1);
    rig.view->DetermineDamageLevel(0.1f);
    EXPECT_EQ(rig.Level(), 2.0f) << "no definition for level 2: the look stays";
    EXPECT_TRUE(rig.fire->activeSelf());
}

TEST(MorskDamageView, LooksAgainOnEveryHpChangeProgressionChangeAndEnable) {
    DamageRig rig;
    rig.Hp(20, 100);
    EXPECT_EQ(rig.Level(), 2.0f);

    // The raid has HP of its own.
    rig.raid.current = 60;
    // Setting the property alone does not reach the view, which listens to the signal. When it
    // fires, the raid provider answers with 60 of 100, and 0.6 is level 1.
    rig.progression.SetValue(Core::MissionProgressType::RaidEvent);
    rig.bus->Fire(Core::MissionProgressTypeChangedSignal{});
    EXPECT_EQ(rig.Level(), 1.0f);

    // No signal follows these two changes, so the old level would remain. Switching the object off
    // and on runs OnEnable, which finds 90 of 100, or 0.9, and picks level 0.
    rig.progression.SetValue(Core::MissionProgressType::Regular);
    rig.regular.current = 90;
    rig.view->gameObject()->SetActive(false);
    rig.view->gameObject()->SetActive(true);
    EXPECT_EQ(rig.Level(), 0.0f) << "re-evaluated when enabled";
}

TEST(MorskDamageView, TheParticleOpacityIsWrittenOnTheByteScale) {
    DamageRig rig;
    engine::Material* smoke = engine::Material::Create(static_cast<engine::Shader*>(nullptr));
    // Red and blue lie outside 0 to 1 to exercise the clamp, and green falls exactly halfway
    // between two 255ths to exercise the rounding.
    smoke->SetColor(MorskDamageView::BaseColor, engine::Color(1.5f, 0.5f, -0.2f, 1.0f));
    rig.view->_particleMaterials.push_back(smoke);
    // The fraction separates truncation from rounding: the expected alpha is 127/255, where
    // rounding would give 128/255.
    rig.view->SetParticleMaterialOpacity(127.9f);
    const engine::Color colour = smoke->GetColor(MorskDamageView::BaseColor);
    EXPECT_FLOAT_EQ(colour.r, 1.0f);
    EXPECT_FLOAT_EQ(colour.g, 128.0f / 255.0f) << "127.5 rounds to the even 128";
    EXPECT_FLOAT_EQ(colour.b, 0.0f);
    EXPECT_FLOAT_EQ(colour.a, 127.0f / 255.0f);
}

} // namespace
} // namespace Game::Menus::MorskDamageView_test
