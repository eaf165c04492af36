#pragma once

#include <any>
#include <string>
#include <vector>

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

// A sheet as the authoring tools hand it over: rows of cells, each cell an
// object that must hold text (std::string or a C string).
using CsvCells = std::vector<std::vector<std::any>>;
// A sheet of texts, as the preprocessors and converters pass it on.
using CsvRow = std::vector<std::string>;
using CsvSheet = std::vector<CsvRow>;

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
