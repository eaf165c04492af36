#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Game::Player::Testing {

struct ListedVehicle {
    std::string Identifier;
    bool IsDefault = false;
};

// The asset files of a vehicle list, as (resource file, text): the list
// "VehicleBlueprintContainer.json" and one bare blueprint per vehicle under
// "Blueprints/Vehicles/". Write them into a test's assets folder.
inline std::vector<std::pair<std::string, std::string>> VehicleListFiles(const std::vector<ListedVehicle>& vehicles) {
    std::vector<std::pair<std::string, std::string>> files;
    std::string list;
    for (const ListedVehicle& vehicle : vehicles) {
        list += (list.empty() ? "\"" : ", \"") + vehicle.Identifier + "\"";
        files.emplace_back("Blueprints/Vehicles/" + vehicle.Identifier + ".json",
                           std::string(R"({"IsDefault": )") + (vehicle.IsDefault ? "true" : "false") +
                               R"(, "StatData": {"healthPoints": 1000}})");
    }
    files.emplace(files.begin(), "VehicleBlueprintContainer.json", R"({"_submarines": [)" + list + "]}");
    return files;
}

} // namespace Game::Player::Testing
