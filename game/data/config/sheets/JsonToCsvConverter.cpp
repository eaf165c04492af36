/*
 * Lays a JSON tree out as a sheet by walking it three times: GetPaths collects the column paths,
 * GetRowCount measures the height, and Filler puts the values into a grid of that size. The walks
 * must agree on how a path is spelled and how many rows an item takes, because Filler finds
 * columns by path text and indexes rows without a bounds check. ConvertToCsv runs them in this
 * order, then derives the types from the filled grid and turns the cells into text.
 */
#include "game/data/config/sheets/JsonToCsvConverter.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kit/dotnet/NumberFormat.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {
namespace {

using kit::JsonKind;
using kit::JsonValue;

bool IsContainer(const JsonValue& value) {
    return value.IsObject() || value.IsArray();
}

// An empty prefix adds no full stop, so top-level members keep their bare names; "items[]" and
// "id" give "items[].id".
std::string Join(const std::string& prefix, std::string_view name) {
    return prefix.empty() ? std::string(name) : prefix + "." + std::string(name);
}

void CheckNoNestedList(const JsonValue& list) {
    for (size_t i = 0; i < list.Size(); ++i) {
        if (list.At(i).IsArray()) {
            throw std::runtime_error("Nested arrays are not supported");
        }
    }
}

// Declared ahead because ListPaths and ObjectPaths call each other, one level of the JSON at a
// time.
void ObjectPaths(const JsonValue& object, std::vector<std::string>& paths);

// A list's columns under its name ("" for the top-level list): one "name[]"
// column for plain values, the members' columns for objects.
void ListPaths(const JsonValue& list, const std::string& name, std::vector<std::string>& paths) {
    // Every item is checked, not only the first: a list after a plain value
    // would otherwise be counted into the rows and then silently dropped.
    CheckNoNestedList(list);
    if (list.Size() == 0) {
        return;
    }
    // The first item alone decides the form of the list. A list that starts with a plain value or
    // null gets the single "name[]" column, so a member of an object further down finds no column
    // in Filler::Put and throws there.
    if (!IsContainer(list.At(0))) {
        if (!name.empty()) {
            paths.push_back(name + "[]");
        }
        // A top-level list of plain values has no name to build a column from and leaves without a
        // path; Filler then fails on its first value that is not null.
        return;
    }
    const std::string prefix = name.empty() ? std::string() : name + "[]";
    // All items are walked, since a later one may have members the first lacks:
    // [{"id":"a"},{"id":"b","w":2.5}] needs both "id" and "w". The repeats this produces are
    // removed in GetPaths.
    for (size_t i = 0; i < list.Size(); ++i) {
        const JsonValue item = list.At(i);
        if (!item.IsObject()) {
            continue;
        }
        std::vector<std::string> inner;
        ObjectPaths(item, inner);
        for (const std::string& path : inner) {
            paths.push_back(Join(prefix, path));
        }
    }
}

void ObjectPaths(const JsonValue& object, std::vector<std::string>& paths) {
    for (size_t i = 0; i < object.Size(); ++i) {
        const std::string name(object.KeyAt(i));
        const JsonValue value = object.ValueAt(i);
        // An object has no column of its own, only its members do, so an empty object leaves no
        // trace among the paths.
        if (value.IsObject()) {
            std::vector<std::string> inner;
            ObjectPaths(value, inner);
            for (const std::string& path : inner) {
                paths.push_back(name + "." + path);
            }
        } else if (value.IsArray()) {
            ListPaths(value, name, paths);
        } else {
            paths.push_back(name);
        }
    }
}

std::vector<std::string> GetPaths(const JsonValue& token) {
    std::vector<std::string> found;
    if (token.IsObject()) {
        ObjectPaths(token, found);
    } else {
        ListPaths(token, std::string(), found);
    }
    std::vector<std::string> distinct;
    std::unordered_set<std::string> seen;
    for (std::string& path : found) {
        // The set gets a copy of the path before the original is moved out, so later repeats are
        // still recognized.
        if (seen.insert(path).second) {
            distinct.push_back(std::move(path));
        }
    }
    // The sort has to be stable to keep first-seen order within a depth: s.k, s.t.u, n, m becomes
    // n, m, s.k, s.t.u.
    std::stable_sort(distinct.begin(), distinct.end(), [](const std::string& a, const std::string& b) {
        return std::count(a.begin(), a.end(), '.') < std::count(b.begin(), b.end(), '.');
    });
    return distinct;
}

// Lists inside an object start side by side on its first row, so an object is as tall as its
// tallest member; the items of a list stand below each other, so their heights add up.
// {"id":"a","p":[{"t":"g","n":[1,2]},{"t":"h"}]} takes 3 rows: 2 for the first item of p and 1 for
// the second.
size_t GetRowCount(const JsonValue& token) {
    if (token.IsObject()) {
        // At least one row even for an empty object or one with only empty lists, so that its
        // plain members have a place.
        size_t rows = 1;
        for (size_t i = 0; i < token.Size(); ++i) {
            const JsonValue value = token.ValueAt(i);
            if (IsContainer(value)) {
                rows = std::max(rows, GetRowCount(value));
            }
        }
        return rows;
    }
    size_t rows = 0;
    for (size_t i = 0; i < token.Size(); ++i) {
        const JsonValue item = token.At(i);
        if (IsContainer(item)) {
            rows += GetRowCount(item);
        } else if (!item.IsNull()) {
            rows += 1;
        }
    }
    return rows;
}

// Holds the grid while it is filled, with columns in the order of the given paths. A cell that is
// never written stays a default JsonValue, which Exists() later tells apart from a real one.
class Filler {
public:
    Filler(const std::vector<std::string>& paths, size_t rowCount)
        : _cells(rowCount, std::vector<JsonValue>(paths.size())) {
        for (size_t column = 0; column < paths.size(); ++column) {
            _columns.emplace(paths[column], column);
        }
    }

