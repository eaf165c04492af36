#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a camera brain goes from one rig camera to the next. A cut switches at
// once; the other styles shape the blend weight over the blend's time.
enum class CameraBlendStyle { Cut = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3, HardIn = 4, HardOut = 5, Linear = 6 };

// The style's name as the blend assets spell it ("EaseInOut"); nothing for an
// unknown name.
std::string_view CameraBlendStyleName(CameraBlendStyle style);
std::optional<CameraBlendStyle> ParseCameraBlendStyle(std::string_view name);

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    // Seconds of game time.
    float time = 2.0f;

    // 0 for a cut or a time that is not positive.
    float BlendTime() const;
    // The share of the incoming camera at progress t in [0, 1] (clamped).
    float Weight(float t) const;
};

// One row of a custom blend table: the blend to use from one camera to
// another, by the cameras' names.
struct CameraCustomBlend {
    std::string from;
    std::string to;
    CameraBlendDefinition blend;
};

// A brain's custom blend table. Either name may be kAnyCameraLabel, which
// stands for every camera.
struct CameraBlenderSettings {
    static constexpr std::string_view kAnyCameraLabel = "**ANY CAMERA**";

    std::vector<CameraCustomBlend> customBlends;

    // The blend the brain itself uses from `from` to `to`: an exact row first,
    // then any camera to `to`, then `from` to any camera, then any to any;
    // nothing when no row fits (the brain then takes its default blend).
    const CameraBlendDefinition* FindBlend(std::string_view from, std::string_view to) const;
};

} // namespace engine
