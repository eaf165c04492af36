/*
 * Registers the severity names and the JSON keys of a rule's settings and of its report. Both
 * records hold a Severity, so one enum description serves the two.
 */
#include "game/battle/flow/level/LevelValidationRule.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Game::LevelSystem {

void Describe(kit::EnumBuilder<LevelValidationRule::Severity>& e) {
    e.Name("Game.LevelSystem.LevelValidationRule+Severity");
    // Names are listed by hand, so an enumerator added to the header needs an entry here to have
    // one.
    e.Values({{LevelValidationRule::Severity::Disabled, "Disabled"},
              {LevelValidationRule::Severity::Info, "Info"},
              {LevelValidationRule::Severity::Warning, "Warning"},
              {LevelValidationRule::Severity::Error, "Error"}});
}

void LevelValidationRule::Config::Describe(kit::TypeBuilder<Config>& type) {
    type.Name("Game.LevelSystem.LevelValidationRule+Config");
    type.Field("Name", &Config::Name).Json("Name");
    // Not marked EnumAsNumber as in the level files; settings may say "Error" or give a number.
    type.Field("Severity", &Config::Severity).Json("Severity");
}

void LevelValidationRule::Output::Describe(kit::TypeBuilder<Output>& type) {
    type.Name("Game.LevelSystem.LevelValidationRule+Output");
    type.Field("Rule", &Output::Rule).Json("Rule");
    type.Field("Severity", &Output::Severity).Json("Severity");
    type.Field("Messages", &Output::Messages).Json("Messages");
}

} // namespace Game::LevelSystem
