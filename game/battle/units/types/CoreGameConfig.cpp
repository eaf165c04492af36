#include "game/battle/units/types/CoreGameConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Units {
namespace {

// {"x", "y", "width", "height"}, y standing for world z.
struct RectData {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static void Describe(kit::TypeBuilder<RectData>& type) {
        type.Name("Game.Units.CoreGameConfig+Rect");
        type.Field("x", &RectData::x).Json("x");
        type.Field("y", &RectData::y).Json("y");
        type.Field("width", &RectData::width).Json("width");
        type.Field("height", &RectData::height).Json("height");
    }
};

} // namespace

void CoreGameConfig::Describe(kit::TypeBuilder<CoreGameConfig>& type) {
    type.Name("Game.Units.CoreGameConfig");
    type.Property(
            "_quadTreeRect",
            [](const CoreGameConfig& config) {
                const engine::Rect& r = config._quadTreeRect;
                return RectData{r.x, r.y, r.width, r.height};
            },
            [](CoreGameConfig& config, RectData r) {
                config._quadTreeRect = engine::Rect{r.x, r.y, r.width, r.height};
            })
        .Json("_quadTreeRect");
}

} // namespace Game::Units
