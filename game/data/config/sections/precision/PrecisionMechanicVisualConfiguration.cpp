/*
 * Reads the settings of the precision markers and keeps the number drawn at once within limits.
 * Describe registers the fields and a hook that runs after a read; the hook corrects the draw
 * count and logs it. The angle limits pass through a small helper type, because their JSON form is
 * an object of its own.
 */
#include "game/data/config/sections/precision/PrecisionMechanicVisualConfiguration.h"

#include <algorithm>
#include <string>

#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

// How the JSON writes the angle limits: {"x", "y"}.
struct AngleLimits {
    float x = 0.0f;
    float y = 0.0f;

    static void Describe(kit::TypeBuilder<AngleLimits>& type) {
        type.Name("Pellan.PellanKeltaIntegration.Load.PrecisionMechanicVisualConfiguration+AngleLimits");
        type.Field("x", &AngleLimits::x).Json("x");
        type.Field("y", &AngleLimits::y).Json("y");
    }
};

} // namespace

// Corrects the value instead of rejecting the record, so one bad number does not cost the other
// settings. A count of 26 is logged and becomes 25; a count of 0 becomes 1.
void PrecisionMechanicVisualConfiguration::OnAfterDeserialize() {
    // The type is spelled out because the literal 1 is an int and std::clamp could not deduce one
    // common type.
    const uint32_t held = std::clamp<uint32_t>(MaximumConcurrentDraws, 1, MostConcurrentDraws);
    if (held != MaximumConcurrentDraws) {
        // Logged before the assignment below, while the field still holds the value that was read.
        kit::Log::Error("PrecisionMechanicVisualConfiguration: \"concurrent_draw_count\" is " +
                        std::to_string(MaximumConcurrentDraws) + ", outside 1 to " +
                        std::to_string(MostConcurrentDraws) + "; it is taken as " + std::to_string(held));
        MaximumConcurrentDraws = held;
    }
}

void PrecisionMechanicVisualConfiguration::Describe(kit::TypeBuilder<PrecisionMechanicVisualConfiguration>& type) {
    // Without this registration the draw count would stay as read, unlimited.
    type.Name("Pellan.PellanKeltaIntegration.Load.PrecisionMechanicVisualConfiguration")
        .OnAfterRead(&PrecisionMechanicVisualConfiguration::OnAfterDeserialize);
    type.Field("IsEnabled", &PrecisionMechanicVisualConfiguration::IsEnabled).Json("enabled");
    type.Field("MinimumDistanceToDraw", &PrecisionMechanicVisualConfiguration::MinimumDistanceToDraw)
        .Json("min_distance");
    type.Field("MaximumDistanceToDraw", &PrecisionMechanicVisualConfiguration::MaximumDistanceToDraw)
        .Json("max_distance");
    // A property rather than a field: the getter and setter convert between the engine's vector
    // and AngleLimits, so {"x": 6, "y": 3} becomes the vector (6, 3).
    type.Property(
            "MaximumAngleToDraw",
            [](const PrecisionMechanicVisualConfiguration& visuals) {
                return AngleLimits{visuals.MaximumAngleToDraw.x, visuals.MaximumAngleToDraw.y};
            },
            [](PrecisionMechanicVisualConfiguration& visuals, AngleLimits limits) {
                visuals.MaximumAngleToDraw = {limits.x, limits.y};
            })
        .Json("max_angle");
    type.Field("MaximumConcurrentDraws", &PrecisionMechanicVisualConfiguration::MaximumConcurrentDraws)
        .Json("concurrent_draw_count");
}

} // namespace Pellan::PellanKeltaIntegration::Load
