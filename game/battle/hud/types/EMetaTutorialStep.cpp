/*
 * Gives the reflection builder the enum's type name and a text for each tutorial step. The pairs
 * are written by hand, so a step added to the header needs its own row here.
 */
#include "game/battle/hud/types/EMetaTutorialStep.h"

#include "kit/reflect/EnumBuilder.h"

void Describe(kit::EnumBuilder<EMetaTutorialStep>& e) {
    e.Name("EMetaTutorialStep");
    // Values are paired explicitly because the numbers have gaps: BackToMenu is 45 though it
    // stands eighth, so position says nothing about value.
    e.Values({{EMetaTutorialStep::Undefined, "Undefined"},
              {EMetaTutorialStep::OpenArmory, "OpenArmory"},
              {EMetaTutorialStep::OpenShardedArmory, "OpenShardedArmory"},
              {EMetaTutorialStep::SelectTorpedoSpeedUpgrade, "SelectTorpedoSpeedUpgrade"},
              {EMetaTutorialStep::DoTorpedoSpeedUpgrade, "DoTorpedoSpeedUpgrade"},
              {EMetaTutorialStep::SelectTorpedoReloadUpgrade, "SelectTorpedoReloadUpgrade"},
              {EMetaTutorialStep::DoTorpedoReloadUpgrade, "DoTorpedoReloadUpgrade"},
              {EMetaTutorialStep::BackToMenu, "BackToMenu"},
              {EMetaTutorialStep::TapToUpgradeVehicle, "TapToUpgradeVehicle"},
              {EMetaTutorialStep::OpenPorts, "OpenPorts"},
              {EMetaTutorialStep::PortInfo, "PortInfo"},
              {EMetaTutorialStep::BuildPort, "BuildPort"},
              {EMetaTutorialStep::SelectLeaguesButton, "SelectLeaguesButton"}});
}
