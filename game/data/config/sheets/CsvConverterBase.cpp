/*
 * Runs the part of a conversion that converters share. Both Convert overloads end in Run, one
 * after turning loose cells into texts, the other with a copy of the caller's texts. Run passes
 * the sheet through the preprocessor chain and hands the result to the derived class's
 * ConvertInternal.
 */
#include "game/data/config/sheets/CsvConverterBase.h"

#include <any>
#include <string>

#include "game/data/config/sheets/CsvRowDiscarder.h"
#include "game/data/config/sheets/CsvRowSizeRectifier.h"
#include "game/data/config/sheets/TypeBasedCsvColumnDiscarder.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {
namespace {

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so both text
// types can be tried in turn. A null C string reads as an empty cell.
std::string CellText(const std::any& cell, size_t row, size_t column) {
    if (const auto* text = std::any_cast<std::string>(&cell)) {
        return *text;
    }
    if (const auto* text = std::any_cast<const char*>(&cell)) {
        return *text ? std::string(*text) : std::string();
    }
    throw std::runtime_error("The cell at row " + std::to_string(row) + ", column " + std::to_string(column) +
                             " is not text (" +
                             (cell.has_value() ? kit::ReadableTypeName(cell.type()) : std::string("empty")) + ")");
}

} // namespace

std::vector<std::unique_ptr<ICsvPreprocessor>> CsvConverterBase::GetCsvPreprocessors() const {
    std::vector<std::unique_ptr<ICsvPreprocessor>> chain;
    chain.push_back(std::make_unique<CsvRowDiscarder>(RowsToDiscardFromBeginning()));
    // The leading rows are already gone when this step runs, so it needs the shifted index: with
    // the defaults, types row 2 becomes 2 - 1 = 1.
    chain.push_back(std::make_unique<TypeBasedCsvColumnDiscarder>(AfterDiscarding(TypesRowIndex())));
    chain.push_back(std::make_unique<CsvRowSizeRectifier>());
    return chain;
}

size_t CsvConverterBase::AfterDiscarding(size_t rowIndex) const {
    const size_t discarded = RowsToDiscardFromBeginning();
    // Without this check the unsigned subtraction below would wrap to a huge index.
    if (rowIndex < discarded) {
        throw std::runtime_error("Header row " + std::to_string(rowIndex) + " lies among the " +
                                 std::to_string(discarded) + " rows dropped from the beginning");
    }
    return rowIndex - discarded;
}

std::shared_ptr<void> CsvConverterBase::Convert(const CsvCells& sheet, const CsvObjectType& objectType) {
    CsvSheet texts;
    texts.reserve(sheet.size());
    // This runs before any row is dropped, so a cell that is not text fails the conversion even in
    // a notes or comment row, and the error gives zero-based positions in the sheet as handed
    // over.
    for (size_t row = 0; row < sheet.size(); ++row) {
        CsvRow& out = texts.emplace_back();
        out.reserve(sheet[row].size());
        for (size_t column = 0; column < sheet[row].size(); ++column) {
            out.push_back(CellText(sheet[row][column], row, column));
        }
    }
    return Run(std::move(texts), objectType);
}

std::shared_ptr<void> CsvConverterBase::Convert(const CsvSheet& sheet, const CsvObjectType& objectType) {
    return Run(sheet, objectType);
}

// Takes the sheet by value because preprocessors may move rows out of what they are given.
std::shared_ptr<void> CsvConverterBase::Run(CsvSheet sheet, const CsvObjectType& objectType) {
    for (const std::unique_ptr<ICsvPreprocessor>& preprocessor : GetCsvPreprocessors()) {
        sheet = preprocessor->Preprocess(sheet, *this);
    }
    return ConvertInternal(sheet, objectType);
}

void CsvConverterBase::Describe(kit::TypeBuilder<CsvConverterBase>& type) {
    type.Name("Pellan.PellanKeltaIntegration.RemoteConfig.Conversion.CsvConverterBase").Abstract();
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
