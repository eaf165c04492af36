#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/RenderFwd.h"
#include "engine/scene/Ref.h"
#include "kit/core/MainLoop.h"

namespace Game::Core {

// The materials the game loads by address (a level's skybox): each address
// is registered with what makes its material, so a text from a level file
// only ever picks among them and is never opened as a path. One per engine.
//
// A load hands out a handle and keeps the material while any handle is open;
// releasing the last one destroys it.
class MaterialCatalog final : public kit::LoopService {
public:
    // The shipped skyboxes ("Skybox_Day", "Skybox_Overcast", "Skybox_Storm",
    // "Skybox_Arctic", "Skybox_Dusk", "Skybox_Night") are registered with
    // every catalog, drawn by this shader.
    static constexpr const char* SkyboxShaderName = "Skybox/Horizon";

    using Factory = std::function<engine::Material*()>;

    explicit MaterialCatalog(kit::MainLoop& loop);
    ~MaterialCatalog() override;
    // The running loop's catalog.
    static MaterialCatalog& Instance();

    // An address registered twice keeps its first factory (logged, false).
    bool Register(std::string address, Factory factory);
    bool Contains(std::string_view address) const;

    // A handle (above 0) of the address's material; 0, with one logged error
    // naming the address, for an address nobody registered.
    int Load(std::string_view address);
    // The material of an open handle; null otherwise.
    engine::Material* Asset(int handle) const;
    // Closing an unknown or closed handle does nothing.
    void Release(int handle);
    int OpenHandles() const { return static_cast<int>(_handles.size()); }

private:
    struct Entry {
        Factory factory;
        engine::Ref<engine::Material> material;
        int users = 0;
    };

    std::map<std::string, Entry, std::less<>> _entries;
    std::map<int, std::string> _handles;
    int _nextHandle = 1;
};

} // namespace Game::Core
