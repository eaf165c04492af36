#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/SceneFwd.h"
#include "game/battle/flow/types/UnitType.h"
#include "game/battle/units/types/IUnitPrefabContainer.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Units {

// The shipped table of unit models, the data asset "UnitsConfigNewShips":
// which model stands for which unit type, the fallback model for a type
// without one, and the torpedo-sensor model. A model is named by its file
// "Units/<name>" (its values and its kind's template builder); its template
// is registered in the engine as "Units/<name>" on first use.
//
// Bad data never stops a level: a model file that is missing, damaged or of
// an unknown kind is one logged error and counts as not set (the fallback
// model stands in); a type listed twice is one logged error when the table
// is read, and its first entry is the one used.
class UnitPrefabContainer final : public IUnitPrefabContainer {
public:
    static constexpr const char* ResourceName = "UnitsConfigNewShips";
    static constexpr const char* ModelFolder = "Units/";

    struct UnitTypeToPrefab {
        ::Game::UnitType UnitType = ::Game::UnitType::None;
        // A model file's name; empty for none.
        std::string Prefab;

        static void Describe(kit::TypeBuilder<UnitTypeToPrefab>& type);
    };

    UnitPrefabContainer();
    ~UnitPrefabContainer() override;

    // The running engine's table, read on first use and kept; null, after one
    // logged error, when the resource is missing or damaged.
    static std::shared_ptr<UnitPrefabContainer> GetInstance();
    // A table read from text (tests, tools), with the same checks.
    static std::shared_ptr<UnitPrefabContainer> FromJson(const std::string& text, const std::string& source);

    engine::GameObject* TorpedoSensorPrefab();
    // Throws std::out_of_range naming the type when no entry has it.
    engine::GameObject* GetUnitPrefab(::Game::UnitType type);
    // The entry's model, else the fallback model.
    engine::GameObject* GetUnitPrefabOrDefault(::Game::UnitType type);
    bool HasPrefabForUnit(::Game::UnitType type);
    UnitProperties GetUnitProperties(::Game::UnitType type) override;

    const std::vector<UnitTypeToPrefab>& Entries() const { return _unitPrefabs; }

    static void Describe(kit::TypeBuilder<UnitPrefabContainer>& type);

private:
    // Drops later entries of a type listed twice, logging each.
    void DropDuplicates(const std::string& source);
    const UnitTypeToPrefab* FindEntry(::Game::UnitType type) const;
    // The model's template; null for an empty name or a model that cannot be built.
    engine::GameObject* Model(const std::string& name);

    std::string torpedoSensorPrefab;
    std::string _fallbackUnit;
    std::vector<UnitTypeToPrefab> _unitPrefabs;
    std::optional<std::map<::Game::UnitType, UnitProperties>> _propertyCache;
    // Models that failed once, so each is reported once.
    std::set<std::string> _brokenModels;
};

} // namespace Game::Units
