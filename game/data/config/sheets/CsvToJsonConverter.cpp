/*
 * Builds a JSON tree from a sheet by recursion over its column paths. ConvertToToken makes a Table
 * of paths, types and row pointers and starts GetArray or GetObject on it. GetArray cuts the rows
 * into items and gives each to GetObject, which sends dotted paths to ProcessSubPath; that narrows
 * the table to one key's columns, strips the key and calls back into GetArray or GetObject. Tables
 * point at rows owned elsewhere, so those rows must stay in place while the recursion runs.
 */
#include "game/data/config/sheets/CsvToJsonConverter.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <typeindex>
#include <vector>

#include "game/data/config/sheets/ConversionUtil.h"
#include "kit/core/Log.h"
#include "kit/dotnet/InvariantParse.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {
namespace {

using Json = nlohmann::ordered_json;

// Columns of one element: their paths, their types and the element's rows.
struct Table {
    std::vector<std::string> paths;
    std::vector<std::string> types;
    // Not owned: these point into the input sheet or into the storage a SelectColumns caller
    // holds.
    std::vector<const CsvRow*> rows;

    const std::string& Cell(size_t row, size_t column) const {
        // Static, so that a missing cell can be returned by reference like a present one.
        static const std::string empty;
        const CsvRow& cells = *rows[row];
        return column < cells.size() ? cells[column] : empty;
    }
};

// Paths nest a few levels in practice; a path that keeps selecting itself
// (a column named like a prefix of another) stops here instead of
// exhausting the stack.
constexpr int MaxDepth = 32;

void CheckDepth(int depth, const Table& table) {
    // Depth counts calls, not path levels. A nested object costs two (ProcessSubPath, GetObject)
    // and a list of objects three (GetArray between them), so 16 nested objects fit below the
    // root.
    if (depth > MaxDepth) {
        throw std::runtime_error("The column paths nest deeper than " + std::to_string(MaxDepth) +
                                 " levels (around \"" + (table.paths.empty() ? std::string() : table.paths.front()) +
                                 "\"): a path that names its own prefix cannot be read");
    }
}

const char* RuntimeTypeName(std::type_index type) {
    if (type == typeid(int32_t)) {
        return "System.Int32";
    }
    if (type == typeid(bool)) {
        return "System.Boolean";
    }
    if (type == typeid(float)) {
        return "System.Single";
    }
    return "System.String";
}

[[noreturn]] void FailValue(const char* typeName, const std::string& text) {
    const std::string message = std::string(typeName) + " expected but got " + text;
    // Logged as well as thrown, so the bad value shows in the log even where a caller handles the
    // exception.
    kit::Log::Error(message);
    throw std::runtime_error(message);
}

// Cells read in the invariant culture: "1.5" is one and a half on every
// author's machine, and "1,5" is no number at all.
Json GetValue(const std::string& typeText, const std::string& text) {
    const std::optional<std::type_index> type = ConversionUtil::GetType(typeText);
    // Callers pass non-empty cells, so an unknown type name fails when a cell under it holds text,
    // not when the column is blank.
    if (!type) {
        throw std::runtime_error("The column type \"" + typeText + "\" is none of int, bool, float and string");
    }
    if (*type == typeid(int32_t)) {
        int32_t value = 0;
        if (!kit::InvariantParse::TryParse(text, value)) {
            FailValue(RuntimeTypeName(*type), text);
        }
        return Json(value);
    }
    if (*type == typeid(bool)) {
        bool value = false;
        if (!kit::InvariantParse::TryParse(text, value)) {
            FailValue(RuntimeTypeName(*type), text);
        }
        return Json(value);
    }
    if (*type == typeid(float)) {
        float single = 0.0f;
        double value = 0.0;
        // The text's own double keeps the tree's number as written ("0.1",
        // not the float's long expansion); a float member reads the same
        // value from it.
        if (!kit::InvariantParse::TryParse(text, single) || !kit::InvariantParse::TryParse(text, value)) {
            FailValue(RuntimeTypeName(*type), text);
        }
        return Json(value);
    }
    // Text goes in as written, spaces included.
    return Json(text);
}

Json GetObject(const Table& table, int depth);

// Rows of a selection: the same rows, cells picked by column.
Table SelectColumns(const Table& table, const std::vector<size_t>& columns, std::vector<CsvRow>& storage) {
    Table selected;
    for (size_t column : columns) {
        selected.paths.push_back(table.paths[column]);
        selected.types.push_back(table.types[column]);
    }
    storage.clear();
    storage.reserve(table.rows.size());
    for (size_t row = 0; row < table.rows.size(); ++row) {
        CsvRow cells;
        cells.reserve(columns.size());
        for (size_t column : columns) {
            cells.push_back(table.Cell(row, column));
        }
        storage.push_back(std::move(cells));
    }
    // The pointers are good while the caller keeps storage alive and unchanged.
    for (const CsvRow& row : storage) {
        selected.rows.push_back(&row);
    }
    return selected;
}

Json ProcessValueArray(const Table& table, size_t column) {
    // A column without text gives an empty list, which GetObject keeps for a plain "name[]" path.
    Json values = Json::array();
    for (size_t row = 0; row < table.rows.size(); ++row) {
        const std::string& cell = table.Cell(row, column);
        if (!cell.empty()) {
            values.push_back(GetValue(table.types[column], cell));
        }
    }
    return values;
}

Json GetArray(const Table& table, int depth) {
    CheckDepth(depth, table);
    Json items = Json::array();
    size_t start = 0;
    for (size_t row = 0; row < table.rows.size(); ++row) {
        const bool last = row + 1 == table.rows.size();
        // An item closes when the next row has a first cell or when no row is left. With first
        // cells "a", "", "b", row 0 goes on, row 1 closes the item of rows 0 to 1, and row 2 is an
        // item alone. The first row opens an item even if its own first cell is empty.
        if (!last && table.Cell(row + 1, 0).empty()) {
            continue;
        }
        Table item;
        item.paths = table.paths;
        item.types = table.types;
        item.rows.assign(table.rows.begin() + static_cast<std::ptrdiff_t>(start),
                         table.rows.begin() + static_cast<std::ptrdiff_t>(row) + 1);
        Json object = GetObject(item, depth + 1);
        // An item whose cells gave no member is dropped, so blank rows add no "{}" to the list.
        if (!object.empty()) {
            items.push_back(std::move(object));
        }
        start = row + 1;
    }
    return items;
}

Table WithPaths(const Table& table, const std::string& search) {
    // Copies paths, types and row pointers, not the cells. Paths without the search text stay as
    // they are.
    Table stripped = table;
    for (std::string& path : stripped.paths) {
        path = ConversionUtil::ReplaceFirst(path, search, "");
    }
    return stripped;
}

Json ProcessSubPath(const std::string& key, const Table& table, int depth) {
    std::vector<size_t> columns;
    for (size_t column = 0; column < table.paths.size(); ++column) {
        // The caller cut the key from one of these paths, so at least one column matches and
        // front() below is valid. Columns stay in sheet order, and the first one alone decides how
        // the whole key is read.
        if (table.paths[column].starts_with(key)) {
            columns.push_back(column);
        }
    }
    // Must live until the return, since the selected rows point into it.
    std::vector<CsvRow> storage;
    const Table selected = SelectColumns(table, columns, storage);
    const std::string& first = selected.paths.front();
    // What follows the key says what the key holds: "[]." a list (of objects,
    // or of values read across when a digit follows), "[]" a list read down,
    // "." an object.
    const std::string_view rest = std::string_view(first).substr(key.size());
    if (rest.starts_with("[].")) {
        const std::string search = key + "[].";
        const std::string remainder = ConversionUtil::ReplaceFirst(first, search, "");
        // For "levels[].0" the remainder is "0", so the list is read across the first row: cells
        // "4", "", "6" give [4,6]. The first column's type applies to the whole list.
        if (!remainder.empty() && std::isdigit(static_cast<unsigned char>(remainder.front()))) {
            Json values = Json::array();
            for (size_t column = 0; column < selected.paths.size(); ++column) {
                const std::string& cell = selected.rows.empty() ? std::string() : selected.Cell(0, column);
                if (!cell.empty()) {
                    values.push_back(GetValue(selected.types.front(), cell));
                }
            }
            return values;
        }
        // With "rewards[]." stripped, the nested list's own first column leads. Columns "type" and
        // "amount" thus group by "type", whatever the outer item's first cell holds.
        return GetArray(WithPaths(selected, search), depth + 1);
    }
    if (rest.starts_with("[") && rest.find('.') == std::string_view::npos) {
        return ProcessValueArray(selected, 0);
    }
    // "stats.hp" and "stats.tags[]" become "hp" and "tags[]" and are read as a table of their own
    // over the same rows.
    return GetObject(WithPaths(selected, key + "."), depth + 1);
}

Json GetObject(const Table& table, int depth) {
    CheckDepth(depth, table);
    Json object = Json::object();
    for (size_t column = 0; column < table.paths.size(); ++column) {
        const std::string& path = table.paths[column];
        // Tested before "[]", because a path such as "rewards[].type" holds both and must be read
        // as nested. Its key is cut at the first mark: "rewards".
        if (path.find('.') != std::string::npos) {
            const std::string key = path.substr(0, path.find_first_of(".[]"));
            // The first column of a key already gathered its sibling columns, so meeting the key
            // again is normal here, unlike in the two branches below.
            if (object.contains(key)) {
                continue;
            }
            Json value = ProcessSubPath(key, table, depth + 1);
            // A nested list without items leaves its member out. An empty nested object is no
            // array and stays as {}.
            if (value.is_array() && value.empty()) {
                continue;
            }
            object[key] = std::move(value);
        } else if (path.find("[]") != std::string::npos) {
            const std::string key = path.substr(0, path.find('['));
            if (object.contains(key)) {
                throw std::runtime_error("Two columns give the list \"" + key + "\"");
            }
            object[key] = ProcessValueArray(table, column);
        } else {
            // Plain members come from the element's first row; text further down is not read. This
            // runs before the duplicate check, so a second column of the same name counts where
            // its cell has text.
            if (table.rows.empty() || table.Cell(0, column).empty()) {
                continue;
            }
            if (object.contains(path)) {
                throw std::runtime_error("Two columns give the member \"" + path + "\"");
            }
            object[path] = GetValue(table.types[column], table.Cell(0, column));
        }
    }
    return object;
}

} // namespace

