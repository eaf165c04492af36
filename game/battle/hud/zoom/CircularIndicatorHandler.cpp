/*
 * Builds two mirrored arcs of tick images around a centre and hands out the ticks' anchored
 * positions. On waking, the component takes the screen size from the canvas above it, or from the
 * device's screen without one, and builds a side only if that side has no live ticks. Populate
 * instead drops the whole tree and builds both sides again. Both paths end in BuildArc, which
 * reads the stored pattern and screen size, so these have to be set before it runs.
 */
#include "game/battle/hud/zoom/CircularIndicatorHandler.h"

#include <cmath>
#include <string>

#include "engine/device/Screen.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/views/HudViews.h"

namespace Game::Core::UI {

namespace {

constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

engine::RectTransform* CreateParent(const std::string& name, engine::Transform* under) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, under);
    // Both anchors sit at the middle of the parent, so a position of 0 is the arcs' centre and
    // tick positions are measured from there.
    rect->SetAnchors(engine::Vector2(0.5f), engine::Vector2(0.5f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f));
    return rect;
}

// Destroyed ticks are left out, so the result can be shorter than the list and its indices then no
// longer match the tick numbers.
std::vector<engine::Vector2> PositionsOf(const std::vector<engine::Ref<engine::RectTransform>>& ticks) {
    std::vector<engine::Vector2> positions;
    positions.reserve(ticks.size());
    for (const engine::Ref<engine::RectTransform>& tick : ticks) {
        if (const engine::RectTransform* live = tick.Get()) {
            positions.push_back(live->anchoredPosition());
        }
    }
    return positions;
}

} // namespace

void CircularIndicatorHandler::Awake() {
    if (const auto* canvas = GetComponentInParent<engine::Canvas>(true)) {
        const engine::Rect pixels = canvas->pixelRect();
        // This has to come before the arcs are built, because Radius reads it; while it is still
        // zero, the ticks would gather around the centre.
        _screenSize = engine::Vector2(pixels.width, pixels.height);
    } else {
        _screenSize =
            engine::Vector2(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    }
    if (NeedsBuilding(rightParent, rightSideIndicators)) {
        BuildArc(false);
    }
    if (NeedsBuilding(leftParent, leftSideIndicators)) {
        BuildArc(true);
    }
}

// One live tick under a live parent is enough to keep a side as it is. A missing parent, an empty
// list or a list of dead ticks asks for a build.
bool CircularIndicatorHandler::NeedsBuilding(const engine::Ref<engine::RectTransform>& parent,
                                             const std::vector<engine::Ref<engine::RectTransform>>& ticks) {
    if (!parent) {
        return true;
    }
    for (const engine::Ref<engine::RectTransform>& tick : ticks) {
        if (tick) {
            return false;
        }
    }
    return true;
}

void CircularIndicatorHandler::Populate(const CircularIndicatorPatternParameters& parameters) {
    circularIndicatorPatternParameters = parameters;
    if (engine::RectTransform* main = mainParent.Get()) {
        // The side parents are children of this object and go with it, so BuildArc finds
        // mainParent and both sides dead and creates them anew.
        engine::Object::DestroyImmediate(main->gameObject());
    }
    leftSideIndicators.clear();
    rightSideIndicators.clear();
    BuildArc(true);
    BuildArc(false);
}

void CircularIndicatorHandler::BuildArc(bool left) {
    engine::Ref<engine::RectTransform>& parent = left ? leftParent : rightParent;
    std::vector<engine::Ref<engine::RectTransform>>& ticks = left ? leftSideIndicators : rightSideIndicators;
    // Flushed, the side always gets a new, empty parent.
    if (engine::RectTransform* old = parent.Get()) {
        ticks.clear();
        engine::Object::DestroyImmediate(old->gameObject());
    }
    if (!mainParent) {
        mainParent = CreateParent("Indicators", transform());
    }
    parent = CreateParent(left ? "LeftSideIndicators" : "RightSideIndicators", mainParent.Get());

    const CircularIndicatorPatternParameters& pattern = circularIndicatorPatternParameters;
    const uint32_t count = pattern.Count;
    // The list gets its full length first, so that ticks[i] below is tick i. A Count of 0 leaves
    // it empty, though the side's parent exists.
    ticks.assign(count, nullptr);
    const float angle = pattern.AngleInterval;
    // One tick has no step to the next: it stands at the top, where the
    // pattern's formula would divide by zero.
    const float step = count > 1 ? angle / static_cast<float>(count - 1) : 0.0f;
    const float radius = Radius();
    for (uint32_t i = 0; i < count; ++i) {
        // Five ticks over 60 degrees have a step of 15 and stand at 30, 15, 0, -15 and -30.
        const float phi = angle * 0.5f - static_cast<float>(i) * step;
        const std::string name = (left ? "left_indicator_" : "right_indicator_") + std::to_string(i);
        engine::Image* image = engine::UiFactory::CreateImage(name, parent.Get(), indicatorSprite.Get());
        image->SetColor(indicatorColor);
        // Only the left arc lets touches through, as it was authored.
        if (left) {
            image->raycastTarget = false;
        }
        // With LargerFirst the even ticks are the large ones, without it the odd ones.
        const bool large = (i % 2 == 0) == pattern.LargerFirst;
        // For a height of 40 and a radius of 270 a small tick stands at 280. If ticks pivot at
        // their middle and small ones are half as high, both kinds then end at 290.
        const float distance = large ? radius : radius + pattern.Size.y * 0.25f;
        engine::RectTransform* tick = image->rectTransform();
        tick->SetSizeDelta(large ? pattern.Size
                                 : engine::Vector2(pattern.Size.x, pattern.Size.y * pattern.AlternateSizeVal));
        const float radians = phi * DegreesToRadians;
        const float x = std::cos(radians) * distance;
        tick->SetAnchoredPosition(engine::Vector2(left ? -x : x, std::sin(radians) * distance));
        // This lays a tick's height along the radius. At phi 0 both sides turn by 90; at phi 30
        // the left tick turns by 60 and the right one by 120, as mirror images.
        tick->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, left ? 90.0f - phi : 90.0f + phi));
        ticks[i] = tick;
    }
}

std::vector<engine::Vector2> CircularIndicatorHandler::GetLeftIndicatorPositions() const {
    return PositionsOf(leftSideIndicators);
}

std::vector<engine::Vector2> CircularIndicatorHandler::GetRightIndicatorPositions() const {
    return PositionsOf(rightSideIndicators);
}

CircularIndicatorHandler* CircularIndicatorHandler::Create(engine::Transform* parent,
                                                           const CircularIndicatorPatternParameters& parameters) {
    engine::RectTransform* root = HudViews::BeginView("CircularIndicatorHandler", parent);
    auto* handler = root->gameObject()->AddComponent<CircularIndicatorHandler>();
    // Awake builds the arcs from this pattern, so it is stored before EndView finishes the view;
    // the default Count of 0 would give empty arcs.
    handler->circularIndicatorPatternParameters = parameters;
    HudViews::EndView(root);
    return handler;
}

} // namespace Game::Core::UI
