#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"

namespace engine {
class GameObject;
class Material;
class MeshFilter;
class Renderer;
} // namespace engine

namespace Game::Meta {

// One building of a diorama. Its material reveals the mesh up to the fill
// height ("_PB_FillAmount", in the mesh's own space); the ground below it
// shows locked or unlocked ("_MaskVal" 1 or 0 on the renderers of its
// children). Building eases in: each step covers a growing share of what is
// left, starting from nothing each time the building is made.
class DioramaBuilding : public engine::MonoBehaviour {
public:
    static constexpr const char* FillProperty = "_PB_FillAmount";
    static constexpr const char* TerrainMaskProperty = "_MaskVal";
    static constexpr const char* VfxTag = "vfx";
    static constexpr float FillIncrement = 0.005f;
    static constexpr float FillHeadroom = 0.2f;
    static constexpr float CompleteDistance = 0.01f;
    static constexpr float IdleVfxFrom = 0.95f;
    static constexpr float UnlockSeconds = 1.0f;

    float FillHeight = 0.0f;
    float BuildingCompletionPercentage = 0.0f;

    // Editor fields.
    engine::Ref<engine::GameObject> _idleVfx;
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::MeshFilter> _mesh;

    void InitBuilding(float completion, bool locked);
    // One build step. `paidUpTo` is the completion the committed hammers pay
    // for: the fill stops there, and only a building paid in full snaps to
    // complete. Answers the completion afterwards.
    float IncrementBuildingFill(float paidUpTo = 1.0f);
    void UnlockTerrainMask();
    engine::Bounds GetBounds() const;

    float MaxFillValue() const;
    // The fill height as the material holds it.
    float CurrentFill() const;
    float TerrainMask() const;
    float EaseFactor() const { return _state->currentFillAmount; }
    const std::vector<engine::Ref<engine::Renderer>>& ChildRenderers();

protected:
    void Awake() override;

private:
    engine::Material* FillMaterial() const;
    void SetFill(float height);
    void SetIdleVfx(bool shown);
    void CollectChildRenderers();

    struct State {
        float currentFillAmount = 0.0f;
        bool collected = false;
        std::vector<engine::Ref<engine::Renderer>> childRenderers;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta
