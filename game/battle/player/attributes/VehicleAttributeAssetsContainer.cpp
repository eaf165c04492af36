/*
 * Turns the shipped list of attribute assets into a look-up from kind to list position and answers
 * the menus from it. Reading the JSON fills the list, the after-read hook then builds the look-up,
 * and GetAttributeAssets goes through it instead of searching the list. Code that edits the list
 * by hand must call RebuildAttributeAssets before it asks for a kind.
 */
#include "game/battle/player/attributes/VehicleAttributeAssetsContainer.h"

#include "game/core/services/loca/LocaHelper.h"
#include "game/core/util/scene/JsonScriptableLoader.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

namespace {
std::string KindName(VehicleAttributeType type) {
    return kit::EnumOf<VehicleAttributeType>().ToText(static_cast<uint64_t>(type));
}
} // namespace

std::string VehicleAttributeAsset::AttributeName() const { return Core::LocaHelper::GetText(attributeNameLocaKey); }

void VehicleAttributeAsset::Describe(kit::TypeBuilder<VehicleAttributeAsset>& type) {
    using C = VehicleAttributeAsset;
    type.Name("Game.Player.VehicleAttributeAsset");
    type.Field("AttributeType", &C::AttributeType).Json("AttributeType");
    type.Field("Icon", &C::Icon).Json("Icon");
    type.Field("attributeNameLocaKey", &C::attributeNameLocaKey).Json("attributeNameLocaKey");
}

std::shared_ptr<VehicleAttributeAssetsContainer> VehicleAttributeAssetsContainer::GetInstance() {
    // The JSON reader has to be registered before the base class looks for the asset, or the first
    // call would have nothing to read it with.
    Core::UseJsonScriptableLoader<VehicleAttributeAssetsContainer>();
    return SingletonScriptable::GetInstance();
}

const VehicleAttributeAsset* VehicleAttributeAssetsContainer::GetAttributeAssets(VehicleAttributeType type) const {
    const auto found = _attributeAssets.find(type);
    // The range test covers a list that shrank after the last rebuild: a stored place 3 in a list
    // of two counts as no asset instead of reading past the end.
    if (found == _attributeAssets.end() || found->second >= vehicleAttributeAsset.size()) {
        kit::Log::Error("Attribute " + KindName(type) +
                        " has no assets assigned to VehicleAttributeAssetsContainer scriptable object. Please add them!");
        return nullptr;
    }
    return &vehicleAttributeAsset[found->second];
}

void VehicleAttributeAssetsContainer::RebuildAttributeAssets() {
    _attributeAssets.clear();
    // Places are stored rather than pointers, so they still hold when the list grows and moves its
    // elements. Charm, Diving, Charm, Zeppelin gives Charm 0, Diving 1 and Zeppelin 3.
    for (size_t i = 0; i < vehicleAttributeAsset.size(); ++i) {
        const VehicleAttributeType type = vehicleAttributeAsset[i].AttributeType;
        // A duplicate would otherwise leave the kinds after it without
        // their assets: the rest of the list still counts.
        if (!_attributeAssets.try_emplace(type, i).second) {
            kit::Log::Error("VehicleAttributeAssetsContainer: a second asset of the attribute " + KindName(type) +
                            " is left out; the first one stays");
        }
    }
}

void VehicleAttributeAssetsContainer::Describe(kit::TypeBuilder<VehicleAttributeAssetsContainer>& type) {
    using C = VehicleAttributeAssetsContainer;
    type.Name("Game.Player.VehicleAttributeAssetsContainer").OnAfterRead([](C& container) {
        container.RebuildAttributeAssets();
    });
    type.Field("vehicleAttributeAsset", &C::vehicleAttributeAsset).Json("vehicleAttributeAsset");
}

} // namespace Game::Player
