#pragma once

#include <string>
#include <string_view>

namespace Pellan::Morsk::DB {

// Names of the game's database files.
class DBUtils {
public:
    static constexpr std::string_view BalanceFolder = "InGame";
    static constexpr std::string_view Prefix = "prefs";

    // "InGame/db_prefs_" + signature + "." + version + ".sqlite", under the
    // persistent data folder.
    static std::string GetDatabaseFilePath(std::string_view version, std::string_view signature);
    // Whether that file exists where the access layer looks for it.
    static bool IsDatabaseExists(std::string_view version, std::string_view signature);
};

} // namespace Pellan::Morsk::DB
