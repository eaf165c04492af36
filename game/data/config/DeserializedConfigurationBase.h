#pragma once

#include <string>
#include <string_view>

#include "kit/json/JsonFwd.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {

// What every configuration section with a typed form shares (the typed
// side is DeserializedConfiguration<T>; C++ cannot give a class and a
// class template one name, so this base carries the suffix while the type
// registry knows it as "...RemoteConfig.DeserializedConfiguration").
//
// The typed form is built from three layers, each later one winning field by
// field:
//   1. the shipped default, the resource "Configs/<namespace>.<typed class>";
//   2. the A/B value: for a typed field with a ConfigJsonProviderAttribute,
//      the JSON text in the named public field of the section (a text that is
//      empty or not JSON is ignored without a word);
//   3. the content-server file: for a typed field with a
//      CdnJsonProviderAttribute, the value under that key of the section's
//      cached file, when the section names one.
// An override replaces the whole field (a list is replaced, not extended);
// one that does not fit the field leaves the field as it was. A shipped
// default that is missing or does not read (broken text, not an object, a
// value that does not fit its field) is one logged error; the class's own
// initial values stand in for the whole file, and the overrides still apply.
class DeserializedConfigurationBase {
public:
    static constexpr const char* ResourcesFolderName = "Configs";

    virtual ~DeserializedConfigurationBase() = default;

    // The content-server file this section reads, with or without ".json";
    // empty or blank for none. Only the A/B configuration sets it.
    std::string CdnFileName;

    // "<namespace>.<simple name>" of the type, the shipped default's name.
    static std::string GetConfigFileName(const kit::TypeInfo& type);
    // Where this run's copy of CdnFileName lies in the cache (set by
    // ConfigManager at start-up, also when the download failed).
    void SetCdnConfigFilePath(std::string path) { _cdnConfigFilePath = std::move(path); }
    const std::string& CdnConfigFilePath() const { return _cdnConfigFilePath; }

    // How overrides are read: maps and lists end up holding exactly what the
    // text holds. Shared with the sheet converters.
    static const kit::JsonReadOptions& SerializerSettings();

    static void Describe(kit::TypeBuilder<DeserializedConfigurationBase>& type);

protected:
    DeserializedConfigurationBase() = default;
    DeserializedConfigurationBase(const DeserializedConfigurationBase&) = default;
    DeserializedConfigurationBase& operator=(const DeserializedConfigurationBase&) = default;

    // Fills `typed`, a new object of exactly `typedType`, from the shipped
    // default. False (after one logged error naming the file and what is
    // wrong with it) when the file is missing or does not read; `typed` may
    // then hold part of it.
    bool ReadShippedDefault(const kit::TypeInfo& typedType, void* typed);
    // The A/B values and the content-server file over whatever `typed` holds.
    void ApplyOverrides(const kit::TypeInfo& typedType, void* typed);

private:
    void PopulateUsingRemote(const kit::TypeInfo& typedType, void* typed);
    void OverrideFieldsWithCdn(const kit::TypeInfo& typedType, void* typed);

    std::string _cdnConfigFilePath;
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
