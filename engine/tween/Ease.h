#pragma once
// Easing curves, after Robert Penner's equations as the common tweening libraries implement them.
// Every curve maps 0 to 0 and 1 to 1 exactly, so tweens start and end on their exact values.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// Default overshoot of the Back curves (and amplitude of the Elastic ones).
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Eased progress for t in [0, 1]. `overshoot` shapes Back (overshoot) and Elastic (amplitude);
/// `period` shapes Elastic (0 picks the usual 0.3, or 0.45 for InOutElastic).
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

/// "OutQuad" and friends, as written in data files.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
