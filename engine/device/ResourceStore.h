#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "kit/core/MainLoop.h"

namespace engine {

// A shipped text file. `name` is the file name without its extension, `path`
// the resource path it was found under ("Levels/Level_12").
struct TextAsset {
    std::string name;
    std::string path;
    std::string text;
};

// The game's shipped resources, read from the assets folder by resource path:
// the path relative to that folder, '/'-separated, without the file's
// extension ("Configs/Game.Data.LevelsConfigDeserialized" finds
// "Configs/Game.Data.LevelsConfigDeserialized.json").
//
// Typed data assets come from loaders registered per type; a loader turns the
// asset's text (or its parsed JSON) into the object. Loaded texts and assets
// are kept, so every load of one path hands out the same object, as the game
// expects of its shared data assets.
//
// A missing resource returns null (an empty list for a folder) and is logged
// once per path; it is looked for again on the next load, so a file added later
// is found. Paths that would leave the assets folder are refused.
class ResourceStore : public kit::LoopService {
public:
    using Loader = std::function<std::shared_ptr<void>(const TextAsset&)>;
    using JsonLoader = std::function<std::shared_ptr<void>(const nlohmann::json&, const TextAsset&)>;

    explicit ResourceStore(kit::MainLoop& loop);
    ~ResourceStore() override;

    std::shared_ptr<const TextAsset> LoadText(std::string_view path);
    // Every file below the folder (subfolders included), ordered by resource
    // path so the list repeats on every machine. A file larger than
    // `maxBytes` is not read: one logged error names it and its size.
    std::vector<std::shared_ptr<const TextAsset>> LoadAllTexts(std::string_view folder,
                                                               uintmax_t maxBytes = UINTMAX_MAX);

    template <typename T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadTyped(typeid(T), path));
    }

    // Registering a type again replaces its loader (assets already loaded stay).
    template <typename T>
    void RegisterLoader(std::function<std::shared_ptr<T>(const TextAsset&)> loader) {
        RegisterUntyped(typeid(T), [loader = std::move(loader)](const TextAsset& asset) -> std::shared_ptr<void> {
            return loader(asset);
        });
    }

    // The text is parsed here, damaged JSON logged, and the loader handed the
    // document; exceptions the loader throws are logged as a failed load.
    template <typename T>
    void RegisterJsonLoader(std::function<std::shared_ptr<T>(const nlohmann::json&, const TextAsset&)> loader) {
        RegisterJsonUntyped(typeid(T), [loader = std::move(loader)](const nlohmann::json& json,
                                                                     const TextAsset& asset) -> std::shared_ptr<void> {
            return loader(json, asset);
        });
    }

    template <typename T>
    bool HasLoader() const {
        return _loaders.count(typeid(T)) > 0;
    }

    // The assets folder, from the application settings.
    std::string Root() const;

private:
    std::shared_ptr<void> LoadTyped(std::type_index type, std::string_view path);
    void RegisterUntyped(std::type_index type, Loader loader);
    void RegisterJsonUntyped(std::type_index type, JsonLoader loader);
    // The normalised resource path, or nothing for a path that leaves the folder.
    std::optional<std::string> Normalise(std::string_view path);
    // A folder's regular files by resource name, each name's files sorted.
    using FolderIndex = std::unordered_map<std::string, std::vector<std::string>>;
    const FolderIndex& IndexOf(const std::string& folder, bool again);
    // `again`: the folder is listed anew first.
    std::optional<std::string> FindFile(const std::string& resourcePath, bool again = false);
    std::shared_ptr<const TextAsset> ReadText(const std::string& resourcePath, const std::string& file);
    void ReportOnce(const std::string& key, bool error, const std::string& message);

    kit::MainLoop& _loop;
    std::map<std::type_index, Loader> _loaders;
    std::map<std::string, std::shared_ptr<const TextAsset>, std::less<>> _texts;
    std::unordered_map<std::string, FolderIndex> _folders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _assets;
    std::set<std::string, std::less<>> _reported;
};

} // namespace engine
