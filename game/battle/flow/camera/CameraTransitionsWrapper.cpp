/*
 * Turns the JSON text of a blend table into the engine's blend settings. GetInstance makes sure
 * the resource store has a loader for the type; that loader calls Read, which passes the rows one
 * by one to ReadRow. Failures differ in reach: an unusable document gives null, an unusable list
 * gives an empty table, and an unusable row costs only itself.
 */
#include "game/battle/flow/camera/CameraTransitionsWrapper.h"

#include <string>
#include <utility>

#include "engine/device/ResourceStore.h"
#include "engine/device/Resources.h"
#include "kit/core/Log.h"
#include "kit/json/JsonDocument.h"
#include "kit/json/JsonNumber.h"
#include "kit/reflect/TypeBuilder.h"

namespace Game {
namespace {

// One row, or the reason it cannot be used.
bool ReadRow(const kit::JsonValue& row, engine::CameraCustomBlend& out, std::string& why) {
    const kit::JsonValue from = row.Find("From");
    const kit::JsonValue to = row.Find("To");
    if (!from.IsString() || !to.IsString() || from.GetString().empty() || to.GetString().empty()) {
        why = "it needs the names \"From\" and \"To\"";
        return false;
    }
    // Filled before the blend is checked, so after a false return the row may be half set and the
    // caller has to drop it.
    out.from = from.GetString();
    out.to = to.GetString();
    // The blend and both its parts are optional: whatever is absent keeps the default of
    // CameraCustomBlend.
    const kit::JsonValue blend = row.Find("Blend");
    const kit::JsonValue style = blend.Find("Style");
    if (style.Exists()) {
        // A style that is present but not a string ends up as nullopt, and is refused just like an
        // unknown name.
        const auto parsed = style.IsString() ? engine::ParseCameraBlendStyle(style.GetString()) : std::nullopt;
        if (!parsed) {
            why = "its style " + style.Preview() + " is no blend style";
            return false;
        }
        out.blend.style = *parsed;
    }
    if (const kit::JsonValue time = blend.Find("Time"); time.Exists()) {
        std::string error;
        if (!kit::JsonNumber::Read(time, out.blend.time, &error)) {
            why = "its time " + time.Preview() + " is no number";
            return false;
        }
    }
    return true;
}

} // namespace

std::shared_ptr<CameraTransitionsWrapper> CameraTransitionsWrapper::GetInstance() {
    engine::ResourceStore& store = engine::Resources::Store();
    // The store is asked on every call instead of a static flag being kept, so a new store gets
    // its loader too. This has to come before the base class's GetInstance, which relies on the
    // loader.
    if (!store.HasLoader<CameraTransitionsWrapper>()) {
        store.RegisterLoader<CameraTransitionsWrapper>(
            [](const engine::TextAsset& asset) { return Read(asset.text, asset.path); });
    }
    return SingletonScriptable<CameraTransitionsWrapper>::GetInstance();
}

std::shared_ptr<CameraTransitionsWrapper> CameraTransitionsWrapper::Read(std::string_view text,
                                                                         std::string_view source) {
    const kit::JsonDocument document = kit::JsonDocument::Parse(text);
    if (!document.Ok() || !document.Root().IsObject()) {
        kit::Log::Error("The camera blend table '" + std::string(source) + "' is no JSON object" +
                        (document.Ok() ? std::string() : ": " + document.Error().ToString()));
        return nullptr;
    }
    auto table = std::make_shared<engine::CameraBlenderSettings>();
    const kit::JsonValue rows = document.Root().Find("BlenderSettings").Find("CustomBlends");
    // Only a list of the wrong kind is logged; an absent one passes silently. Either way the loop
    // below is skipped and the table stays empty.
    if (rows.Exists() && !rows.IsArray()) {
        kit::Log::Error("The camera blend table '" + std::string(source) + "' has no list of rows: every switch "
                        "takes the brain's default blend");
    }
    for (size_t i = 0; rows.IsArray() && i < rows.Size(); ++i) {
        engine::CameraCustomBlend row;
        std::string why;
        if (ReadRow(rows.At(i), row, why)) {
            table->customBlends.push_back(std::move(row));
        } else {
            // The index counts the rows left out as well, so it matches the position in the asset,
            // starting at 0.
            kit::Log::Error("The camera blend table '" + std::string(source) + "' leaves out row " +
                            std::to_string(i) + ": " + why);
        }
    }
    auto wrapper = std::make_shared<CameraTransitionsWrapper>();
    // From here on the table is held through a pointer to const, so all rows must be in before
    // this line.
    wrapper->BlenderSettings = std::move(table);
    return wrapper;
}

// No fields are described, because Read builds the content from the parsed document.
void CameraTransitionsWrapper::Describe(kit::TypeBuilder<CameraTransitionsWrapper>& type) {
    type.Name("Game.CameraTransitionsWrapper");
}

} // namespace Game
