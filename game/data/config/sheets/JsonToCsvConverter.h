#pragma once

#include "game/data/config/sheets/CsvSheet.h"
#include "kit/json/JsonValue.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

// Lays a JSON object or array out as sheet rows, so that a shipped section can
// be edited in a spreadsheet and read back by CsvToJsonConverter.
//
// Row 0 holds the column paths, row 1 the column types ("int", "float",
// "string", "bool"; empty for a column with no value), then the data rows. The
// result has no free first row: put one in front before the default converter
// reads it. Paths use the sheet syntax: "name", "name.sub", "name[]" (a list of
// values read down the column) and "name[].sub" (a list of objects); lists
// read across columns ("name[].0") are never written. Paths are ordered by
// depth (fewest full stops first), first-seen order among equals.
//
// Every value goes into the column whose path is its own location (member
// names joined by ".", a list adding "[]"), so "reward.name" never lands in the
// column "name". Cells are written in the invariant culture (True, 0.5); a JSON
// null is an empty cell.
//
// Forms that do not come back the same through CsvToJsonConverter: null
// members, empty lists and empty texts (left out on the way back), a list
// item without a nested object that another item has (it comes back as {}),
// an item of a list of objects whose first column is empty (it joins the item
// above), a column of integers with a fraction further down (typed "int" by
// its first value), integers outside 32 bits, and a first-column text
// beginning with "//" (a comment row to the reader). Members come back
// ordered by depth: plain members first, then nested ones.
class JsonToCsvConverter {
public:
    // Throws std::invalid_argument for a token that is neither an object nor an
    // array (or missing), and std::runtime_error for a list inside a list
    // ("Nested arrays are not supported") or a value that finds no column (an
    // object among the plain values of a list); nothing partial comes back.
    static CsvSheet ConvertToCsv(const kit::JsonValue& token);
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
