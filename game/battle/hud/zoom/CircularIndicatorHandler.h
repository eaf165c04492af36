#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
class Sprite;
class Transform;
} // namespace engine

namespace Game::Core::UI {

// How the ticks of the two arcs are laid out.
struct CircularIndicatorPatternParameters {
    CircularIndicatorPatternParameters() = default;
    CircularIndicatorPatternParameters(uint32_t count, float angleInterval, engine::Vector2 size,
                                       float halfScreenRatioRadius, bool largerFirst, float alternateSizeVal)
        : Count(count), AngleInterval(angleInterval), Size(size), HalfScreenRatioRadius(halfScreenRatioRadius),
          AlternateSizeVal(alternateSizeVal), LargerFirst(largerFirst) {}

    // Ticks per arc.
    uint32_t Count = 0;
    // The angle an arc spans, in degrees.
    float AngleInterval = 0.0f;
    // Width and height of a large tick.
    engine::Vector2 Size{0.0f};
    // The arcs' radius as a share of half the screen's width.
    float HalfScreenRatioRadius = 0.0f;
    // A small tick's height as a share of a large one's.
    float AlternateSizeVal = 1.0f;
    bool LargerFirst = false;
};

// Two arcs of tick marks either side of a centre (the periscope's rim): the
// left arc opens to the left, the right one to the right, each from its top
// tick at half the pattern's angle above the horizontal down to its bottom
// one as far below. Large and small ticks alternate; a small tick stands a
// quarter of a large one's height further out. The arcs are built when the
// component wakes, unless the template carries them already.
class CircularIndicatorHandler : public engine::MonoBehaviour {
public:
    // Editor fields.
    CircularIndicatorPatternParameters circularIndicatorPatternParameters;
    engine::Ref<engine::Sprite> indicatorSprite;
    engine::Color indicatorColor = engine::Color::white();
    // Each arc's ticks, top first.
    std::vector<engine::Ref<engine::RectTransform>> leftSideIndicators;
    std::vector<engine::Ref<engine::RectTransform>> rightSideIndicators;
    // "Indicators", and under it "LeftSideIndicators" and "RightSideIndicators".
    engine::Ref<engine::RectTransform> mainParent;
    engine::Ref<engine::RectTransform> leftParent;
    engine::Ref<engine::RectTransform> rightParent;

    uint32_t Count() const { return circularIndicatorPatternParameters.Count; }
    float AngleInterval() const { return circularIndicatorPatternParameters.AngleInterval; }
    engine::Vector2 Size() const { return circularIndicatorPatternParameters.Size; }
    bool LargerFirst() const { return circularIndicatorPatternParameters.LargerFirst; }
    float Radius() const { return _screenSize.x * 0.5f * circularIndicatorPatternParameters.HalfScreenRatioRadius; }

    // Builds both arcs afresh from the pattern; the old ticks are gone at once.
    void Populate(const CircularIndicatorPatternParameters& parameters);
    // The ticks' anchored positions, top first.
    std::vector<engine::Vector2> GetLeftIndicatorPositions() const;
    std::vector<engine::Vector2> GetRightIndicatorPositions() const;

    // The component under `parent`, its arcs built from the pattern.
    static CircularIndicatorHandler* Create(engine::Transform* parent,
                                            const CircularIndicatorPatternParameters& parameters);

protected:
    void Awake() override;

private:
    static bool NeedsBuilding(const engine::Ref<engine::RectTransform>& parent,
                              const std::vector<engine::Ref<engine::RectTransform>>& ticks);
    void BuildArc(bool left);

    engine::Vector2 _screenSize{0.0f};
};

} // namespace Game::Core::UI
