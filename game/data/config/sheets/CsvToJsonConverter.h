#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/data/config/sheets/CsvObjectType.h"
#include "game/data/config/sheets/CsvSheet.h"
#include "kit/json/JsonValue.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

// The JSON tree built from a sheet, before it is read into its type.
class CsvToken {
public:
    CsvToken();
    ~CsvToken();
    CsvToken(CsvToken&&) noexcept;
    CsvToken& operator=(CsvToken&&) noexcept;

    kit::JsonValue Root() const;
    // The tree as JSON text, as a shipped default or a content-server file
    // would hold it.
    std::string ToString(bool indented = false) const;

    nlohmann::ordered_json& Tree() { return *_root; }

private:
    std::unique_ptr<nlohmann::ordered_json> _root;
};

// Builds the JSON tree of a preprocessed sheet from its paths and types rows
// (see CsvConverterBase for the layout). Column paths:
//   name          a member, from the element's first row (an empty cell leaves it out)
//   name[]        a list read down the column over the element's rows (empty cells skipped)
//   name.sub      a nested object made of the columns that begin with "name."
//   name[].sub    a list of nested objects; the element's rows group into its items
//   name[].0 ...  a list read across the columns, from the element's first row
// For a list type every item starts at a row whose first cell is not empty and
// goes on over the rows below whose first cell is empty.
class CsvToJsonConverter {
public:
    // Throws std::runtime_error for a cell that does not read as its column's
    // type (after logging "<type> expected but got <text>"), a sheet without
    // its header rows, a key given by two columns, or paths nested past reason.
    static CsvToken ConvertToToken(const CsvSheet& sheet, const CsvObjectType& objectType, size_t pathsRow,
                                   size_t typesRow);
    static CsvToken ConvertToToken(const CsvSheet& sheet, bool asList, size_t pathsRow, size_t typesRow);
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
