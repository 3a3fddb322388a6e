/*
 * Plays keyframed states on a game object and on objects found by path from it. Deserialize and
 * AddState publish a list of states that is never changed in place, so animators can share it.
 * Play picks a state by index, Bind pairs its tracks with targets and properties, and Update moves
 * the time on and has Sample write the values. Prepare sorts the keys and settles the length
 * before a state is published, and both sampling and timing rely on that. Values travel as four
 * floats, of which a property uses one to four.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/io/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// dims is how many of the four floats get blended and how far a single JSON number spreads;
// stepOnly holds each key's value until the next key.
struct Property {
    int dims = 1;
    bool stepOnly = false;
    Animator::Applier apply;
};

// A map keeps its nodes in place, so the Property pointers that Bind stores stay valid when more
// are registered. It is built on first use, so registration can come at any point of startup, and
// std::less<> allows a lookup by string_view without making a string.
std::map<std::string, Property, std::less<>>& Properties() {
    static std::map<std::string, Property, std::less<>> props = [] {
        std::map<std::string, Property, std::less<>> p;
        auto rect = [](GameObject& go) -> RectTransform& { return EnsureRectTransform(go); };
        p["anchoredPosition"] = {2, false, [rect](GameObject& g, const float* v) {
                                     rect(g).SetAnchoredPosition({v[0], v[1]});
                                 }};
        p["anchoredPositionX"] = {1, false, [rect](GameObject& g, const float* v) {
                                      rect(g).SetAnchoredPositionX(v[0]);
                                  }};
        p["anchoredPositionY"] = {1, false, [rect](GameObject& g, const float* v) {
                                      rect(g).SetAnchoredPositionY(v[0]);
                                  }};
        p["sizeDelta"] = {2, false, [rect](GameObject& g, const float* v) { rect(g).SetSizeDelta({v[0], v[1]}); }};
        p["localPosition"] = {3, false, [](GameObject& g, const float* v) {
                                  g.transform().SetLocalPosition({v[0], v[1], v[2]});
                              }};
        p["scale"] = {3, false, [](GameObject& g, const float* v) {
                          g.transform().SetLocalScale({v[0], v[1], v[2]});
                      }};
        p["rotation"] = {1, false, [](GameObject& g, const float* v) { g.transform().SetLocalRotation(v[0]); }};
        p["alpha"] = {1, false, [](GameObject& g, const float* v) {
                          // A CanvasGroup takes the alpha alone; without one, the graphics and
                          // sprites on this very object get it, not those of its children.
                          if (auto* cg = g.GetComponent<CanvasGroup>()) {
                              cg->SetAlpha(v[0]);
                              return;
                          }
                          for (const auto& c : g.components()) {
                              if (auto* gr = dynamic_cast<Graphic*>(c.get())) gr->SetAlpha(v[0]);
                              if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get())) sr->color.a = v[0];
                          }
                      }};
        p["color"] = {4, false, [](GameObject& g, const float* v) {
                          for (const auto& c : g.components()) {
                              if (auto* gr = dynamic_cast<Graphic*>(c.get())) gr->SetColor({v[0], v[1], v[2], v[3]});
                              if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get())) sr->color = {v[0], v[1], v[2], v[3]};
                          }
                      }};
        p["fillAmount"] = {1, false, [](GameObject& g, const float* v) {
                               if (auto* img = g.GetComponent<Image>()) img->SetFillAmount(v[0]);
                           }};
        // Blending 0 to 1 would switch the object on halfway between the keys; with stepOnly it
        // switches at the key.
        p["active"] = {1, true, [](GameObject& g, const float* v) { g.SetActive(v[0] >= 0.5f); }};
        return p;
    }();
    return props;
}

float SmoothStep(float t) { return t * t * (3 - 2 * t); }

// Needs keys sorted by time. Outside their range the nearest key holds, and an empty track leaves
// out as the caller filled it.
void SampleTrack(const AnimTrack& tr, float t, int dims, bool stepOnly, float* out) {
    const auto& k = tr.keys;
    if (k.empty()) return;
    if (t <= k.front().time || k.size() == 1) {
        std::copy(k.front().value, k.front().value + 4, out);
        return;
    }
    if (t >= k.back().time) {
        std::copy(k.back().value, k.back().value + 4, out);
        return;
    }
    // The checks above keep the result away from both ends, so it - 1 exists. Of several keys at
    // one time, a is the last, which allows a sudden jump: keys of 5 and then 9 at time 1 lead up
    // to 5 and go on from 9.
    auto it = std::upper_bound(k.begin(), k.end(), t, [](float v, const AnimKey& key) { return v < key.time; });
    const AnimKey& b = *it;
    const AnimKey& a = *(it - 1);
    if (stepOnly || tr.interpolation == AnimInterpolation::Step) {
        std::copy(a.value, a.value + 4, out);
        return;
    }
    float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1;
    // A key of 0 at time 1 and one of 10 at time 3 give u = 0.25 at time 1.5: the value is 2.5
    // when linear and about 1.56 when smooth.
    if (tr.interpolation == AnimInterpolation::Smooth) u = SmoothStep(u);
    for (int i = 0; i < dims; ++i) out[i] = Lerp(a.value[i], b.value[i], u);
}

float StateLength(const AnimState& s) {
    // A negative length means none was given; the latest key of all tracks then decides, or 0 when
    // there are no keys.
    if (s.length >= 0) return s.length;
    float len = 0;
    for (const auto& tr : s.tracks) {
        if (!tr.keys.empty()) len = std::max(len, tr.keys.back().time);
    }
    return len;
}

}  // namespace

AnimInterpolation ParseInterpolation(std::string_view n) {
    if (n == "step") return AnimInterpolation::Step;
    if (n == "smooth") return AnimInterpolation::Smooth;
    return AnimInterpolation::Linear;
}

void Animator::RegisterProperty(std::string name, int dims, Applier apply, bool stepOnly) {
    // Held to four because the sample buffers have four floats. Registering a known name
    // overwrites its entry in place, so states already bound to it use the new applier.
    Properties()[std::move(name)] = {std::clamp(dims, 1, 4), stepOnly, std::move(apply)};
}

bool Animator::HasProperty(std::string_view name) { return Properties().count(name) != 0; }


namespace {

void Prepare(AnimState& state) {
    for (auto& tr : state.tracks) {
        // Stable, so keys at one time keep their written order, on which the jump in SampleTrack
        // depends. It comes first because StateLength reads the last key.
        std::stable_sort(tr.keys.begin(), tr.keys.end(), [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
    }
    state.length = StateLength(state);
}

const std::shared_ptr<const std::vector<AnimState>>& NoStates() {
    static const auto none = std::make_shared<const std::vector<AnimState>>();
    return none;
}

// States parsed from template JSON, by the JSON they came from: instancing a template again shares them
// instead of parsing and copying every key.
struct ParsedStates {
    std::shared_ptr<const nlohmann::json> owner;  // the template holding `source`, or the copy itself
    const nlohmann::json* source;
    std::shared_ptr<const std::vector<AnimState>> states;
};
// Keyed by the hash of the JSON; a multimap, because different JSON may share a hash. Entries are
// never removed, so their owners stay alive too.
std::unordered_multimap<std::size_t, ParsedStates>& Parsed() {
    static std::unordered_multimap<std::size_t, ParsedStates> parsed;
    return parsed;
}

}  // namespace

Animator::Animator() : _states(NoStates()) { _wantsLateUpdate = false; }

void Animator::Reserve(const AnimState& s) {
    // Binding a state and reporting its end reuse one list and one name, sized here rather than while
    // playing.
    _bound.reserve(s.tracks.size());
    _endedName.reserve(s.name.size());
}

namespace {
// A state of a name already there replaces it; others go last.
void Merge(std::vector<AnimState>& into, AnimState state) {
    // Replacing in place or appending keeps the other indices, so _current still means the same
    // state.
    for (auto& s : into) {
        if (s.name == state.name) {
            s = std::move(state);
            return;
        }
    }
    into.push_back(std::move(state));
}
}  // namespace

void Animator::AddState(AnimState state) {
    Prepare(state);
    Reserve(state);
    // The published list may be shared with other animators, so the change is made to a copy.
    std::vector<AnimState> mine = *_states;
    Merge(mine, std::move(state));
    _states = std::make_shared<const std::vector<AnimState>>(std::move(mine));
}

bool Animator::HasState(std::string_view name) const {
    return std::any_of(_states->begin(), _states->end(), [&](const AnimState& s) { return s.name == name; });
}

void Animator::Play(std::string_view name) { Play(name, 0, 0); }

void Animator::Play(std::string_view name, std::function<void()> onEnd) {
    _onEnd = std::move(onEnd);
    Play(name, 0, 0);
}

void Animator::Play(std::string_view name, int /*layer*/, float normalizedTime) {
    for (size_t i = 0; i < _states->size(); ++i) {
        if ((*_states)[i].name == name) {
            StartState(static_cast<int>(i), normalizedTime);
            return;
        }
    }
    // An unknown name leaves the current state and its time as they are.
    Log::Warn("animator on " + gameObject().name() + " has no state \"" + std::string(name) + "\"");
}

