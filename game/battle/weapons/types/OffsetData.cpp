/*
 * Converts an offset to and from JSON and compares two offsets. The reflected property never
 * exposes the transform directly: its getter copies it into a local mirror struct, and its setter
 * builds a new transform from that mirror.
 */
#include "game/battle/weapons/types/OffsetData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {
namespace {

// The written form of the offset's transform; its members are the engine's
// JSON forms of a vector and a quaternion.
struct TransformJson {
    engine::Vector3 position{0.0f};
    // The first component is w, so this is the identity, although the JSON form lists w last.
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 scale{1.0f};

    static TransformJson From(const Util::Helpers::TransformData& data) {
        return TransformJson{data.position, data.rotation, data.scale};
    }
    Util::Helpers::TransformData ToData() const { return Util::Helpers::TransformData(position, rotation, scale); }

    static void Describe(kit::TypeBuilder<TransformJson>& type) {
        type.Name("Game.Weapons.OffsetData+TransformJson");
        type.Field("position", &TransformJson::position).Json("position");
        type.Field("rotation", &TransformJson::rotation).Json("rotation");
        type.Field("scale", &TransformJson::scale).Json("scale");
    }
};

} // namespace

bool OffsetData::operator==(const OffsetData& other) const {
    const auto& a = TransformData;
    const auto& b = other.TransformData;
    // Scale is compared too, so two offsets that place a projectile alike but differ in scale are
    // unequal.
    return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

void OffsetData::Describe(kit::TypeBuilder<OffsetData>& type) {
    type.Name("Game.Weapons.OffsetData");
    type.Property(
            "TransformData", [](const OffsetData& data) { return TransformJson::From(data.TransformData); },
            [](OffsetData& data, TransformJson json) { data.TransformData = json.ToData(); })
        .Json("offset_data");
}

} // namespace Game::Weapons
