/*
 * Builds a database file's relative name and tests for the file at the path SqlCipherDataService
 * resolves from it.
 */
#include "game/data/storage/DBUtils.h"

#include <filesystem>

#include "game/data/storage/SqlCipherDataService.h"

namespace Pellan::Morsk::DB {

std::string DBUtils::GetDatabaseFilePath(std::string_view version, std::string_view signature) {
    std::string path(BalanceFolder);
    path += "/db_";
    path += Prefix;
    path += "_";
    // Signature before version, the reverse of the parameters.
    path += signature;
    path += ".";
    path += version;
    path += ".sqlite";
    return path;
}

bool DBUtils::IsDatabaseExists(std::string_view version, std::string_view signature) {
    // Taking the error code keeps exists from throwing; a failed lookup returns false, like a
    // missing file.
    std::error_code ec;
    return std::filesystem::exists(SqlCipherDataService::ResolvePath(GetDatabaseFilePath(version, signature), false),
                                   ec);
}

} // namespace Pellan::Morsk::DB