void Animator::StartState(int index, float normalizedTime) {
    _current = index;
    _time = normalizedTime * (*_states)[static_cast<size_t>(index)].length;
    _endFired = false;
    Bind();
    // An inactive animator writes nothing yet; the flag makes OnEnable show this state instead of
    // restarting the default one.
    if (isActiveAndEnabled()) {
        _playedWhileInactive = false;
        Sample();
    } else {
        _playedWhileInactive = true;
    }
}

void Animator::Bind() {
    _bound.clear();
    if (_current < 0) return;
    const AnimState& s = (*_states)[static_cast<size_t>(_current)];
    auto& props = Properties();
    for (const auto& tr : s.tracks) {
        Bound b;
        Transform* t = tr.path.empty() ? &transform() : transform().Find(tr.path);
        // An id, not a pointer: Sample looks it up each time and skips a target that no longer
        // exists.
        if (t) b.target = t->gameObject().GetInstanceID();
        auto it = props.find(tr.property);
        if (it != props.end()) b.property = &it->second;
        // Added even when the target or property wasn't found, since Sample matches bindings to
        // tracks by index.
        _bound.push_back(b);
    }
}

void Animator::Sample() {
    if (_current < 0) return;
    const AnimState& s = (*_states)[static_cast<size_t>(_current)];
    float t = _time;
    // At time 5 a looping state of length 2 shows time 1, while others stay on their last frame. A
    // loop of length 0 takes the other branch, as fmod by 0 gives NaN.
    if (s.loop && s.length > 0) t = std::fmod(_time, s.length);
    else t = std::min(_time, std::max(s.length, 0.0f));
    Scene& scene = gameObject().scene();
    for (size_t i = 0; i < s.tracks.size() && i < _bound.size(); ++i) {
        const Bound& b = _bound[i];
        if (!b.property || !b.target) continue;
        GameObject* target = scene.FindById(b.target);
        if (!target) continue;
        const auto* p = static_cast<const Property*>(b.property);
        // Blending fills only the first dims components; the rest keep these values.
        float v[4]{0, 0, 0, 1};
        SampleTrack(s.tracks[i], t, p->dims, p->stepOnly, v);
        p->apply(*target, v);
    }
}

