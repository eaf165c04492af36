/*
 * Converts a sheet into an object in two stages: the rows become a JSON tree, then the requested
 * type reads itself from that tree through a context that gathers errors.
 */
#include "game/data/config/sheets/DefaultCsvConverter.h"

#include <stdexcept>

#include "game/data/config/DeserializedConfigurationBase.h"
#include "game/data/config/sheets/CsvToJsonConverter.h"
#include "kit/json/Json.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

std::shared_ptr<void> DefaultCsvConverter::ConvertInternal(CsvSheet& sheet, const CsvObjectType& objectType) {
    const CsvToken token = CsvToJsonConverter::ConvertToToken(sheet, objectType, AfterDiscarding(PathsRowIndex()),
                                                              AfterDiscarding(TypesRowIndex()));
    // The label names the target type in the context, and replaceMaps comes from the shared
    // configuration settings rather than a value chosen here.
    kit::JsonReadContext ctx("sheet for " + objectType.Name(),
                             DeserializedConfigurationBase::SerializerSettings().replaceMaps);
    std::shared_ptr<void> converted = objectType.Read(token.Root(), ctx);
    // Problems are counted in the context, so the count has to be looked at before the object is
    // handed out; the message carries the first one.
    if (ctx.ErrorCount() > 0) {
        throw std::runtime_error("The sheet does not fit " + objectType.Name() + ": " + ctx.FirstError());
    }
    return converted;
}

void DefaultCsvConverter::Describe(kit::TypeBuilder<DefaultCsvConverter>& type) {
    type.Name("Pellan.PellanKeltaIntegration.RemoteConfig.Conversion.DefaultCsvConverter").Base<CsvConverterBase>();
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion

KIT_REGISTER_TYPE(Pellan::PellanKeltaIntegration::RemoteConfig::Conversion::DefaultCsvConverter)