    // `location` is the object's own column prefix ("" at the top, "items[]"
    // inside a list of objects named items).
    void FillObject(const JsonValue& object, const std::string& location, size_t row) {
        for (size_t i = 0; i < object.Size(); ++i) {
            const std::string path = Join(location, object.KeyAt(i));
            const JsonValue value = object.ValueAt(i);
            if (value.IsObject()) {
                // Members share the row of their object; only list items move down.
                FillObject(value, path, row);
            } else if (value.IsArray()) {
                FillList(value, path, row);
            } else {
                Put(value, path, row);
            }
        }
    }

    // `location` is the list's own path ("" for the top-level list).
    void FillList(const JsonValue& list, const std::string& location, size_t row) {
        const std::string itemLocation = location.empty() ? std::string() : location + "[]";
        for (size_t i = 0; i < list.Size(); ++i) {
            const JsonValue item = list.At(i);
            if (item.IsObject()) {
                FillObject(item, itemLocation, row);
                // The step must equal what GetRowCount gave this item when the grid was sized, or
                // later items would overlap or run past the last row. `row` is a copy, so the
                // caller's other members still start at their own row.
                row += GetRowCount(item);
            } else if (!item.IsArray() && !item.IsNull()) {
                Put(item, location + "[]", row);
                ++row;
            }
        }
    }

    std::vector<std::vector<JsonValue>>& Cells() { return _cells; }

private:
    void Put(const JsonValue& value, const std::string& path, size_t row) {
        const auto column = _columns.find(path);
        if (column == _columns.end()) {
            throw std::runtime_error("No column for the value " + value.Preview() + " at \"" + path +
                                     "\": a list mixes plain values and objects");
        }
        // Nulls stay unwritten, so a column holding nothing else ends up with an empty type.
        if (!value.IsNull()) {
            _cells[row][column->second] = value;
        }
    }

    std::vector<std::vector<JsonValue>> _cells;
    std::unordered_map<std::string, size_t> _columns;
};

std::string TypeName(const JsonValue& value) {
    switch (value.Kind()) {
    case JsonKind::Integer:
    case JsonKind::Unsigned:
        return "int";
    case JsonKind::Float:
        return "float";
    case JsonKind::Bool:
        return "bool";
    default:
        return "string";
    }
}

// The value as the runtime writes it in the invariant culture: True, 0.5, 1E-05.
std::string CellText(const JsonValue& value) {
    switch (value.Kind()) {
    case JsonKind::Integer:
        return kit::NumberFormat::Format(value.GetInt());
    case JsonKind::Unsigned:
        return kit::NumberFormat::Format(value.GetUInt());
    case JsonKind::Float:
        // A whole float loses its fraction here (-2.0 becomes "-2"), so only the types row still
        // tells that the column is "float".
        return kit::NumberFormat::Format(value.GetFloat());
    case JsonKind::Bool:
        return value.GetBool() ? "True" : "False";
    case JsonKind::String:
        return value.GetString();
    default:
        return std::string();
    }
}

} // namespace

CsvSheet JsonToCsvConverter::ConvertToCsv(const JsonValue& token) {
    if (!token.IsObject() && !token.IsArray()) {
        throw std::invalid_argument("Only a JSON object or array can be laid out as a sheet, not " +
                                    std::string(kit::JsonKindName(token.Kind())));
    }
    // Paths come first: collecting them is also what refuses a list inside a list, before any rows
    // are counted or filled.
    const std::vector<std::string> paths = GetPaths(token);
    Filler filler(paths, GetRowCount(token));
    if (token.IsObject()) {
        filler.FillObject(token, std::string(), 0);
    } else {
        filler.FillList(token, std::string(), 0);
    }
    const std::vector<std::vector<JsonValue>>& cells = filler.Cells();

    CsvSheet sheet;
    // The two extra rows are the paths and the types.
    sheet.reserve(cells.size() + 2);
    sheet.push_back(paths);
    CsvRow types(paths.size());
    for (size_t column = 0; column < paths.size(); ++column) {
        for (const auto& row : cells) {
            // The topmost value decides the type of the whole column: above 2.5 and 3 an empty
            // cell is passed over and the column becomes "float".
            if (row[column].Exists()) {
                types[column] = TypeName(row[column]);
                break;
            }
        }
    }
    sheet.push_back(std::move(types));
    for (const auto& row : cells) {
        CsvRow texts;
        texts.reserve(row.size());
        for (const JsonValue& cell : row) {
            texts.push_back(CellText(cell));
        }
        sheet.push_back(std::move(texts));
    }
    return sheet;
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
