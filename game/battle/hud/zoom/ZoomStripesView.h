#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

namespace Game::Core::UI {

// One kind of stripe on a zoom scale.
struct StripeDefinition {
    engine::Color StripeColor = engine::Color::white();
    engine::Vector2 StripeDimensions{40.0f, 4.0f};
};

// An authoring tool: generates the stripes of a zoom scale from a sample,
// main stripes spaced evenly over the container's height and finer ones
// between them. Nothing calls it while the game runs.
class ZoomStripesView : public engine::MonoBehaviour {
public:
    // Editor fields.
    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::RectTransform> _stripeSample;
    int _cellCount = 10;
    StripeDefinition _stripeDefA;
    StripeDefinition _stripeDefB{engine::Color(1.0f, 1.0f, 1.0f, 0.6f), engine::Vector2(20.0f, 2.0f)};
    int _subCellCount = 5;
    float _containerHeight = 0.0f;
    // The stripes made by the last generation.
    std::vector<engine::Ref<engine::GameObject>> _currentStripes;

    void GenerateCells();
    // Destroys the listed stripes at once; one destroyed already is passed over.
    void FlushStripes();

    // A tool under `parent`: the container and a switched-off sample stripe.
    static ZoomStripesView* Create(engine::Transform* parent);

private:
    void AddStripe(float y, const StripeDefinition& definition, const char* name);
};

} // namespace Game::Core::UI
