// The ports entry's mark: the ports open and gold hammers in hand.

#include "game/meta/armory/BadgePorts.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/data/config/sections/progression/PortsConfiguration.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/PortData.h"
#include "game/meta/armory/testing/PreviewRig.h"
#include "game/meta/ports/PortsManager.h"

namespace Game::Meta::BadgePorts_test {
namespace {

TEST(BadgePorts, FollowsTheHammersOnceThePortsHaveStartedButNotTheLevel) {
    Armory::Testing::PreviewRig rig;
    ASSERT_TRUE(rig.started);
    Pellan::PellanKeltaIntegration::Load::PortsConfiguration config;
    config.PortsOn = true;
    config.PortsStartLevel = 3;
    Data::PortData portData;
    Data::CurrencyData currency;
    // The ports read this through a reference, so later assignments change the level they see.
    // Declared before the ports, it also outlives them.
    int32_t level = 5;
    PortsManager ports;
    ports.OnInitFinishedFor(config);

    auto* badge = engine::GameObject::Create("BadgePorts")->AddComponent<BadgePorts>();
    // Start keeps the services given here, as it only fills in null ones.
    badge->Use(&ports, &currency);
    rig.Step(3);
    EXPECT_TRUE(badge->gameObject()->activeSelf()) << "no hammers, but not judged before the ports start";
    ports.UsePlayerData(portData, currency, [&level] { return level; });
    // One step lets Update find the ports started and subscribe; the current amount, 0, is
    // reported at once and hides the badge.
    rig.Step();
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    // No step follows: the badge changes within SetValue.
    currency.GetProperty(Data::CurrencyType::GoldHammers).SetValue(2);
    EXPECT_TRUE(badge->gameObject()->activeSelf());

    currency.GetProperty(Data::CurrencyType::GoldHammers).SetValue(0);
    EXPECT_FALSE(badge->gameObject()->activeSelf()) << "the last hammer spent";
    currency.GetProperty(Data::CurrencyType::GoldHammers).SetValue(1);
    EXPECT_TRUE(badge->gameObject()->activeSelf());

    // Below the ports' level: seen at the next change of the hammers only.
    level = 1;
    rig.Step();
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    // There are hammers to spend, but level 1 is below the start level of 3, so the ports count as
    // locked and the badge goes down.
    currency.GetProperty(Data::CurrencyType::GoldHammers).SetValue(4);
    EXPECT_FALSE(badge->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::Meta::BadgePorts_test
