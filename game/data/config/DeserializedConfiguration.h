#pragma once

#include <memory>
#include <stdexcept>

#include "game/data/config/DeserializedConfigurationBase.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {

// A configuration section whose structured data is the typed class T (a
// plain class with a public parameterless constructor; its initial values are
// the fallbacks for members the shipped file leaves out). The section class
// derives from this and holds the A/B variables as public fields:
//
//     class LocalizationConfiguration final : public DeserializedConfiguration<LocaConfigDeserialized> { ... };
//
// The typed form is built on the first GetDeserialized and kept for the run.
template <class T> class DeserializedConfiguration : public DeserializedConfigurationBase {
public:
    // A shipped default that is missing or broken is logged once, and the
    // typed form starts from T's constructed values instead.
    T& GetDeserialized() {
        if (!_deserialized) {
            auto typed = std::make_unique<T>();
            if (!ReadShippedDefault(kit::TypeOf<T>(), typed.get())) {
                // A file that failed half-way has filled some fields: none of it counts.
                typed = std::make_unique<T>();
            }
            ApplyOverrides(kit::TypeOf<T>(), typed.get());
            _deserialized = std::move(typed);
        }
        return *_deserialized;
    }
    bool HasDeserialized() const { return _deserialized != nullptr; }

    std::string GetConfigFileName() const { return DeserializedConfigurationBase::GetConfigFileName(kit::TypeOf<T>()); }

    // The JSON layer's callbacks on the section object. Reading the section
    // after its typed form exists would leave the two disagreeing.
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {
        if (_deserialized) {
            throw std::logic_error("The section " + kit::TypeOf<T>().Name() +
                                   " was read again after its typed form was built");
        }
    }

    static void Describe(kit::TypeBuilder<DeserializedConfiguration>& type) {
        type.Name("Pellan.PellanKeltaIntegration.RemoteConfig.DeserializedConfiguration`1[" +
                  kit::TypeOf<T>().FullName() + "]")
            .template Generic<T>("Pellan.PellanKeltaIntegration.RemoteConfig.DeserializedConfiguration`1")
            .template Base<DeserializedConfigurationBase>()
            .Abstract()
            .OnBeforeWrite([](DeserializedConfiguration& section) { section.OnBeforeSerialize(); })
            .OnAfterRead([](DeserializedConfiguration& section) { section.OnAfterDeserialize(); });
    }

protected:
    DeserializedConfiguration() = default;

private:
    std::unique_ptr<T> _deserialized;
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
