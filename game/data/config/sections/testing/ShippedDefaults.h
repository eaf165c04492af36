#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/data/config/DeserializedConfigurationBase.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load::testing {

// The shipped default of typed class T, as the repository holds it.
template <class T> std::string ShippedDefaultText() {
    // Test executables know the repository's assets folder.
    const std::filesystem::path folder = std::filesystem::path(PK_ASSETS_DIR) / "Configs";
    const std::string name = RemoteConfig::DeserializedConfigurationBase::GetConfigFileName(kit::TypeOf<T>()) + ".json";
    std::ifstream in(folder / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class T> std::string DefaultPath() {
    return std::string(RemoteConfig::DeserializedConfigurationBase::ResourcesFolderName) + "/" +
           RemoteConfig::DeserializedConfigurationBase::GetConfigFileName(kit::TypeOf<T>()) + ".json";
}

// Gives the testbed's device typed class T's default: the repository's, or
// the text given.
template <class T> void ShipDefault(RemoteConfig::testing::ConfigTestbed& bed) {
    bed.WriteAsset(DefaultPath<T>(), ShippedDefaultText<T>());
}
template <class T> void ShipDefault(RemoteConfig::testing::ConfigTestbed& bed, const std::string& text) {
    bed.WriteAsset(DefaultPath<T>(), text);
}

} // namespace Pellan::PellanKeltaIntegration::Load::testing
