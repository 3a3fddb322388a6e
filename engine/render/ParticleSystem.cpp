/*
 * Simulates particles and turns the live ones into one mesh item per frame. Update starts a
 * pending auto-play and calls Simulate, which ages, moves and removes particles, then emits new
 * ones through Spawn while the system plays. Live particles fill the first _count slots of a fixed
 * array, and the renderer reads that range through SizeOf and ColorOf. Reserve has to size the
 * arrays before Spawn or the burst counters use them, so Awake, Play, Emit and Deserialize call
 * it.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"

namespace engine {

// Holds the first value before the first key and the last value after the last one, and
// interpolates between. Keys (0, 1) and (1, 0) give 0.75 at t = 0.25. Two keys at the same time
// make a step: the earlier one counts at that exact time, the later one just after.
float Curve::Evaluate(float t) const {
    if (keys.empty()) return 1;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            float span = b.time - a.time;
            return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    }
    return keys.back().value;
}

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            float span = b.time - a.time;
            return span > 0 ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
        }
    }
    return keys.back().color;
}

namespace {

// Shared by the systems and advanced by each auto-seeded Play, so systems started in the same
// frame still get different seeds. It starts from a constant, so the same order of plays gives the
// same seeds in each run.
std::uint64_t g_autoSeed = 0x9E3779B97F4A7C15ull;

// One SplitMix64 step: moves the state s on by a constant and returns a scrambled copy of it. The
// addition comes first, so a seed of 0 works too.
std::uint64_t SplitMix(std::uint64_t& s) {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A missing or null key leaves out as it was, so defaults survive. A single number sets both ends,
// which makes Range return it without a random draw.
void ReadMinMax(const nlohmann::json& j, const char* key, MinMax& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (it->is_number()) out = MinMax(it->get<float>());
    else if (it->is_array() && it->size() == 2) out = MinMax((*it)[0].get<float>(), (*it)[1].get<float>());
    else throw std::invalid_argument(std::string(key) + ": expected a number or [min, max]");
}

}  // namespace

ParticleSystem::ParticleSystem() { _wantsLateUpdate = false; }

// Keeps the top 24 bits, which a float holds exactly, and scales them by 2^-24. The result lies in
// [0, 1); the largest is 16777215 / 16777216.
float ParticleSystem::Random01() {
    return static_cast<float>(SplitMix(_rng) >> 40) * (1.0f / 16777216.0f);
}

// Brings the arrays in line with maxParticles and bursts after either changed. Shrinking drops the
// live particles beyond the new size, so _count stays within the array. A changed number of bursts
// resets the burst counters.
void ParticleSystem::Reserve() {
    if (maxParticles < 0) maxParticles = 0;
    if (maxParticles > kMaxCapacity) {
        Log::Error("particle system " + gameObject().name() + ": maxParticles " + std::to_string(maxParticles) +
                   " is above " + std::to_string(kMaxCapacity) + ", using " + std::to_string(kMaxCapacity));
        maxParticles = kMaxCapacity;
    }
    if (_particles.size() != static_cast<size_t>(maxParticles)) {
        _particles.resize(static_cast<size_t>(maxParticles));
        _count = std::min(_count, maxParticles);
    }
    if (_burstsDone.size() != bursts.size()) _burstsDone.assign(bursts.size(), 0);
}

// Runs f on this system first, then depth first on those below it that are not destroyed. A child
// without a particle system does not end the walk; its own children are still visited.
template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    f(*this);
    if (!withChildren) return;
    // Walks the tree by hand: no temporary lists.
    struct Walk {
        static void Run(Transform& t, F& fn) {
            for (Transform* child : t.children()) {
                for (const auto& c : child->gameObject().components()) {
                    if (auto* ps = dynamic_cast<ParticleSystem*>(c.get()); ps && !ps->IsDestroyed()) fn(*ps);
                }
                Run(*child, fn);
            }
        }
    };
    Walk::Run(transform(), f);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        ps._autoPlayPending = false;
        ps.Reserve();
        // Resuming keeps the time, random state, burst counters and remaining delay.
        if (ps._state == State::Paused) {
            ps._state = State::Playing;
            return;
        }
        // A repeated Play must not restart a cycle that is still emitting. A one-shot that has
        // finished emitting while its last particles fade does restart, and those particles stay.
        if (ps._state == State::Playing && ps._emitting) return;
        ps._state = State::Playing;
        ps._emitting = true;
        ps._time = 0;
        ps._emitAccumulator = 0;
        std::fill(ps._burstsDone.begin(), ps._burstsDone.end(), 0);
        // Seeding comes before the delay because Range may draw from _rng.
        ps._rng = ps.useAutoRandomSeed ? SplitMix(g_autoSeed) : ps.randomSeed;
        ps._delayLeft = ps.Range(ps.startDelay);
    });
}

// Without clear, live particles stay and run out their lifetime, because Simulate freezes them
// only when paused.
void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleSystem& ps) {
        ps._autoPlayPending = false;
        ps._emitting = false;
        ps._state = State::Stopped;
        if (clear) ps._count = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        ps._autoPlayPending = false;
        // A stopped system with particles still in flight can be paused too, which freezes them.
        if (ps._state == State::Playing || ps._count > 0) ps._state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps._count = 0; });
}

// The cast is needed because ForEach is not const; the callback only reads. A system waiting out
// its start delay counts as alive although it has no particles yet.
bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    const_cast<ParticleSystem*>(this)->ForEach(withChildren, [&alive](ParticleSystem& ps) {
        if (ps._count > 0 || ps._autoPlayPending || (ps._emitting && ps._state != State::Stopped)) alive = true;
    });
    return alive;
}

// Works without Play: the state stays as it is, and Simulate moves the particles even when the
// system is stopped. Reserve lets this be called before Awake.
void ParticleSystem::Emit(int count) {
    Reserve();
    Spawn(count);
}

void ParticleSystem::SetLiveStartColor(Color c) {
    for (int i = 0; i < _count; ++i) _particles[static_cast<size_t>(i)].startColor = c;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (!colorOverLifetimeEnabled) return p.startColor;
    // The fraction of life used: age 1 of lifetime 4 samples the gradient at 0.25.
    float f = p.lifetime > 0 ? p.age / p.lifetime : 1;
    return Mul(p.startColor, colorOverLifetime.Evaluate(f));
}

float ParticleSystem::SizeOf(const Particle& p) const {
    if (!sizeOverLifetimeEnabled) return p.startSize;
    float f = p.lifetime > 0 ? p.age / p.lifetime : 1;
    return p.startSize * sizeOverLifetime.Evaluate(f);
}

// Fills slots from _count upwards; once the array is full, the rest of count is dropped.
void ParticleSystem::Spawn(int count) {
    const bool world = simulationSpace == SimulationSpace::World;
    const Affine2* m = world ? &transform().worldMatrix() : nullptr;
    for (int k = 0; k < count && _count < static_cast<int>(_particles.size()); ++k) {
        Particle& p = _particles[static_cast<size_t>(_count++)];
        Vec2 pos{}, dir{0, 1};
        switch (shape) {
            case EmissionShape::Point: {
                float a = Random01() * 2 * kPi;
                dir = {std::cos(a), std::sin(a)};
                break;
            }
            case EmissionShape::Circle: {
                float a = Random01() * 2 * kPi;
                dir = {std::cos(a), std::sin(a)};
                // The square root spreads particles evenly over the disc, where a plain random
                // radius would crowd the centre. A draw of 0.25 gives half the radius, which
                // encloses a quarter of the area.
                float r = emitFromEdge ? radius : radius * std::sqrt(Random01());
                pos = dir * r;
                break;
            }
            case EmissionShape::Cone: {
                float off = (Random01() * 2 - 1);
                pos = {off * radius, 0};
                float a = off * angle * kDeg2Rad;
                dir = {-std::sin(a), std::cos(a)};
                break;
            }
        }
        // A fixed seed reproduces a run only while these draws keep their order. A range with
        // equal ends draws nothing, so widening one shifts the random values that follow.
        float speed = Range(startSpeed);
        p.position = pos;
        p.velocity = dir * speed;
        if (m) {
            p.position = m->Apply(pos);
            // Normalising after the transform keeps the object's scale out of the speed; only the
            // direction follows the object.
            p.velocity = m->ApplyVector(dir).Normalized() * speed;
        }
        p.rotation = Range(startRotation);
        p.angularVelocity = Range(angularVelocity);
        p.startSize = Range(startSize);
        p.startColor = randomStartColor ? Color::Lerp(startColor, startColor2, Random01()) : startColor;
        // Kept above zero so that age / lifetime is defined.
        p.lifetime = std::max(1e-4f, Range(startLifetime));
        p.age = 0;
        p.randomSeed = static_cast<std::uint32_t>(SplitMix(_rng));
    }
}

void ParticleSystem::Simulate(float dt) {
    if (_state == State::Paused || dt <= 0) return;
    // Age and move the live particles; the dead are swapped out.
    const float g = -9.81f * gravityModifier * dt;
    for (int i = 0; i < _count;) {
        Particle& p = _particles[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap. i stays put, because slot i now holds a
            // particle not yet processed this step. Particle order therefore changes over time.
            p = _particles[static_cast<size_t>(--_count)];
            continue;
        }
        // Velocity changes first and the move uses the new value. Both are in the simulation
        // space, so in local space gravity turns with the object.
        p.velocity.y += g;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        ++i;
    }
    // A stopped or finished system ends here, after its particles have moved. A one-shot becomes
    // Stopped only once its last particle is gone.
    if (_state != State::Playing || !_emitting) {
        if (_state == State::Playing && _count == 0) _state = State::Stopped;
        return;
    }
    if (_delayLeft > 0) {
        _delayLeft -= dt;
        if (_delayLeft > 0) return;
        // Only the time past the delay counts for emission: 0.05 left and a step of 0.08 leave
        // 0.03.
        dt = -_delayLeft;
        _delayLeft = 0;
    }
    float prev = _time;
    _time += dt;
    // Bursts whose time has come within this cycle.
    for (size_t i = 0; i < bursts.size() && i < _burstsDone.size(); ++i) {
        const Burst& b = bursts[i];
        // Repeat k is due at time + k * interval: time 1, interval 0.5 and 3 cycles fire at 1, 1.5
        // and 2. The loop catches up when one long step covers several. The floor under interval
        // moves the due time on even when interval is 0.
        while ((b.cycles <= 0 || _burstsDone[i] < b.cycles) &&
               _time >= b.time + _burstsDone[i] * std::max(b.interval, 1e-4f) && b.time <= duration) {
            Spawn(b.count);
            ++_burstsDone[i];
            if (b.cycles <= 0 && _burstsDone[i] > 100000) break;
        }
    }
    // Fractions carry over between steps: rate 10 with steps of 0.016 adds 0.16 each, so the
    // seventh reaches 1.12, emits one and keeps 0.12. Both times are capped at duration, so time
    // past the end adds nothing.
    _emitAccumulator += rateOverTime * (std::min(_time, duration) - std::min(prev, duration));
    if (_emitAccumulator >= 1) {
        int n = static_cast<int>(_emitAccumulator);
        _emitAccumulator -= static_cast<float>(n);
        Spawn(n);
    }
    if (_time >= duration) {
        // The duration check also protects fmod, which gives NaN for a divisor of 0.
        if (loop && duration > 0) {
            _time = std::fmod(_time, duration);
            std::fill(_burstsDone.begin(), _burstsDone.end(), 0);
        } else {
            _emitting = false;
        }
    }
}

void ParticleSystem::Awake() { Reserve(); }

void ParticleSystem::OnEnable() {
    if (playOnAwake && _state == State::Stopped) _autoPlayPending = true;
}

// Drops only a start that is still waiting; state, time and particles are kept.
void ParticleSystem::OnDisable() { _autoPlayPending = false; }

void ParticleSystem::Update() {
    // Children are left out, since each follows its own playOnAwake. Play also clears the flag.
    if (_autoPlayPending) Play(false);
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void ParticleSystem::Deserialize(const nlohmann::json& f) {
    ReadField(f, "duration", duration);
    ReadField(f, "loop", loop);
    ReadField(f, "playOnAwake", playOnAwake);
    ReadMinMax(f, "startDelay", startDelay);
    ReadMinMax(f, "startLifetime", startLifetime);
    ReadMinMax(f, "startSpeed", startSpeed);
    ReadMinMax(f, "startSize", startSize);
    ReadMinMax(f, "startRotation", startRotation);
    ReadMinMax(f, "angularVelocity", angularVelocity);
    ReadField(f, "startColor", startColor);
    // Giving a second colour implies random colours unless randomStartColor, read after it, says
    // otherwise. randomSeed and useAutoRandomSeed below depend on their order in the same way.
    if (ReadField(f, "startColor2", startColor2)) randomStartColor = true;
    ReadField(f, "randomStartColor", randomStartColor);
    ReadField(f, "gravityModifier", gravityModifier);
    std::string_view s;
    if (ReadField(f, "simulationSpace", s)) simulationSpace = s == "World" ? SimulationSpace::World : SimulationSpace::Local;
    ReadField(f, "useUnscaledTime", useUnscaledTime);
    ReadField(f, "maxParticles", maxParticles);
    int seed = 0;
    if (ReadField(f, "randomSeed", seed)) {
        randomSeed = static_cast<std::uint32_t>(seed);
        useAutoRandomSeed = false;
    }
    ReadField(f, "useAutoRandomSeed", useAutoRandomSeed);
    ReadField(f, "rateOverTime", rateOverTime);
    if (auto it = f.find("bursts"); it != f.end() && it->is_array()) {
        bursts.clear();
        for (const auto& b : *it) {
            Burst burst;
            ReadField(b, "time", burst.time);
            ReadField(b, "count", burst.count);
            ReadField(b, "cycles", burst.cycles);
            ReadField(b, "interval", burst.interval);
            bursts.push_back(burst);
        }
    }
    // Unrecognised names fall back to Point.
    if (ReadField(f, "shape", s)) shape = s == "Circle" ? EmissionShape::Circle : s == "Cone" ? EmissionShape::Cone : EmissionShape::Point;
    ReadField(f, "radius", radius);
    ReadField(f, "angle", angle);
    ReadField(f, "emitFromEdge", emitFromEdge);
    // A given array replaces the old keys and switches the module on; an empty one switches it
    // off.
    if (auto it = f.find("sizeOverLifetime"); it != f.end() && it->is_array()) {
        sizeOverLifetime.keys.clear();
        for (const auto& k : *it) sizeOverLifetime.keys.push_back({k.at(0).get<float>(), k.at(1).get<float>()});
        sizeOverLifetimeEnabled = !sizeOverLifetime.keys.empty();
    }
    if (auto it = f.find("colorOverLifetime"); it != f.end() && it->is_array()) {
        colorOverLifetime.keys.clear();
        for (const auto& k : *it) {
            Color c;
            FromJson(k.at(1), c);
            colorOverLifetime.keys.push_back({k.at(0).get<float>(), c});
        }
        colorOverLifetimeEnabled = !colorOverLifetime.keys.empty();
    }
    // Comes last because maxParticles and bursts may have changed above.
    Reserve();
}

ParticleSystemRenderer::ParticleSystemRenderer() {
    _wantsUpdate = false;
    _wantsLateUpdate = false;
}

void ParticleSystemRenderer::Deserialize(const nlohmann::json& fields) {
    Renderer::Deserialize(fields);
    std::string_view path;
    if (ReadField(fields, "sprite", path)) sprite = path.empty() ? nullptr : Sprites::Get(path);
    std::string_view mode;
    if (ReadField(fields, "renderMode", mode)) {
        renderMode = mode == "Stretch" || mode == "StretchedBillboard" ? ParticleRenderMode::StretchedBillboard
                                                                        : ParticleRenderMode::Billboard;
    }
    ReadField(fields, "lengthScale", lengthScale);
}

void ParticleSystemRenderer::Submit(DrawContext& ctx) {
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    // Leaving before anything is added keeps empty meshes out of the draw list.
    if (!ps || ps->particleCount() == 0) return;
    const Transform& t = transform();
    const bool local = ps->simulationSpace == SimulationSpace::Local;
    const Affine2& m = t.worldMatrix();
    const int n = ps->particleCount();
    const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    const Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    const float aspect = sprite && sprite->rectH > 0 ? static_cast<float>(sprite->rectW) / sprite->rectH : 1.0f;
    // Particle sizes follow the object's scale when simulated locally.
    const float scale = local ? std::sqrt(std::fabs(m.a * m.d - m.b * m.c)) : 1.0f;
    Vertex* v = nullptr;
    // Each particle takes four vertices and six indices, written straight through the returned
    // pointers.
    const std::uint32_t first = ctx.list.AddVertices(static_cast<std::uint32_t>(n * 4), &v);
    std::uint32_t* idx = nullptr;
    const std::uint32_t firstIndex = ctx.list.AddIndices(static_cast<std::uint32_t>(n * 6), &idx);
    const Particle* parts = ps->particles();
    for (int i = 0; i < n; ++i) {
        const Particle& p = parts[i];
        Vec2 c = local ? m.Apply(p.position) : p.position;
        // In local space, scale is the square root of the matrix's area factor: an object scaled 2
        // by 8 enlarges its particles by 4 both ways.
        float size = ps->SizeOf(p) * scale;
        Color col = ps->ColorOf(p);
        Vec2 ax, ay;
        // At a speed of 1e-4 or less there is no usable direction, so the particle falls back to
        // its own rotation.
        if (renderMode == ParticleRenderMode::StretchedBillboard && p.velocity.SqrLength() > 1e-8f) {
            Vec2 vel = local ? m.ApplyVector(p.velocity) : p.velocity;
            Vec2 d = vel.Normalized();
            float len = size * lengthScale;
            ax = d * len;
            ay = Vec2{-d.y, d.x} * size;
        } else {
            float r = p.rotation * kDeg2Rad;
            float cs = std::cos(r), sn = std::sin(r);
            // size is the height of the quad; a 64 by 32 sprite is drawn twice as wide as that.
            ax = Vec2{cs, sn} * (size * aspect);
            ay = Vec2{-sn, cs} * size;
        }
        // o is the corner placed so that the pivot lands on the particle's position; with pivot
        // (0.5, 0.5) the quad is centred on it.
        Vec2 o = c - ax * pivot.x - ay * pivot.y;
        Vertex* q = v + 4 * i;
        q[0] = {o, col, {uv.x, uv.y}};
        q[1] = {o + ay, col, {uv.x, uv.y + uv.h}};
        q[2] = {o + ax + ay, col, {uv.x + uv.w, uv.y + uv.h}};
        q[3] = {o + ax, col, {uv.x + uv.w, uv.y}};
        // Indices count from the start of the list's vertices. With first = 100, particle 1 uses
        // 104, 105, 106 and 104, 106, 107: two triangles sharing a diagonal.
        std::uint32_t b = first + 4 * static_cast<std::uint32_t>(i);
        std::uint32_t* w = idx + 6 * i;
        w[0] = b;
        w[1] = b + 1;
        w[2] = b + 2;
        w[3] = b;
        w[4] = b + 2;
        w[5] = b + 3;
    }
    DrawItem& it = ctx.AddRenderer(DrawKind::Mesh, *this, sortingOrder, t.position().z);
    it.material = material;
    it.texture = sprite ? sprite->TextureFor(material) : nullptr;
    it.firstIndex = firstIndex;
    it.indexCount = static_cast<std::uint32_t>(n * 6);
    // A clip rectangle in the material (set by a UI mask over the effect) narrows the item's clip.
    auto x0 = GetFloat("_MinX"), y0 = GetFloat("_MinY"), x1 = GetFloat("_MaxX"), y1 = GetFloat("_MaxY");
    // The clip applies only when all four bounds are present. An existing clip is intersected, not
    // replaced, so the effect stays inside both.
    if (x0 && y0 && x1 && y1) {
        Rect r = Rect::MinMax({*x0, *y0}, {*x1, *y1});
        it.clip = it.clipped ? Rect::Intersect(it.clip, r) : r;
        it.clipped = true;
    }
}

}  // namespace engine
