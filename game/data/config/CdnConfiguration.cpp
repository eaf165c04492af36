/*
 * Turns the configured server address, bucket and environment folder into the URL and the cache
 * path of one configuration file. Both are built from the same relative path, so the folder and
 * file name on the device mirror those on the server. The path builders do not check their input:
 * CheckFile has to be asked first, and its verdict covers the same fields they read. A change to
 * how paths are joined must therefore be matched in the checks.
 */
#include "game/data/config/CdnConfiguration.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/device/Application.h"
#include "engine/device/Files.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

constexpr std::string_view JsonEnding = ".json";

bool EndsWith(std::string_view text, std::string_view ending) {
    // The size test comes first because substr throws when its start lies past the end, as the
    // wrapped difference would for a text shorter than the ending.
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// Path components joined the way the platform joins paths: one '/' between
// parts, none doubled after a part that already ends with one.
std::string JoinComponents(std::string_view left, std::string_view right) {
    // An empty part adds no separator, so an empty left side does not turn the result into a
    // rooted path.
    if (left.empty()) {
        return std::string(right);
    }
    if (right.empty()) {
        return std::string(left);
    }
    std::string joined(left);
    if (joined.back() != '/' && joined.back() != '\\') {
        joined += '/';
    }
    joined += right;
    return joined;
}

// One or more safe names joined by '/' ("prod", "v2/prod").
bool IsSafeFolder(std::string_view folder) {
    if (folder.empty()) {
        return false;
    }
    size_t start = 0;
    // The bound is inclusive so that a trailing slash is noticed: for "prod/" the second pass
    // starts at 5, the text's size, finds an empty part and refuses it. A leading or doubled slash
    // fails the same way.
    while (start <= folder.size()) {
        const size_t slash = folder.find('/', start);
        const std::string_view part =
            folder.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!CdnConfiguration::IsSafeFileName(part)) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
    return false;
}

// An http or https address with a host; no query, fragment, back-slashes or
// blanks that would change where the file names end up.
bool IsWebBase(std::string_view url) {
    std::string lower(url);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    size_t hostStart = 0;
    if (lower.starts_with("https://")) {
        hostStart = 8;
    } else if (lower.starts_with("http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    if (hostStart >= url.size() || url[hostStart] == '/') {
        return false;
    }
    // Taken as unsigned, bytes of 0x80 and above do not count as negative and so are not caught by
    // the comparison with the blank, which also covers the control characters.
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7f || c == '?' || c == '#' || c == '\\'; });
}

} // namespace

bool CdnConfiguration::IsSafeFileName(std::string_view name) {
    // Dots are allowed characters, so these two names would pass the test below although they mean
    // a folder. A name like "a..b" is accepted.
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

const std::string& CdnConfiguration::FolderFor(ServerEnvironment environment) const {
    // Any environment other than Prod reads the development folder.
    return environment == ServerEnvironment::Prod ? ProductionFolder : DevelopmentFolder;
}

std::string CdnConfiguration::GetFileRelativePath(ServerEnvironment environment, std::string_view fileName) const {
    std::string file(fileName);
    if (!EndsWith(file, JsonEnding)) {
        file += JsonEnding;
    }
    return JoinComponents(FolderFor(environment), file);
}

std::string CdnConfiguration::GetUrlFor(ServerEnvironment environment, std::string_view fileName) const {
    std::string url = JoinComponents(JoinComponents(BaseUrl, BucketName), GetFileRelativePath(environment, fileName));
    // JoinComponents accepts a part that ends with a back-slash and adds no '/' after it, so such
    // separators are turned here.
    std::replace(url.begin(), url.end(), '\\', '/');
    return url;
}

std::string CdnConfiguration::GetCacheFolderPath() {
    return engine::Files::Combine(engine::Application::persistentDataPath(), CacheFolderName);
}

std::string CdnConfiguration::GetFileCacheAbsolutePath(ServerEnvironment environment, std::string_view fileName) const {
    return engine::Files::Combine(GetCacheFolderPath(), GetFileRelativePath(environment, fileName));
}

// The checks run in a fixed order and the first one that fails gives the reason, so a bad file
// name hides a bad bucket name.
std::string CdnConfiguration::CheckFile(ServerEnvironment environment, std::string_view fileName) const {
    if (!IsSafeFileName(fileName)) {
        return "The file name may only hold letters, digits, '_', '-' and '.'";
    }
    if (!IsSafeFolder(BucketName)) {
        return "The bucket name \"" + BucketName + "\" is not a plain folder name";
    }
    if (!IsSafeFolder(FolderFor(environment))) {
        return "The folder name \"" + FolderFor(environment) + "\" is not a plain folder name";
    }
    if (!IsWebBase(BaseUrl)) {
        return "The content server's address \"" + BaseUrl + "\" is not an http or https address";
    }
    namespace fs = std::filesystem;
    // Normalizing works on the text alone and folds inner ".." parts, so a path that climbs out
    // shows it in its first part.
    const fs::path relative = fs::path(GetFileRelativePath(environment, fileName)).lexically_normal();
    if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
        return "The cache path would leave the cache folder";
    }
    return {};
}

void CdnConfiguration::Describe(kit::TypeBuilder<CdnConfiguration>& type) {
    // These names tie the fields to the section's data, so renaming one breaks values stored under
    // the old key. CacheFolderName is not listed and stays fixed.
    type.Name("Pellan.PellanKeltaIntegration.Load.CdnConfiguration");
    type.Field("BaseUrl", &CdnConfiguration::BaseUrl).Json("BaseUrl");
    type.Field("BucketName", &CdnConfiguration::BucketName).Json("BucketName");
    type.Field("DevelopmentFolder", &CdnConfiguration::DevelopmentFolder).Json("DevelopmentFolder");
    type.Field("ProductionFolder", &CdnConfiguration::ProductionFolder).Json("ProductionFolder");
}

} // namespace Pellan::PellanKeltaIntegration::Load
