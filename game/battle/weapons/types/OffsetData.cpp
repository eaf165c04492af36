#include "game/battle/weapons/types/OffsetData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {
namespace {

// The engine's vectors carry no JSON mapping of their own; these records
// are their written form.
struct VectorJson {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static void Describe(kit::TypeBuilder<VectorJson>& type) {
        type.Name("Game.Weapons.OffsetData+VectorJson");
        type.Field("x", &VectorJson::x).Json("x");
        type.Field("y", &VectorJson::y).Json("y");
        type.Field("z", &VectorJson::z).Json("z");
    }
};

struct QuaternionJson {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static void Describe(kit::TypeBuilder<QuaternionJson>& type) {
        type.Name("Game.Weapons.OffsetData+QuaternionJson");
        type.Field("x", &QuaternionJson::x).Json("x");
        type.Field("y", &QuaternionJson::y).Json("y");
        type.Field("z", &QuaternionJson::z).Json("z");
        type.Field("w", &QuaternionJson::w).Json("w");
    }
};

struct TransformJson {
    VectorJson position;
    QuaternionJson rotation;
    VectorJson scale{1.0f, 1.0f, 1.0f};

    static TransformJson From(const Util::Helpers::TransformData& data) {
        TransformJson json;
        json.position = {data.position.x, data.position.y, data.position.z};
        json.rotation = {data.rotation.x, data.rotation.y, data.rotation.z, data.rotation.w};
        json.scale = {data.scale.x, data.scale.y, data.scale.z};
        return json;
    }
    Util::Helpers::TransformData ToData() const {
        return Util::Helpers::TransformData({position.x, position.y, position.z},
                                            engine::Quaternion(rotation.w, rotation.x, rotation.y, rotation.z),
                                            {scale.x, scale.y, scale.z});
    }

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