// The special members are defined here because the header has just a forward declaration of the
// JSON type, and unique_ptr needs the full type to delete it. A moved-from token holds no tree and
// must be assigned a new one before use.
CsvToken::CsvToken() : _root(std::make_unique<nlohmann::ordered_json>()) {}
CsvToken::~CsvToken() = default;
CsvToken::CsvToken(CsvToken&&) noexcept = default;
CsvToken& CsvToken::operator=(CsvToken&&) noexcept = default;

kit::JsonValue CsvToken::Root() const {
    // The token keeps ownership of the tree, so it must outlive use of this pointer.
    return kit::JsonValue(_root.get());
}

std::string CsvToken::ToString(bool indented) const {
    // An indent of -1 makes dump write one compact line.
    return _root->dump(indented ? 2 : -1);
}

CsvToken CsvToJsonConverter::ConvertToToken(const CsvSheet& sheet, const CsvObjectType& objectType, size_t pathsRow,
                                            size_t typesRow) {
    return ConvertToToken(sheet, objectType.IsList(), pathsRow, typesRow);
}

CsvToken CsvToJsonConverter::ConvertToToken(const CsvSheet& sheet, bool asList, size_t pathsRow, size_t typesRow) {
    // The data starts after the first two rows whatever the header indices say.
    if (sheet.size() < 2 || pathsRow >= sheet.size() || typesRow >= sheet.size()) {
        throw std::runtime_error("The sheet has " + std::to_string(sheet.size()) +
                                 " rows: too few for its paths and types rows");
    }
    Table table;
    table.paths = sheet[pathsRow];
    table.types = sheet[typesRow];
    // Later code indexes types by path column, so a short types row is padded. Surplus types are
    // never reached, as the loops run over the paths.
    if (table.types.size() < table.paths.size()) {
        table.types.resize(table.paths.size());
    }
    for (size_t row = 2; row < sheet.size(); ++row) {
        table.rows.push_back(&sheet[row]);
    }
    CsvToken token;
    token.Tree() = asList ? GetArray(table, 0) : GetObject(table, 0);
    return token;
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
