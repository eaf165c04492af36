/*
 * Turns the vehicle ids read from the data asset into loaded blueprints and answers lookups over
 * them. Reading fills _submarineIds, then the after-read hook ResolveSubmarines builds _submarines
 * from it; the list constructor fills _submarines directly and leaves the ids empty. Both ways end
 * in CheckDefault and leave no null entry, so the lookups dereference entries without a test.
 * Searches run in list order, so the earliest match wins.
 */
#include "game/battle/player/types/VehicleBlueprintContainer.h"

#include <algorithm>
#include <utility>

#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/core/util/scene/JsonScriptableLoader.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

VehicleBlueprintContainer::VehicleBlueprintContainer() = default;

VehicleBlueprintContainer::VehicleBlueprintContainer(std::vector<std::shared_ptr<PlayerVehicleBlueprint>> submarines)
    : _submarines(std::move(submarines)) {
    // Null entries must go before CheckDefault, which dereferences what it visits.
    std::erase(_submarines, nullptr);
    CheckDefault();
}

VehicleBlueprintContainer::~VehicleBlueprintContainer() = default;

std::shared_ptr<VehicleBlueprintContainer> VehicleBlueprintContainer::GetInstance() {
    // The loader is set up before the base class is asked, since that call may read the asset.
    Core::UseJsonScriptableLoader<VehicleBlueprintContainer>();
    return SingletonScriptable::GetInstance();
}

void VehicleBlueprintContainer::ResolveSubmarines() {
    // Starting from an empty list makes a repeated read replace the blueprints instead of
    // appending to them.
    _submarines.clear();
    _submarines.reserve(_submarineIds.size());
    for (const std::string& id : _submarineIds) {
        // The resources log a missing or damaged file themselves.
        if (std::shared_ptr<PlayerVehicleBlueprint> blueprint = PlayerVehicleBlueprint::LoadShipped(id)) {
            _submarines.push_back(std::move(blueprint));
        } else {
            kit::Log::Error("VehicleBlueprintContainer: the vehicle " + id +
                            " has no readable blueprint and is left out of the list");
        }
    }
    CheckDefault();
}

// Only reports: nothing is marked or stored here, and FindDefault makes the same choice again at
// each call. An empty list logs nothing.
void VehicleBlueprintContainer::CheckDefault() {
    if (!_submarines.empty() && std::none_of(_submarines.begin(), _submarines.end(),
                                             [](const auto& blueprint) { return blueprint->IsDefault(); })) {
        kit::Log::Error("VehicleBlueprintContainer: no vehicle is marked default; the first one, " +
                        _submarines.front()->Identifier() + ", serves as the default");
    }
}

// Points into _submarines itself, so the result holds only until that list changes. Null means an
// empty list.
const std::shared_ptr<PlayerVehicleBlueprint>* VehicleBlueprintContainer::FindDefault() const {
    if (_submarines.empty()) {
        return nullptr;
    }
    const auto found = std::find_if(_submarines.begin(), _submarines.end(),
                                    [](const auto& blueprint) { return blueprint->IsDefault(); });
    return found == _submarines.end() ? &_submarines.front() : &*found;
}

bool VehicleBlueprintContainer::TryGetSubmarineBp(const std::string& id,
                                                  std::shared_ptr<PlayerVehicleBlueprint>& blueprint) const {
    const auto found = std::find_if(_submarines.begin(), _submarines.end(),
                                    [&id](const auto& candidate) { return candidate->Identifier() == id; });
    if (found != _submarines.end()) {
        blueprint = *found;
        return true;
    }
    const std::shared_ptr<PlayerVehicleBlueprint>* fallback = FindDefault();
    // The caller's pointer is overwritten on failure too, so no earlier value survives a false
    // answer.
    blueprint = fallback ? *fallback : nullptr;
    if (blueprint) {
        kit::Log::Warning("VehicleBlueprintContainer: no vehicle \"" + id + "\"; the default vehicle " +
                          blueprint->Identifier() + " is answered");
    }
    return blueprint != nullptr;
}

std::vector<std::string> VehicleBlueprintContainer::AllIds() const {
    std::vector<std::string> ids;
    ids.reserve(_submarines.size());
    for (const auto& blueprint : _submarines) {
        ids.push_back(blueprint->Identifier());
    }
    return ids;
}

std::string VehicleBlueprintContainer::DefaultId() const {
    const std::shared_ptr<PlayerVehicleBlueprint>* found = FindDefault();
    return found ? (*found)->Identifier() : std::string();
}

bool VehicleBlueprintContainer::Contains(const std::string& id) const {
    return std::any_of(_submarines.begin(), _submarines.end(),
                       [&id](const auto& blueprint) { return blueprint->Identifier() == id; });
}

void VehicleBlueprintContainer::Describe(kit::TypeBuilder<VehicleBlueprintContainer>& type) {
    using C = VehicleBlueprintContainer;
    type.Name("Game.Player.VehicleBlueprintContainer");
    // The file's "_submarines" key fills the id list, not the member of the same name, which holds
    // the loaded blueprints.
    type.Field("_submarines", &C::_submarineIds, kit::MemberAccess::Private).Json("_submarines");
    type.OnAfterRead(&C::ResolveSubmarines);
}

} // namespace Game::Player
