#include "game/battle/player/types/VehicleAttribute.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/player/types/ExtraAmmunitionAttribute.h"
#include "game/battle/player/types/IExtraAmmunitionLender.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"

namespace Game::Player {
namespace {

using List = std::vector<std::shared_ptr<VehicleAttribute>>;

std::shared_ptr<VehicleAttribute> ReadOne(const std::string& json) {
    List list;
    kit::Json::Populate("[" + json + "]", list);
    return list.size() == 1 ? list[0] : nullptr;
}

TEST(VehicleAttributes, TheTypeIsTheKindsExactNameOrItsNumber) {
    struct Case {
        const char* json;
        bool extraAmmunition;
    };
    const Case cases[] = {
        {R"({"type": "ExtraAmmunition"})", true},
        {R"({"type": 1})", true},
        {R"({"type": "1"})", true},
        {R"({"type": "extraammunition"})", false},
        {R"({"type": "DamageReduction"})", false},
        {R"({"type": "3"})", false},
        {R"({"type": "0"})", false},
        {R"({"type": "Sonar"})", false},
        {R"({"extra_ammo": []})", false},
    };
    for (const Case& c : cases) {
        kit::LogCapture log;
        const std::shared_ptr<VehicleAttribute> read = ReadOne(c.json);
        EXPECT_EQ(dynamic_cast<ExtraAmmunitionAttribute*>(read.get()) != nullptr, c.extraAmmunition) << c.json;
        if (!c.extraAmmunition) {
            EXPECT_EQ(read, nullptr) << c.json << ": an unreadable kind is no attribute";
        }
    }
    kit::LogCapture log;
    EXPECT_EQ(ReadOne(R"({"type": "XpGain", "multiplier": 1.5})"), nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "XpGain is not built yet")) << "a kind without its class says so";
}

TEST(VehicleAttributes, AnExtraAmmunitionGrantReadsItsDefaultsAndWritesBackWhatItHolds) {
    const std::shared_ptr<VehicleAttribute> read = ReadOne(R"({"type": "ExtraAmmunition", "extra_ammo": [
        {"ammo_id": "7.62x51mmShell", "calculation_type": "Flat", "per_hp": 500},
        {"ammo_id": "HeavyTorpedo", "calculation_type": 1, "amount": 2, "remove_sub_placement": "end"}]})");
    auto* attribute = dynamic_cast<ExtraAmmunitionAttribute*>(read.get());
    ASSERT_NE(attribute, nullptr);
    ASSERT_EQ(attribute->ExtraAmmunitionDatas.size(), 2u);
    const ExtraAmmunitionData& flat = attribute->ExtraAmmunitionDatas[0];
    EXPECT_EQ(flat.AmmoId, "7.62x51mmShell");
    EXPECT_EQ(flat.Amount, 1u) << "a missing amount is one";
    const ExtraAmmunitionData& perHp = attribute->ExtraAmmunitionDatas[1];
    EXPECT_EQ(perHp.CalculationType, ExtraAmmunitionCalculationType::PerEnemyHp);
    EXPECT_EQ(perHp.PerHp, 1u) << "a missing health step is one";
    EXPECT_EQ(perHp.Amount, 2u);
    EXPECT_EQ(perHp.RemoveSubPlacement, "end");
    EXPECT_FALSE(perHp.AddSubPlacement.has_value());

    List list{read};
    EXPECT_EQ(kit::Json::Serialize(list),
              R"([{"type":"ExtraAmmunition","extra_ammo":[{"ammo_id":"7.62x51mmShell","calculation_type":"Flat",)"
              R"("amount":1},{"ammo_id":"HeavyTorpedo","calculation_type":"PerEnemyHp","per_hp":1,"amount":2,)"
              R"("remove_sub_placement":"end"}]}])")
        << "a flat grant has no health step";
}

class RecordingLender final : public IExtraAmmunitionLender {
public:
    void Lend(const std::vector<ExtraAmmunitionData>& grants) override { lent += static_cast<int>(grants.size()); }
    void TakeBack() override { ++takenBack; }
    int lent = 0;
    int takenBack = 0;
};

// The attribute belongs to the vehicle's blueprint and outlives every
// mission; each mission has its own lender.
TEST(VehicleAttributes, EachActivationLendsThroughTheMissionBeingPlayed) {
    ExtraAmmunitionAttribute attribute({ExtraAmmunitionData("7.62x51mmShell", ExtraAmmunitionCalculationType::Flat,
                                                            300, std::nullopt, std::nullopt)});
    attribute.Activate();
    EXPECT_FALSE(attribute.EverInjected()) << "no mission: nothing to lend through";
    RecordingLender first;
    RecordingLender second;
    for (RecordingLender* lender : {&first, &second}) {
        kit::DiContainer mission("Mission");
        mission.BindInstance<IExtraAmmunitionLender>(*lender);
        mission.Start();
        Core::PKSceneContext::InitSceneContext(mission, Core::SceneContextType::Mission);
        attribute.Activate();
        attribute.Disable();
        attribute.Dispose();
        Core::PKSceneContext::RemoveContainer(mission);
    }
    EXPECT_TRUE(attribute.EverInjected());
    EXPECT_EQ(first.lent, 1);
    EXPECT_EQ(second.lent, 1) << "the second mission's lender, not the first one's";
    EXPECT_EQ(first.takenBack, 2);
    EXPECT_EQ(second.takenBack, 2);
    attribute.Dispose();
    EXPECT_EQ(second.takenBack, 2) << "once disposed, the mission's lender is let go";
}

} // namespace
} // namespace Game::Player
