#pragma once
// Animator: named states made of keyframe tracks, played one at a time (layer 0).
//
// A track animates one property of the object at a child path relative to the animator's object ("" is
// the object itself): anchoredPosition, anchoredPositionX/Y, sizeDelta, localPosition, scale, rotation,
// alpha (a CanvasGroup's, else the colour alpha of the graphics and sprite renderers), color (graphics
// and sprite renderers), fillAmount, active. More properties can be registered with RegisterProperty.
// World objects (effects, the ship) use it the same way, with localPosition, scale, rotation and colours.
//
// Play(name) starts a state from its beginning; a state runs for its length (times `speed`), then holds
// its last pose, or wraps when it loops. The normalised time keeps growing past 1 either way. The end
// callback given with Play (or SetEndCallback) fires once, on the first update at which the normalised
// time reaches 1; an inactive or disabled animator does not advance, so it does not fire then. The
// animator runs on scaled game time unless `useUnscaledTime` is set.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

enum class AnimInterpolation : std::uint8_t { Linear, Step, Smooth };

struct AnimKey {
    float time = 0;
    float value[4]{0, 0, 0, 0};
};

struct AnimTrack {
    std::string path;      // child path from the animator's object; "" for the object itself
    std::string property;  // a registered property name
    AnimInterpolation interpolation = AnimInterpolation::Linear;
    std::vector<AnimKey> keys;  // sorted by time
};

struct AnimState {
    std::string name;
    float length = -1;  // seconds; < 0 takes the last key time
    bool loop = false;
    float speed = 1;
    std::vector<AnimTrack> tracks;
};

struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
public:
    /// Writes `dims` floats of a sampled value to a target object.
    using Applier = std::function<void(GameObject& target, const float* value)>;
    /// Registers a property for tracks; `dims` is how many values a key holds (1 to 4).
    static void RegisterProperty(std::string name, int dims, Applier apply, bool stepOnly = false);
    static bool HasProperty(std::string_view name);

    Animator();

    void AddState(AnimState state);
    bool HasState(std::string_view name) const;
    const std::vector<AnimState>& states() const { return *_states; }
    int layerCount() const { return 1; }

    /// Starts `name` from its beginning (normalised time 0); an unknown name logs and does nothing.
    void Play(std::string_view name);
    void Play(std::string_view name, int layer, float normalizedTime = 0);
    /// Play with a one-shot end callback (replacing any pending one).
    void Play(std::string_view name, std::function<void()> onEnd);
    void SetEndCallback(std::function<void()> onEnd) { _onEnd = std::move(onEnd); }
    /// Raised every time a state reaches its end, after the one-shot callback.
    Event<const std::string&> stateEnded;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    const std::string& currentStateName() const;
    float normalizedTime() const;
    bool isPlaying() const { return _current >= 0; }

    float speed() const { return _speed; }
    void SetSpeed(float s) { _speed = s; }
    bool useUnscaledTime = false;
    const std::string& defaultState() const { return _default; }

    /// Advances by `dt` seconds (what Update does with the frame's delta).
    void Advance(float dt);

    void OnEnable() override;
    void Update() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    struct Bound {
        std::uint64_t target = 0;
        const void* property = nullptr;
    };
    void StartState(int index, float normalizedTime);
    void Sample();
    void Bind();

    void Reserve(const AnimState& state);
    void ParseStates(const nlohmann::json& states, std::vector<AnimState>& into);

    // Shared by every animator made from the same "states" (instances of one template); AddState
    // gives this animator a copy of its own first.
    std::shared_ptr<const std::vector<AnimState>> _states;
    std::string _default;
    int _current = -1;
    float _time = 0;
    float _speed = 1;
    bool _endFired = false;
    bool _playedWhileInactive = false;
    std::function<void()> _onEnd;
    std::string _endedName;  // kept for its buffer
    std::vector<Bound> _bound;  // per track of the current state
};

AnimInterpolation ParseInterpolation(std::string_view name);

}  // namespace engine
