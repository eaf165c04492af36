#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/config/sheets/CsvObjectType.h"
#include "game/data/config/sheets/CsvSheet.h"
#include "game/data/config/sheets/ICsvPreprocessor.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

// Turns one authored sheet into an object of a typed field's type. The
// default layout: row 0 free for notes, row 1 the column paths, row 2 the
// column types, then the data rows; "//" rows are comments.
//
// A conversion is all or nothing: a cell that is not text, a value that does
// not read as its column's type, a sheet too short for its header rows, a
// duplicate key or a tree that does not fit the type throws
// std::runtime_error, and nothing partial comes back. Cells are read in the
// invariant culture, so a sheet converts the same on every author's machine.
class CsvConverterBase {
public:
    virtual ~CsvConverterBase() = default;

    virtual size_t RowsToDiscardFromBeginning() const { return 1; }
    // Counted before the leading rows are dropped.
    virtual size_t PathsRowIndex() const { return 1; }
    virtual size_t TypesRowIndex() const { return 2; }
    // Builds the object from the preprocessed sheet.
    virtual std::shared_ptr<void> ConvertInternal(CsvSheet& sheet, const CsvObjectType& objectType) = 0;
    // In the order they run.
    virtual std::vector<std::unique_ptr<ICsvPreprocessor>> GetCsvPreprocessors() const;

    std::shared_ptr<void> Convert(const CsvCells& sheet, const CsvObjectType& objectType);
    std::shared_ptr<void> Convert(const CsvSheet& sheet, const CsvObjectType& objectType);
    template <class T> T Convert(const CsvCells& sheet) { return Take<T>(Convert(sheet, CsvObjectType::Of<T>())); }
    template <class T> T Convert(const CsvSheet& sheet) { return Take<T>(Convert(sheet, CsvObjectType::Of<T>())); }

    static void Describe(kit::TypeBuilder<CsvConverterBase>& type);

protected:
    CsvConverterBase() = default;
    CsvConverterBase(const CsvConverterBase&) = default;
    CsvConverterBase& operator=(const CsvConverterBase&) = default;

    // A header row's place once the leading rows are gone.
    size_t AfterDiscarding(size_t rowIndex) const;

private:
    template <class T> static T Take(const std::shared_ptr<void>& converted) {
        if (!converted) {
            throw std::runtime_error("The sheet converter returned nothing");
        }
        return std::move(*static_cast<T*>(converted.get()));
    }
    std::shared_ptr<void> Run(CsvSheet sheet, const CsvObjectType& objectType);
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
