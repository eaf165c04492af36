/*
 * Counts points up in a text label as a coroutine, and tests whether a screen position hits UI
 * graphics. The plain counter forwards to the one with a suffix, passing an empty one, so a single
 * loop serves both. That loop works out the shown number afresh from the elapsed game time on each
 * pass, so uneven frames add no drift.
 */
#include "game/core/util/ui/UIExtensions.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/core/util/text/StringExtensions.h"
#include "kit/dotnet/Math.h"
#include "kit/tasks/Waits.h"

namespace Game::Core {

kit::Task<> UIExtensions::AddPointsSlowly(engine::Text* pointsText, int64_t startPoints, int64_t pointsToAdd,
                                          float increaseTime) {
    return AddPointsSlowlyWithIcon(pointsText, startPoints, pointsToAdd, std::string(), increaseTime);
}

kit::Task<> UIExtensions::AddPointsSlowlyWithIcon(engine::Text* pointsText, int64_t startPoints, int64_t pointsToAdd,
                                                  std::string currencyType, float increaseTime) {
    // The routine lives across frames, so it holds a Ref, which tests false once the label is
    // destroyed; a raw pointer would dangle.
    engine::Ref<engine::Text> label(pointsText);
    const int64_t end = startPoints + pointsToAdd;
    const double t0 = engine::Time::time();
    const float k = 1.0f / increaseTime;
    while (label) {
        const float elapsed = static_cast<float>(engine::Time::time() - t0);
        // Strictly greater: at exactly increaseTime the counting step below still runs, and the
        // routine finishes on a later frame.
        if (elapsed > increaseTime) {
            label->SetText(StringExtensions::ReturnWithUnit(end, 1) + currencyType);
            co_return;
        }
        // Single precision, as the label always counted.
        const float step = k * (elapsed * static_cast<float>(pointsToAdd));
        const int32_t n = kit::Math::RoundToInt(step);
        label->SetText(StringExtensions::ReturnWithUnit(startPoints + n, 1) + currencyType);
        co_await kit::Yield();
    }
}

bool UIExtensions::IsOverUI(engine::Vector2 position) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) {
        return false;
    }
    // Pointer input pans every frame: one list, reused.
    static std::vector<engine::RaycastResult> results = [] {
        std::vector<engine::RaycastResult> list;
        list.reserve(16);
        return list;
    }();
    results.clear();
    engine::PointerEventData data;
    data.position = position;
    events->RaycastAll(data, results);
    bool overUi = false;
    for (const auto& result : results) {
        // A null cast means another kind of ray caster made this hit, so the search goes on.
        if (dynamic_cast<engine::GraphicRaycaster*>(result.module)) {
            overUi = true;
            break;
        }
    }
    results.clear(); // hold no references past the call
    return overUi;
}

} // namespace Game::Core
