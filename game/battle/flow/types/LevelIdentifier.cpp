/*
 * Converts level identifiers to file names and back, and supplies their map-key hash and JSON
 * fields. FileName joins a kind's prefix and the design number with an underscore; the string
 * constructor splits at the first underscore and looks the prefix up again. The two prefix tables
 * mirror each other, so a new kind with files has to enter both or its names will not read back.
 */
#include "game/battle/flow/types/LevelIdentifier.h"

#include <functional>
#include <stdexcept>

#include "kit/core/HashCombine.h"
#include "kit/dotnet/InvariantParse.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game {
namespace {

// Matches the whole prefix, case included. The full file name is passed only for the error text.
Game::LevelType TypeOfPrefix(std::string_view prefix, std::string_view fileName) {
    if (prefix == "Level") {
        return LevelType::Regular;
    }
    if (prefix == "BonusLevel") {
        return LevelType::BonusAirplane;
    }
    if (prefix == "Tutorial") {
        return LevelType::Tutorial;
    }
    if (prefix == "BonusCargoLevel") {
        return LevelType::BonusCargoHunt;
    }
    if (prefix == "BonusParatrooperLevel") {
        return LevelType::BonusParatrooperHunt;
    }
    throw std::out_of_range("\"" + std::string(fileName) + "\" does not begin with a level prefix");
}

} // namespace

LevelIdentifier::LevelIdentifier(std::string_view fileName) {
    const size_t first = fileName.find('_');
    // The prefix is judged before the underscore is required: without one, substr yields the whole
    // name, so "Level" passes here and fails below with std::invalid_argument, while an unknown
    // word throws std::out_of_range.
    LevelType = TypeOfPrefix(fileName.substr(0, first), fileName);
    if (first == std::string_view::npos) {
        throw std::invalid_argument("\"" + std::string(fileName) + "\" has no design number");
    }
    const std::string_view rest = fileName.substr(first + 1);
    // The number ends at the next underscore or at the end of the name: "Level_4_old" leaves
    // "4_old", of which "4" is parsed.
    const std::string_view design = rest.substr(0, rest.find('_'));
    if (!kit::InvariantParse::TryParse(design, DesignId)) {
        throw std::invalid_argument("\"" + std::string(fileName) + "\" has no design number");
    }
}

std::string_view LevelIdentifier::GetLevelPrefix(Game::LevelType levelType) {
    switch (levelType) {
    case LevelType::Regular:
        return "Level";
    case LevelType::Tutorial:
        return "Tutorial";
    case LevelType::BonusAirplane:
        return "BonusLevel";
    case LevelType::BonusCargoHunt:
        return "BonusCargoLevel";
    case LevelType::BonusParatrooperHunt:
        return "BonusParatrooperLevel";
    case LevelType::BonusPlaneHunt:
        break;
    }
    return "None";
}

// Hashes exactly the two fields that KeyEqual compares, as an unordered map requires: keys that
// compare equal must hash alike.
size_t LevelIdentifier::KeyHash::operator()(const LevelIdentifier& id) const {
    return kit::HashCombine(std::hash<int32_t>()(id.DesignId),
                            std::hash<int32_t>()(static_cast<int32_t>(id.LevelType)));
}

std::string LevelIdentifier::FileName() const {
    return std::string(GetLevelPrefix(LevelType)) + "_" + std::to_string(DesignId);
}

void LevelIdentifier::Describe(kit::TypeBuilder<LevelIdentifier>& type) {
    type.Name("Game.LevelIdentifier");
    type.Field("DesignId", &LevelIdentifier::DesignId).Json("design_id");
    // Level files and the level tools hold the kind as its number.
    type.Field("LevelType", &LevelIdentifier::LevelType).Json("level_type").EnumAsNumber();
}

} // namespace Game
