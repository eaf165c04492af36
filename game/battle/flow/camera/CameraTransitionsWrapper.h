#pragma once

#include <memory>
#include <string_view>

#include "engine/render/CameraBlend.h"
#include "game/core/util/scene/SingletonScriptable.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game {

// The game's custom blend table, a shipped data asset
// ("CameraTransitionsWrapper.json"), handed to the brain of every scene that
// gets a camera context. Its rows name cameras by their scene names; either
// name may be "**ANY CAMERA**".
//
//   {"BlenderSettings": {"CustomBlends": [
//       {"From": "**ANY CAMERA**", "To": "TransitionCamera", "Blend": {"Style": "Cut", "Time": 0}}]}}
//
// A row that cannot be read (a missing name, an unknown style, a time that is
// no number) is logged with its place and left out; the others stand.
class CameraTransitionsWrapper final : public Core::SingletonScriptable<CameraTransitionsWrapper> {
public:
    std::shared_ptr<const engine::CameraBlenderSettings> BlenderSettings =
        std::make_shared<engine::CameraBlenderSettings>();

    // The running engine's asset (its loader registered on first use); null,
    // logged by the resources, when it is not shipped or not JSON.
    static std::shared_ptr<CameraTransitionsWrapper> GetInstance();
    // The asset's text read into a table; null (logged, naming `source`)
    // for text that is no JSON object.
    static std::shared_ptr<CameraTransitionsWrapper> Read(std::string_view text, std::string_view source);

    static void Describe(kit::TypeBuilder<CameraTransitionsWrapper>& type);
};

} // namespace Game
