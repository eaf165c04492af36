/*
 * Resolves resource paths to files under the assets folder, reads them as texts, builds typed
 * objects from those texts and keeps what it loaded. A typed load normalises the path, looks in
 * its own cache, then gets the text through LoadText and hands it to the loader registered for the
 * type. LoadText uses a kept listing per folder and lists the folder again before it gives up, so
 * a stale listing costs time but not a wrong miss. Failed loads are not cached, while the shared
 * set of reported keys keeps their log lines from repeating.
 */
#include "engine/device/ResourceStore.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/device/ApplicationService.h"
#include "engine/device/Files.h"
#include "kit/core/Log.h"
#include "kit/core/TypeName.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// "Level_3.json" is the resource "Level_3"; a name without an extension is its own resource name.
std::string ResourceName(const std::string& fileName) {
    // Only the last dot counts, so "Game.Data.json" gives "Game.Data". A dot at index 0 starts a
    // hidden name rather than an extension, so ".gitkeep" stays whole instead of becoming empty.
    auto dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

bool IsHidden(const fs::path& file) { return !file.filename().empty() && file.filename().string().front() == '.'; }

} // namespace

ResourceStore::ResourceStore(kit::MainLoop& loop) : _loop(loop) {}

ResourceStore::~ResourceStore() = default;

std::string ResourceStore::Root() const {
    // Reads through the loop each time: tests and the runner configure the
    // application after services may already exist.
    return _loop.Service<ApplicationService>().AssetsPath();
}

void ResourceStore::ReportOnce(const std::string& key, bool error, const std::string& message) {
    // The key decides what counts as a repeat, not the message. Callers prefix it with the kind of
    // failure, so one path can still be reported once as "missing:" and once as "bad:".
    if (!_reported.insert(key).second) {
        return;
    }
    if (error) {
        kit::Log::Error(message);
    } else {
        kit::Log::Warning(message);
    }
}

// Splits the path at '/' and joins the parts again without empty ones and ".", so
// "Levels//./Level_2" becomes "Levels/Level_2" and shares its cache entry. One ".." refuses the
// whole path, even if later parts would lead back inside. An empty path gives an empty string: the
// assets folder itself to LoadAllTexts, no file to FindFile.
std::optional<std::string> ResourceStore::Normalise(std::string_view path) {
    std::string result;
    bool escapes = !path.empty() && (path.front() == '/' || path.front() == '\\');
    size_t start = 0;
    while (!escapes && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            escapes = true;
        } else if (!part.empty() && part != ".") {
            if (!result.empty()) {
                result.push_back('/');
            }
            result.append(part);
        }
        // After the last part this is path.size() + 1, which ends the loop. A trailing '/' causes
        // one more round with an empty part, which is dropped.
        start = end + 1;
    }
    if (escapes) {
        ReportOnce("escape:" + std::string(path), true,
                   "Resource path '" + std::string(path) + "' is refused: it leads outside the assets folder");
        return std::nullopt;
    }
    return result;
}

// Covers the folder's direct files only. A folder that is missing or cannot be read is stored as
// an empty index, not treated as an error. Listing a folder again overwrites its stored index, so
// iterators into the earlier contents must not be used afterwards.
const ResourceStore::FolderIndex& ResourceStore::IndexOf(const std::string& folder, bool again) {
    auto it = _folders.find(folder);
    if (it != _folders.end() && !again) {
        return it->second;
    }
    FolderIndex index;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        for (auto entry = fs::directory_iterator(folder, ec); !ec && entry != fs::directory_iterator();
             entry.increment(ec)) {
            if (entry->is_regular_file(ec) && !IsHidden(entry->path())) {
                index[ResourceName(entry->path().filename().string())].push_back(entry->path().string());
            }
        }
    }
    for (auto& [leaf, files] : index) {
        // Directory iteration has no fixed order; sorting makes the choice between files that
        // share a resource name repeatable, e.g. "A.json" before "A.txt".
        std::sort(files.begin(), files.end());
    }
    return _folders.insert_or_assign(folder, std::move(index)).first->second;
}

std::optional<std::string> ResourceStore::FindFile(const std::string& resourcePath, bool again) {
    fs::path relative(resourcePath);
    const std::string leaf = relative.filename().string();
    if (leaf.empty()) {
        return std::nullopt;
    }
    // A folder is listed once, not at every first load of one of its files
    // (the start-up loads hundreds from a few folders); a name it does not
    // list sends it to the disk again, so a file added since is found.
    const std::string folder = (fs::path(Root()) / relative.parent_path()).string();
    const FolderIndex* index = &IndexOf(folder, again);
    auto found = index->find(leaf);
    // When the caller asked for a fresh listing, a miss is final; otherwise the kept listing may
    // be out of date and gets one more try.
    if (found == index->end() && !again) {
        index = &IndexOf(folder, true);
        found = index->find(leaf);
    }
    if (found == index->end() || found->second.empty()) {
        return std::nullopt;
    }
    const std::vector<std::string>& matches = found->second;
    if (matches.size() > 1) {
        ReportOnce("ambiguous:" + resourcePath, false,
                   "Resource '" + resourcePath + "' matches " + std::to_string(matches.size()) + " files; using '" +
                       matches.front() + "'");
    }
    return matches.front();
}

std::shared_ptr<const TextAsset> ResourceStore::ReadText(const std::string& resourcePath, const std::string& file) {
    // LoadAllTexts calls this without looking in the cache first. A text already kept wins over
    // the file, so both ways of loading hand out the same object.
    if (auto it = _texts.find(resourcePath); it != _texts.end()) {
        return it->second;
    }
    auto text = Files::ReadAllText(file);
    if (!text) {
        return nullptr;
    }
    auto asset = std::make_shared<TextAsset>();
    asset->name = fs::path(resourcePath).filename().string();
    asset->path = resourcePath;
    asset->text = std::move(*text);
    _texts.emplace(resourcePath, asset);
    return asset;
}

