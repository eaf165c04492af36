#pragma once

#include <cstddef>

#include "game/data/config/sheets/ICsvPreprocessor.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

// Keeps only the columns whose cell in the types row is exactly "int",
// "bool", "float" or "string"; any other text there marks a column of notes.
class TypeBasedCsvColumnDiscarder final : public ICsvPreprocessor {
public:
    explicit TypeBasedCsvColumnDiscarder(size_t typesRowIndex) : _typesRowIndex(typesRowIndex) {}

    // Throws std::runtime_error when the sheet has no types row.
    CsvSheet Preprocess(CsvSheet& sheet, const CsvConverterBase& converter) override;

private:
    size_t _typesRowIndex;
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