void Animator::Advance(float dt) {
    if (_current < 0) return;
    const AnimState& s = (*_states)[static_cast<size_t>(_current)];
    _time += dt * _speed * s.speed;
    Sample();
    // A looping state also reports once, after its first pass, because only StartState clears the
    // flag. A state of length 0 ends at its first Advance.
    if (!_endFired && normalizedTime() >= 1) {
        _endFired = true;
        // Moved out first: the callback may start another state with its own end callback, which
        // must stay stored for that state.
        auto cb = std::move(_onEnd);
        _onEnd = nullptr;
        // The callback may have started another state; only report the end of this one. The copy reuses
        // the animator's buffer (a callback that ends a state of this animator again makes its own).
        std::string name = std::move(_endedName);
        name.assign(s.name);
        if (cb) cb();
        stateEnded.Invoke(name);
        _endedName = std::move(name);
    }
}

void Animator::Update() { Advance(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void Animator::OnEnable() {
    // Waking up restarts the default state unless a state was asked for meanwhile.
    if (_playedWhileInactive && _current >= 0) {
        _playedWhileInactive = false;
        Sample();
        return;
    }
    if (!_default.empty() && HasState(_default)) Play(_default);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (_current < 0) return info;
    const AnimState& s = (*_states)[static_cast<size_t>(_current)];
    info.name = s.name;
    info.normalizedTime = normalizedTime();
    info.length = s.length;
    info.loop = s.loop;
    return info;
}

const std::string& Animator::currentStateName() const {
    // Static, because a reference is returned. A state's name lives only as long as the list
    // holding it, so copy it before adding states.
    static const std::string kNone;
    return _current < 0 ? kNone : (*_states)[static_cast<size_t>(_current)].name;
}

float Animator::normalizedTime() const {
    if (_current < 0) return 0;
    float len = (*_states)[static_cast<size_t>(_current)].length;
    // Not wrapped: a looping state of length 2 at time 5 gives 2.5, the whole part counting the
    // passes. Length 0 counts as finished.
    return len > 0 ? _time / len : 1.0f;
}

void Animator::Deserialize(const nlohmann::json& f) {
    ReadField(f, "defaultState", _default);
    ReadField(f, "speed", _speed);
    ReadField(f, "useUnscaledTime", useUnscaledTime);
    auto states = f.find("states");
    if (states == f.end()) return;
    if (!states->is_array()) throw std::invalid_argument("\"states\" must be an array");
    // Only an animator without states can take a cached list as it is; otherwise the parsed states
    // have to merge with its own.
    const bool fresh = _states->empty();
    const std::size_t key = std::hash<nlohmann::json>{}(*states);
    if (fresh) {
        auto [from, to] = Parsed().equal_range(key);
        for (auto it = from; it != to; ++it) {
            // Equal hashes don't prove equal JSON, so the contents are compared.
            if (*it->second.source == *states) {
                _states = it->second.states;
                for (const AnimState& st : *_states) Reserve(st);
                return;
            }
        }
    }
    // Parsed into one list, published once (the states read before a bad one too).
    std::vector<AnimState> mine = *_states;
    // Also runs when parsing fails, before the error goes on to the caller. Such a partial list is
    // never cached, as the throw skips the code below.
    auto publish = [&] { _states = std::make_shared<const std::vector<AnimState>>(std::move(mine)); };
    try {
        ParseStates(*states, mine);
    } catch (...) {
        publish();
        throw;
    }
    publish();
    if (fresh) {
        // A template's node is kept alive with its template; an in-memory one is copied.
        std::shared_ptr<const nlohmann::json> owner = Templates::Building();
        const nlohmann::json* source = &*states;
        if (!owner) {
            owner = std::make_shared<const nlohmann::json>(*states);
            source = owner.get();
        }
        Parsed().emplace(key, ParsedStates{std::move(owner), source, _states});
    }
}

void Animator::ParseStates(const nlohmann::json& states, std::vector<AnimState>& into) {
    for (const auto& js : states) {
        AnimState s;
        if (!ReadField(js, "name", s.name)) throw std::invalid_argument("an animator state needs a \"name\"");
        ReadField(js, "length", s.length);
        ReadField(js, "loop", s.loop);
        ReadField(js, "speed", s.speed);
        if (auto tracks = js.find("tracks"); tracks != js.end()) {
            for (const auto& jt : *tracks) {
                AnimTrack tr;
                ReadField(jt, "path", tr.path);
                if (!ReadField(jt, "property", tr.property))
                    throw std::invalid_argument("a track of state \"" + s.name + "\" needs a \"property\"");
                auto pit = Properties().find(tr.property);
                // Properties must be registered before the states that use them are parsed.
                if (pit == Properties().end())
                    throw std::invalid_argument("unknown animated property \"" + tr.property + "\"");
                int dims = pit->second.dims;
                std::string_view interp;
                if (ReadField(jt, "interpolation", interp)) tr.interpolation = ParseInterpolation(interp);
                auto keys = jt.find("keys");
                if (keys == jt.end() || !keys->is_array())
                    throw std::invalid_argument("a track of state \"" + s.name + "\" needs \"keys\"");
                for (const auto& jk : *keys) {
                    // [time, value] with value a number or an array; booleans for "active".
                    if (!jk.is_array() || jk.size() != 2 || !jk[0].is_number())
                        throw std::invalid_argument("a key is [time, value]");
                    AnimKey k;
                    k.time = jk[0].get<float>();
                    // Leaves a colour written as three numbers opaque.
                    k.value[3] = 1;
                    const auto& v = jk[1];
                    if (v.is_boolean()) {
                        k.value[0] = v.get<bool>() ? 1.0f : 0.0f;
                    } else if (v.is_number()) {
                        // One number fills all the property's components. For scale, 2 gives (2,
                        // 2, 1), as z stays 1 both here and for a two-number array.
                        for (int i = 0; i < dims; ++i) k.value[i] = v.get<float>();
                        if (tr.property == "scale") k.value[2] = 1;
                    } else if (v.is_array() && !v.empty() && v.size() <= 4) {
                        for (size_t i = 0; i < v.size(); ++i) k.value[i] = v[i].get<float>();
                        if (tr.property == "scale" && v.size() == 2) k.value[2] = 1;
                    } else if (v.is_string()) {
                        Color c;
                        FromJson(v, c);
                        k.value[0] = c.r, k.value[1] = c.g, k.value[2] = c.b, k.value[3] = c.a;
                    } else {
                        throw std::invalid_argument("a key value must be a number, an array or a colour");
                    }
                    tr.keys.push_back(k);
                }
                s.tracks.push_back(std::move(tr));
            }
        }
        // A bad entry throws before this point, so `into` holds just the complete states read
        // before it. A repeated name replaces the earlier state.
        Prepare(s);
        Reserve(s);
        Merge(into, std::move(s));
    }
}

}  // namespace engine
