/*
 * Builds a zoom scale by cloning a sample stripe at evenly spaced heights. GenerateCells first
 * removes the stripes of the previous run, then places main and finer ones through AddStripe,
 * which lists each copy in _currentStripes so that the next run can find it.
 */
#include "game/battle/hud/zoom/ZoomStripesView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/views/HudViews.h"

namespace Game::Core::UI {

void ZoomStripesView::FlushStripes() {
    for (const engine::Ref<engine::GameObject>& stripe : _currentStripes) {
        if (engine::GameObject* live = stripe.Get()) {
            engine::Object::DestroyImmediate(live);
        }
    }
    _currentStripes.clear();
}

void ZoomStripesView::GenerateCells() {
    FlushStripes();
    _containerHeight = _container ? _container->rect().height : 0.0f;
    // The old stripes are already gone at this point, so a negative count or a missing sample
    // leaves the scale empty.
    if (_cellCount < 0 || !_stripeSample) {
        return;
    }
    // No cells is one stripe at the bottom rather than a spacing of h / 0.
    const float cell = _cellCount > 0 ? _containerHeight / static_cast<float>(_cellCount) : 0.0f;
    const float sub = _subCellCount > 0 ? cell / static_cast<float>(_subCellCount) : 0.0f;
    // The bound is inclusive because n cells have n + 1 edges: 4 cells over 600 put main stripes
    // at 0, 150, 300, 450 and 600. The break at the last edge keeps finer stripes from running
    // past the top.
    for (int i = 0; i <= _cellCount; ++i) {
        AddStripe(cell * static_cast<float>(i), _stripeDefA, "____");
        if (i == _cellCount) {
            break;
        }
        // Counting starts at 1 because position 0 is the main stripe. Two sub-cells in a 150 cell
        // add one stripe at 75, and a count of 1 or less adds none.
        for (int j = 1; j < _subCellCount; ++j) {
            AddStripe(cell * static_cast<float>(i) + sub * static_cast<float>(j), _stripeDefB, "__");
        }
    }
}

void ZoomStripesView::AddStripe(float y, const StripeDefinition& definition, const char* name) {
    // Copies go under the tool itself, not under _container. The heights still agree because
    // Create stretches the container over the tool's root.
    engine::GameObject* copy = engine::Object::Instantiate(_stripeSample->gameObject(), transform());
    if (!copy) {
        return;
    }
    copy->SetName(name);
    if (auto* rect = engine::RectTransform::Of(copy->transform())) {
        rect->SetAnchoredPosition(engine::Vector2(0.0f, y));
        rect->SetSizeDelta(definition.StripeDimensions);
    }
    if (auto* image = copy->GetComponent<engine::Image>()) {
        image->SetColor(definition.StripeColor);
    }
    // The sample is kept switched off, so its copy has to be switched on to show.
    copy->SetActive(true);
    _currentStripes.emplace_back(copy);
}

ZoomStripesView* ZoomStripesView::Create(engine::Transform* parent) {
    engine::RectTransform* root = HudViews::BeginView("ZoomStripesView", parent);
    root->SetSizeDelta(engine::Vector2(60.0f, 600.0f));
    auto* view = root->gameObject()->AddComponent<ZoomStripesView>();
    engine::RectTransform* container = engine::UiFactory::CreateStretched("_container", root);
    engine::Image* sample = engine::UiFactory::CreateImage("_stripeSample", root);
    sample->raycastTarget = false;
    // Stripes stand on the container's bottom edge.
    sample->rectTransform()->SetAnchors(engine::Vector2(0.5f, 0.0f), engine::Vector2(0.5f, 0.0f));
    sample->gameObject()->SetActive(false);
    view->_container = container;
    view->_stripeSample = sample->rectTransform();
    HudViews::EndView(root);
    return view;
}

} // namespace Game::Core::UI