std::shared_ptr<const TextAsset> ResourceStore::LoadText(std::string_view path) {
    auto resourcePath = Normalise(path);
    if (!resourcePath) {
        return nullptr;
    }
    if (auto it = _texts.find(*resourcePath); it != _texts.end()) {
        return it->second;
    }
    auto file = FindFile(*resourcePath);
    if (file) {
        if (auto text = ReadText(*resourcePath, *file)) {
            return text;
        }
        // Gone since its folder was listed: the folder is listed again.
        file = FindFile(*resourcePath, true);
        if (file) {
            return ReadText(*resourcePath, *file);
        }
    }
    ReportOnce("missing:" + *resourcePath, false,
               "Resource '" + *resourcePath + "' not found in the assets folder '" + Root() + "'");
    return nullptr;
}

std::vector<std::shared_ptr<const TextAsset>> ResourceStore::LoadAllTexts(std::string_view folder,
                                                                         uintmax_t maxBytes) {
    std::vector<std::shared_ptr<const TextAsset>> result;
    auto resourceFolder = Normalise(folder);
    if (!resourceFolder) {
        return result;
    }
    const fs::path root(Root());
    const fs::path start = root / *resourceFolder;
    std::error_code ec;
    if (!fs::is_directory(start, ec)) {
        ReportOnce("missing-folder:" + *resourceFolder, false,
                   "Resource folder '" + *resourceFolder + "' not found in the assets folder '" + Root() + "'");
        return result;
    }
    std::vector<std::pair<std::string, std::string>> found; // resource path, file
    for (const auto& file : Files::GetFiles(start.string(), true)) {
        fs::path relative = fs::path(file).lexically_relative(root);
        bool hidden = false;
        // Each part below the root is checked, so a hidden folder hides everything in it, while a
        // dot folder in the root's own path has no effect.
        for (const auto& part : relative) {
            hidden = hidden || IsHidden(part);
        }
        if (hidden) {
            continue;
        }
        // The generic form uses '/' on every platform, which makes this the same key that
        // Normalise produces for a single load.
        fs::path resource = relative.parent_path() / ResourceName(relative.filename().string());
        found.emplace_back(resource.generic_string(), file);
    }
    // Plain text order, not numeric: "Levels/Level_10" comes before "Levels/Level_2".
    std::sort(found.begin(), found.end());
    for (const auto& [resourcePath, file] : found) {
        std::error_code sizeError;
        const uintmax_t size = fs::file_size(file, sizeError);
        // A text that is already in memory is returned whatever its file's size, since nothing has
        // to be read. If the size cannot be determined, ReadText is still tried, and a file it
        // cannot read is left out.
        if (!sizeError && size > maxBytes && !_texts.contains(resourcePath)) {
            // Reading it whole could be the end of the process's memory.
            ReportOnce("too-large:" + resourcePath, true,
                       "Resource '" + resourcePath + "' is " + std::to_string(size) + " bytes, more than the " +
                           std::to_string(maxBytes) + " a file of '" + *resourceFolder + "' may have; it is not read");
            continue;
        }
        if (auto asset = ReadText(resourcePath, file)) {
            result.push_back(std::move(asset));
        }
    }
    return result;
}

void ResourceStore::RegisterUntyped(std::type_index type, Loader loader) { _loaders[type] = std::move(loader); }

void ResourceStore::RegisterJsonUntyped(std::type_index type, JsonLoader loader) {
    const std::string typeName = kit::ReadableTypeName(type);
    RegisterUntyped(type, [loader = std::move(loader), typeName](const TextAsset& asset) -> std::shared_ptr<void> {
        // With exceptions turned off the parser returns a discarded value for damaged input. The
        // throw below turns that into a short message, which LoadTyped catches and logs with the
        // path and type.
        nlohmann::json document = nlohmann::json::parse(asset.text, nullptr, false);
        if (document.is_discarded()) {
            throw std::runtime_error("the file is not valid JSON");
        }
        return loader(document, asset);
    });
}

std::shared_ptr<void> ResourceStore::LoadTyped(std::type_index type, std::string_view path) {
    auto resourcePath = Normalise(path);
    if (!resourcePath) {
        return nullptr;
    }
    // The type is part of the key, so one file can be loaded as two types and each gets its own
    // object.
    auto key = std::make_pair(type, *resourcePath);
    if (auto it = _assets.find(key); it != _assets.end()) {
        return it->second;
    }
    // Checked before the text is read, so a type without a loader is reported once per type,
    // whatever paths are asked for.
    auto loader = _loaders.find(type);
    if (loader == _loaders.end()) {
        ReportOnce("no-loader:" + kit::ReadableTypeName(type), true,
                   "No data asset loader is registered for " + kit::ReadableTypeName(type) + " (asked for '" + *resourcePath + "')");
        return nullptr;
    }
    auto text = LoadText(*resourcePath);
    if (!text) {
        return nullptr;
    }
    std::shared_ptr<void> asset;
    std::string failure;
    try {
        asset = loader->second(*text);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // A loader that returns null fails just like one that throws, only without a reason in the
    // log. Nothing is stored, so the next load runs the loader again.
    if (!asset) {
        ReportOnce("bad:" + kit::ReadableTypeName(type) + ":" + *resourcePath, true,
                   "Data asset '" + *resourcePath + "' could not be read as " + kit::ReadableTypeName(type) +
                       (failure.empty() ? std::string() : ": " + failure));
        return nullptr;
    }
    _assets.emplace(std::move(key), asset);
    return asset;
}

} // namespace engine
