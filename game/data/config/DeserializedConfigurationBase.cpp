#include "game/data/config/DeserializedConfigurationBase.h"

#include <any>
#include <memory>
#include <stdexcept>

#include "engine/device/Files.h"
#include "engine/device/Resources.h"
#include "game/data/config/CdnJsonProviderAttribute.h"
#include "game/data/config/ConfigJsonProviderAttribute.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/json/JsonRecordCodec.h"
#include "kit/reflect/Reflection.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
namespace {

constexpr kit::BindingFlags PublicInstance = kit::BindingFlags::Public | kit::BindingFlags::Instance;

// Everything after the configuration waits for it without a time-out, and
// the section is first read deep inside start-up: a shipped file that does
// not read is one error, and the section goes on with its class's own values.
bool ReportMissingDefault(const kit::TypeInfo& typedType, const std::string& why) {
    kit::Log::Error("Local config file for " + typedType.FullName() +
                    " is missing. Save config file by using 'Pellan/Config Editor' menu item\n" + "Error: " + why +
                    "\nGoing on with the defaults of " + typedType.Name());
    return false;
}

// Replaces one field of the typed form with the value read from JSON: the
// field starts again from its type's initial value, so the override stands
// on its own, and it gets its old value back when the JSON does not fit.
// Returns the first error, empty on success.
std::string ReplaceField(const kit::FieldInfo& field, const kit::ObjectRef& target, const kit::JsonValue& value,
                         const std::string& source, bool reportedByCaller = false) {
    const std::any previous = field.GetValue(target);
    field.SetValue(target, std::any());
    kit::JsonReadContext ctx(source, DeserializedConfigurationBase::SerializerSettings().replaceMaps);
    if (reportedByCaller) {
        ctx.KeepErrorsOutOfTheLog();
    }
    field.ReadJson(target, value, ctx);
    if (ctx.ErrorCount() == 0) {
        return {};
    }
    field.SetValue(target, previous);
    return ctx.FirstError();
}

bool IsBlankText(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

} // namespace

std::string DeserializedConfigurationBase::GetConfigFileName(const kit::TypeInfo& type) {
    return type.Namespace() + "." + type.Name();
}

const kit::JsonReadOptions& DeserializedConfigurationBase::SerializerSettings() {
    static const kit::JsonReadOptions settings{{}, true};
    return settings;
}

bool DeserializedConfigurationBase::ReadShippedDefault(const kit::TypeInfo& typedType, void* typed) {
    const std::string resource = std::string(ResourcesFolderName) + "/" + GetConfigFileName(typedType);
    std::shared_ptr<const engine::TextAsset> asset = engine::Resources::LoadText(resource);
    if (!asset) {
        return ReportMissingDefault(typedType, "The resource \"" + resource + "\" does not exist");
    }
    const kit::JsonDocument document = kit::JsonDocument::Parse(asset->text);
    if (!document.Ok()) {
        return ReportMissingDefault(typedType, resource + ": " + document.Error().ToString());
    }
    if (!document.Root().IsObject()) {
        return ReportMissingDefault(typedType, resource + " holds " +
                                                   std::string(kit::JsonKindName(document.Root().Kind())) +
                                                   ", not an object");
    }
    kit::JsonReadContext ctx(resource);
    ctx.KeepErrorsOutOfTheLog();
    kit::JsonRecordCodec::Read(document.Root(), typedType, typed, ctx);
    if (ctx.ErrorCount() == 1) {
        return ReportMissingDefault(typedType, ctx.FirstError());
    }
    if (ctx.ErrorCount() > 1) {
        return ReportMissingDefault(typedType, ctx.FirstError() + " (the first of " +
                                                   std::to_string(ctx.ErrorCount()) + " errors in the file)");
    }
    return true;
}

void DeserializedConfigurationBase::ApplyOverrides(const kit::TypeInfo& typedType, void* typed) {
    PopulateUsingRemote(typedType, typed);
    OverrideFieldsWithCdn(typedType, typed);
}

void DeserializedConfigurationBase::PopulateUsingRemote(const kit::TypeInfo& typedType, void* typed) {
    const kit::ObjectRef self = kit::ObjectRef::Of(this);
    const kit::ObjectRef target(typed, &typedType);
    for (const kit::FieldInfo* field : typedType.GetFields(PublicInstance)) {
        const auto* provider = field->GetAttribute<ConfigJsonProviderAttribute>();
        if (!provider) {
            continue;
        }
        // An A/B text that is missing, empty, not JSON or of the wrong shape
        // leaves the shipped value; only a value the JSON layer refuses is
        // reported, by that layer.
        try {
            const kit::FieldInfo* source =
                kit::Reflection::GetObjectField(self, provider->FieldName, PublicInstance, false);
            if (!source) {
                continue;
            }
            const std::any value = source->GetValue(self);
            const auto* text = std::any_cast<std::string>(&value);
            if (!text || text->empty()) {
                continue;
            }
            const kit::JsonDocument document = kit::JsonDocument::Parse(*text);
            if (!document.Ok()) {
                continue;
            }
            ReplaceField(*field, target, document.Root(), "A/B value " + provider->FieldName);
        } catch (const std::exception&) {
        }
    }
}

void DeserializedConfigurationBase::OverrideFieldsWithCdn(const kit::TypeInfo& typedType, void* typed) {
    // A section whose A/B configuration names no file reads none, even when
    // an older file of it is still in the cache.
    if (IsBlankText(CdnFileName) || _cdnConfigFilePath.empty() || !engine::Files::Exists(_cdnConfigFilePath)) {
        return;
    }
    const std::optional<std::string> text = engine::Files::ReadAllText(_cdnConfigFilePath);
    if (!text) {
        kit::Log::Error("Error parsing JObject for " + typedType.Name() + ": " + _cdnConfigFilePath +
                        " cannot be read");
        return;
    }
    const kit::JsonDocument document = kit::JsonDocument::Parse(*text);
    if (!document.Ok() || !document.Root().IsObject()) {
        const std::string why =
            document.Ok()
                ? "the file holds " + std::string(kit::JsonKindName(document.Root().Kind())) + ", not an object"
                : document.Error().ToString();
        kit::Log::Error("Error parsing JObject for " + typedType.Name() + ": " + why);
        return;
    }
    const kit::ObjectRef target(typed, &typedType);
    for (const kit::FieldInfo* field : typedType.GetFields(PublicInstance)) {
        const auto* provider = field->GetAttribute<CdnJsonProviderAttribute>();
        if (!provider) {
            continue;
        }
        const kit::JsonValue value = document.Root().FindExact(provider->Key);
        if (!value) {
            kit::Log::Error(provider->Key + " is not present in " + CdnFileName);
            continue;
        }
        // One error per refused field: its message carries the JSON layer's first.
        const std::string error = ReplaceField(*field, target, value, CdnFileName, true);
        if (!error.empty()) {
            kit::Log::Error("Error overriding " + field->Name() + " of " + typedType.Name() + " with cdn: " + error);
        }
    }
}

void DeserializedConfigurationBase::Describe(kit::TypeBuilder<DeserializedConfigurationBase>& type) {
    type.Name("Pellan.PellanKeltaIntegration.RemoteConfig.DeserializedConfiguration").Abstract();
    type.Field("CdnFileName", &DeserializedConfigurationBase::CdnFileName).Json("CdnFileName");
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
