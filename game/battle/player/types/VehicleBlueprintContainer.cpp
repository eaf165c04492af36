#include "game/battle/player/types/VehicleBlueprintContainer.h"

#include <algorithm>
#include <stdexcept>

#include "game/core/util/scene/JsonScriptableLoader.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

std::shared_ptr<VehicleBlueprintContainer> VehicleBlueprintContainer::GetInstance() {
    Core::UseJsonScriptableLoader<VehicleBlueprintContainer>();
    return SingletonScriptable::GetInstance();
}

std::vector<std::string> VehicleBlueprintContainer::AllIds() const {
    std::vector<std::string> ids;
    ids.reserve(_submarines.size());
    for (const Blueprint& blueprint : _submarines) {
        ids.push_back(blueprint.Identifier);
    }
    return ids;
}

std::string VehicleBlueprintContainer::DefaultId() const {
    const auto found =
        std::find_if(_submarines.begin(), _submarines.end(), [](const Blueprint& b) { return b.IsDefault; });
    if (found == _submarines.end()) {
        throw std::runtime_error("VehicleBlueprintContainer lists no default vehicle");
    }
    return found->Identifier;
}

bool VehicleBlueprintContainer::Contains(const std::string& id) const {
    return std::any_of(_submarines.begin(), _submarines.end(),
                       [&id](const Blueprint& b) { return b.Identifier == id; });
}

void VehicleBlueprintContainer::Blueprint::Describe(kit::TypeBuilder<Blueprint>& type) {
    type.Name("Game.Player.VehicleBlueprintContainer+Blueprint");
    type.Field("Identifier", &Blueprint::Identifier).Json("Identifier");
    type.Field("IsDefault", &Blueprint::IsDefault).Json("IsDefault");
}

void VehicleBlueprintContainer::Describe(kit::TypeBuilder<VehicleBlueprintContainer>& type) {
    type.Name("Game.Player.VehicleBlueprintContainer");
    type.Field("_submarines", &VehicleBlueprintContainer::_submarines, kit::MemberAccess::Private).Json("_submarines");
}

} // namespace Game::Player
