/*
 * Turns unit types into model templates through a table read from JSON. A lookup goes from type to
 * entry to model name, and the first use of a name reads its file, picks the builder of its kind
 * and registers a template with the running engine; later uses get that template from the
 * registry. Failures are remembered by name, so a bad model costs one log line and then counts as
 * absent. Unit properties are read off the templates once and cached by type.
 */
#include "game/battle/units/kinds/UnitPrefabContainer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/device/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/battle/units/kinds/UnitModelData.h"
#include "game/battle/units/kinds/UnitModelKinds.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Units {
namespace {

// The value is widened to the 64-bit form that ToText takes; a value of -1 would arrive with all
// 64 bits set.
std::string TypeName(::Game::UnitType type) {
    return kit::EnumOf<::Game::UnitType>().ToText(static_cast<uint64_t>(static_cast<int64_t>(type)));
}

// A model name is one plain file name: the table names files inside the
// models' folder and nothing else.
bool IsPlainName(const std::string& name) {
    // The empty check is needed because all_of is true for an empty range. Dots and slashes fail,
    // so "ship_01" passes while "../ship" and "ship.json" do not.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

} // namespace

UnitPrefabContainer::UnitPrefabContainer() = default;
UnitPrefabContainer::~UnitPrefabContainer() = default;

std::shared_ptr<UnitPrefabContainer> UnitPrefabContainer::GetInstance() {
    engine::ResourceStore& store = engine::Resources::Store();
    // The loader is registered once per store, so later calls go straight to Load.
    if (!store.HasLoader<UnitPrefabContainer>()) {
        store.RegisterLoader<UnitPrefabContainer>([](const engine::TextAsset& asset) {
            std::shared_ptr<UnitPrefabContainer> table = FromJson(asset.text, asset.path);
            if (!table) {
                // FromJson reports unparsable text as null; the throw hands that to the store as a
                // failed load instead of a null table.
                throw std::runtime_error(asset.path + " could not be read");
            }
            return table;
        });
    }
    return engine::Resources::Load<UnitPrefabContainer>(ResourceName);
}

std::shared_ptr<UnitPrefabContainer> UnitPrefabContainer::FromJson(const std::string& text, const std::string& source) {
    auto table = std::make_shared<UnitPrefabContainer>();
    const kit::JsonResult read = kit::Json::Populate(text, *table, {source});
    // Two degrees of failure: text that does not parse gives no table, while text that parses with
    // a bad value is logged and the table is kept with what was read.
    if (!read.Parsed()) {
        return nullptr;
    }
    if (!read) {
        kit::Log::Error(source + ": " + read.FirstError());
    }
    table->DropDuplicates(source);
    return table;
}

void UnitPrefabContainer::DropDuplicates(const std::string& source) {
    std::vector<UnitTypeToPrefab> kept;
    kept.reserve(_unitPrefabs.size());
    // Entries are taken in file order and moved into the new list, so with A:x, B:y, A:z the
    // result is A:x, B:y and the last one is logged.
    for (UnitTypeToPrefab& entry : _unitPrefabs) {
        const bool seen = std::any_of(kept.begin(), kept.end(),
                                      [&entry](const UnitTypeToPrefab& k) { return k.UnitType == entry.UnitType; });
        if (seen) {
            kit::Log::Error(source + " lists the unit type " + TypeName(entry.UnitType) +
                            " more than once; its first entry is used");
            continue;
        }
        kept.push_back(std::move(entry));
    }
    _unitPrefabs = std::move(kept);
}

// The pointer leads into _unitPrefabs and holds only while that vector is unchanged.
const UnitPrefabContainer::UnitTypeToPrefab* UnitPrefabContainer::FindEntry(::Game::UnitType type) const {
    const auto found = std::find_if(_unitPrefabs.begin(), _unitPrefabs.end(),
                                    [type](const UnitTypeToPrefab& entry) { return entry.UnitType == type; });
    return found != _unitPrefabs.end() ? &*found : nullptr;
}

engine::GameObject* UnitPrefabContainer::Model(const std::string& name) {
    // A name that failed once returns here without touching the file again, for as long as this
    // table lives.
    if (name.empty() || _brokenModels.count(name) > 0) {
        return nullptr;
    }
    // Needs a running engine, as the current one is dereferenced at once.
    engine::PrefabRegistry& prefabs = engine::Engine::Current()->Prefabs();
    // One string serves both as the registry key and as the resource path: "tanker" becomes
    // "Units/tanker".
    const std::string templateName = ModelFolder + name;
    if (!prefabs.Contains(templateName)) {
        // Logs the reason, marks the name as broken and returns null, so each failed step below
        // can leave with a single return.
        const auto broken = [this, &name](const std::string& why) -> engine::GameObject* {
            kit::Log::Error("The unit model " + name + " " + why + "; the fallback model stands in for it");
            _brokenModels.insert(name);
            return nullptr;
        };
        // Checked before the path is used for loading, so a name cannot lead out of the models'
        // folder.
        if (!IsPlainName(name)) {
            return broken("is not a plain file name");
        }
        const std::shared_ptr<const engine::TextAsset> file = engine::Resources::LoadText(templateName);
        if (!file) {
            return broken("has no file " + templateName);
        }
        UnitModelData data;
        const kit::JsonResult read = kit::Json::Populate(file->text, data, {file->path});
        // Stricter than the table: a single bad value rejects the whole model, so no template is
        // built from half-read data.
        if (!read) {
            return broken("could not be read (" + read.FirstError() + ")");
        }
        const UnitModelKinds::Builder builder = UnitModelKinds::Find(data.Template);
        if (!builder) {
            return broken("names the template \"" + data.Template + "\", which no unit kind builds");
        }
        // The extensions are fixed at registration; one added later does not reach a model that is
        // already registered.
        const std::vector<UnitModelKinds::Builder> extensions = UnitModelKinds::ExtensionsOf(data.Template);
        // Everything is captured by value because the function is kept by the registry and data is
        // a local here. The kind's builder runs first, so extensions find its components in place.
        prefabs.Register(templateName, [builder, extensions, data](engine::GameObject& root) {
            builder(root, data);
            for (const UnitModelKinds::Builder extension : extensions) {
                extension(root, data);
            }
        });
    }
    return prefabs.Get(templateName);
}

engine::GameObject* UnitPrefabContainer::TorpedoSensorPrefab() {
    return Model(torpedoSensorPrefab);
}

// Only a missing entry throws; an entry with an empty name or a broken model returns null, and the
// fallback is not tried.
engine::GameObject* UnitPrefabContainer::GetUnitPrefab(::Game::UnitType type) {
    const UnitTypeToPrefab* entry = FindEntry(type);
    if (!entry) {
        throw std::out_of_range("UnitsConfigNewShips has no entry for the unit type " + TypeName(type));
    }
    return Model(entry->Prefab);
}

// Can still be null, when the fallback itself is unset or broken.
engine::GameObject* UnitPrefabContainer::GetUnitPrefabOrDefault(::Game::UnitType type) {
    const UnitTypeToPrefab* entry = FindEntry(type);
    engine::GameObject* model = entry ? Model(entry->Prefab) : nullptr;
    return model ? model : Model(_fallbackUnit);
}

// Answers by building the model if needed, so the first call for a type may read a file and log.
// The fallback does not count.
bool UnitPrefabContainer::HasPrefabForUnit(::Game::UnitType type) {
    const UnitTypeToPrefab* entry = FindEntry(type);
    return entry && Model(entry->Prefab) != nullptr;
}

UnitProperties UnitPrefabContainer::GetUnitProperties(::Game::UnitType type) {
    // The first call builds the models of all entries, which makes it far more costly than later
    // ones. The map is created before it is filled, so even an empty result counts as cached.
    if (!_propertyCache) {
        _propertyCache.emplace();
        for (const UnitTypeToPrefab& entry : _unitPrefabs) {
            engine::GameObject* model = Model(entry.Prefab);
            CoreGameUnit* unit = model ? model->GetComponent<CoreGameUnit>() : nullptr;
            // Entries without a usable model or unit component stay out of the cache and get the
            // fallback's properties below.
            if (unit) {
                _propertyCache->emplace(entry.UnitType, unit->GetProperties());
            }
        }
    }
    const auto found = _propertyCache->find(type);
    if (found != _propertyCache->end()) {
        return found->second;
    }
    engine::GameObject* fallback = Model(_fallbackUnit);
    CoreGameUnit* unit = fallback ? fallback->GetComponent<CoreGameUnit>() : nullptr;
    // With no usable fallback either, the caller gets default properties rather than an error.
    return unit ? unit->GetProperties() : UnitProperties{};
}

void UnitPrefabContainer::UnitTypeToPrefab::Describe(kit::TypeBuilder<UnitTypeToPrefab>& type) {
    type.Name("Game.Units.UnitPrefabContainer+UnitTypeToPrefab");
    // The Json names are the keys in the asset; changing one stops existing data from filling the
    // field.
    type.Field("UnitType", &UnitTypeToPrefab::UnitType).Json("UnitType");
    type.Field("Prefab", &UnitTypeToPrefab::Prefab).Json("Prefab");
}

void UnitPrefabContainer::Describe(kit::TypeBuilder<UnitPrefabContainer>& type) {
    type.Name("Game.Units.UnitPrefabContainer");
    type.Field("torpedoSensorPrefab", &UnitPrefabContainer::torpedoSensorPrefab).Json("torpedoSensorPrefab");
    type.Field("_fallbackUnit", &UnitPrefabContainer::_fallbackUnit, kit::MemberAccess::Private).Json("_fallbackUnit");
    type.Field("_unitPrefabs", &UnitPrefabContainer::_unitPrefabs, kit::MemberAccess::Private).Json("_unitPrefabs");
}

} // namespace Game::Units
