/*
 * Moves a building's fill height and ground mask by writing material floats. InitBuilding puts
 * both at a given state, IncrementBuildingFill raises the fill one step at a time, and
 * UnlockTerrainMask fades the mask out. The fill is read back from the material at each step, with
 * FillHeight standing in when there is no renderer. The methods that touch the mask share one
 * cached list of child renderers, gathered on waking or at first use.
 */
#include "game/meta/ports/DioramaBuilding.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta {

void DioramaBuilding::Awake() {
    CollectChildRenderers();
}

// Looks at direct children only and takes one renderer from each. The list is cleared first, so a
// second run, such as Awake after an earlier lazy collection, adds no duplicates.
void DioramaBuilding::CollectChildRenderers() {
    State& state = *_state;
    state.collected = true;
    state.childRenderers.clear();
    engine::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        engine::GameObject* child = own->GetChild(i)->gameObject();
        if (child->CompareTag(VfxTag)) {
            continue;
        }
        if (engine::Renderer* renderer = child->GetComponent<engine::Renderer>()) {
            state.childRenderers.emplace_back(renderer);
        }
    }
}

const std::vector<engine::Ref<engine::Renderer>>& DioramaBuilding::ChildRenderers() {
    // A caller may get here before Awake has run, so the list is gathered on demand.
    if (!_state->collected) {
        CollectChildRenderers();
    }
    return _state->childRenderers;
}

engine::Material* DioramaBuilding::FillMaterial() const {
    engine::Renderer* renderer = _renderer.Get();
    return renderer ? renderer->material() : nullptr;
}

// Top of the mesh plus the headroom: a mesh reaching y = 2.0 gives 2.2, and a missing mesh gives
// 0.2.
float DioramaBuilding::MaxFillValue() const {
    engine::MeshFilter* filter = _mesh.Get();
    engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    return (mesh ? mesh->bounds().max().y : 0.0f) + FillHeadroom;
}

float DioramaBuilding::CurrentFill() const {
    engine::Material* material = FillMaterial();
    return material ? material->GetFloat(FillProperty) : FillHeight;
}

float DioramaBuilding::TerrainMask() const {
    auto& renderers = const_cast<DioramaBuilding*>(this)->ChildRenderers();
    for (const engine::Ref<engine::Renderer>& renderer : renderers) {
        if (engine::Material* material = renderer.Get() ? renderer->material() : nullptr) {
            return material->GetFloat(TerrainMaskProperty);
        }
    }
    return 0.0f;
}

void DioramaBuilding::SetFill(float height) {
    if (engine::Material* material = FillMaterial()) {
        material->SetFloat(FillProperty, height);
    }
}

void DioramaBuilding::SetIdleVfx(bool shown) {
    if (engine::GameObject* vfx = _idleVfx.Get(); vfx && vfx->activeSelf() != shown) {
        vfx->SetActive(shown);
    }
}

void DioramaBuilding::InitBuilding(float completion, bool locked) {
    const float clamped = std::clamp(completion, 0.0f, 1.0f);
    SetIdleVfx(clamped >= IdleVfxFrom);
    FillHeight = clamped * MaxFillValue();
    SetFill(FillHeight);
    for (const engine::Ref<engine::Renderer>& renderer : ChildRenderers()) {
        if (engine::Material* material = renderer.Get() ? renderer->material() : nullptr) {
            // An unlock fade still running would overwrite the value set next.
            kit::Tweens::Kill(material);
            material->SetFloat(TerrainMaskProperty, locked ? 1.0f : 0.0f);
        }
    }
    BuildingCompletionPercentage = completion;
}

float DioramaBuilding::IncrementBuildingFill(float paidUpTo) {
    const float maxFill = MaxFillValue();
    const float current = CurrentFill();
    // The easing closes only a share of the gap per step, so the last 0.01 is closed here in one
    // go.
    if (paidUpTo >= 1.0f && std::fabs(maxFill - current) <= CompleteDistance) {
        BuildingCompletionPercentage = 1.0f;
        FillHeight = maxFill;
        SetFill(maxFill);
        SetIdleVfx(true);
        return BuildingCompletionPercentage;
    }
    const float ceiling = std::clamp(paidUpTo, 0.0f, 1.0f) * maxFill;
    // With maxFill 2.2 and an empty building, the first step adds nothing, the second 0.005 * 2.2
    // = 0.011, and the third 0.01 of the 2.189 still left.
    float height = current + (maxFill - current) * std::clamp(_state->currentFillAmount, 0.0f, 1.0f);
    // The inner max keeps a low ceiling from pulling the fill down: with maxFill 2.2 and paidUpTo
    // 0.5 the ceiling is 1.1, yet a building already at 1.3 stays at 1.3.
    height = std::min(height, std::max(ceiling, current));
    SetFill(height);
    BuildingCompletionPercentage = maxFill > 0.0f ? height / maxFill : 1.0f;
    FillHeight = height;
    _state->currentFillAmount += FillIncrement;
    return BuildingCompletionPercentage;
}

void DioramaBuilding::UnlockTerrainMask() {
    for (const engine::Ref<engine::Renderer>& renderer : ChildRenderers()) {
        if (engine::Material* material = renderer.Get() ? renderer->material() : nullptr) {
            kit::Tweens::Kill(material);
            // The fade starts from fully locked, whatever the mask held before.
            material->SetFloat(TerrainMaskProperty, 1.0f);
            engine::MaterialTweens::DOFloat(material, TerrainMaskProperty, 0.0f, UnlockSeconds);
        }
    }
}

engine::Bounds DioramaBuilding::GetBounds() const {
    engine::Renderer* renderer = _renderer.Get();
    return renderer ? renderer->bounds() : engine::Bounds(transform()->position(), engine::Vector3(0.0f));
}

} // namespace Game::Meta
