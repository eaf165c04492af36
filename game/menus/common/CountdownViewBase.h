#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/TimeSpan.h"
#include "kit/tween/Tweener.h"

namespace engine {
class Text;
}
namespace Game::Online {
class ITimeProvider;
}

namespace Game::Menus {

// A countdown label toward an end time on the trusted clock: "hh:mm:ss"
// below a day, days and hours from a day on. At the end it shows "00:00:00",
// stops and calls its finish action once. A view with a cache key keeps its
// last text in the preferences when it goes, and shows it again when the next
// one is made, so a menu that opens shows a time before its first tick.
class CountdownViewBase : public engine::MonoBehaviour {
public:
    static constexpr float GrowSeconds = 0.25f;

    // Its own label when not set.
    engine::Ref<engine::Text> _text;
    // The scale it grows to when started (at least 1).
    float _animationScale = 1.0f;

    void StartTimer(std::function<void()> onFinished, kit::DateTime endTime);
    // Scale zero; the countdown goes on.
    void Hide();

    bool IsRunning() const { return _endTime->has_value(); }
    const std::optional<kit::DateTime>& EndTime() const { return *_endTime; }
    std::string ShownText() const;

    static std::string RemainingText(kit::TimeSpan remaining);

    // The clock, when the scene's is not the one to use.
    void UseTimeProvider(const Online::ITimeProvider& provider) { _timeProvider = &provider; }

protected:
    // The preference key of the shown text; empty keeps nothing.
    virtual std::string CacheKey() const { return {}; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Write(kit::TimeSpan remaining);
    kit::DateTime UtcNow();
    engine::Text* Label();

    const Online::ITimeProvider* _timeProvider = nullptr;
    engine::Transient<bool> _timeProviderMissing;
    engine::Transient<std::optional<kit::DateTime>> _endTime;
    engine::Transient<std::function<void()>> _onFinished;
    engine::Transient<kit::Tweener> _grow;
};

} // namespace Game::Menus
