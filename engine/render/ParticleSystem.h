#pragma once
// Particle systems: simulated on scaled game time (or unscaled when asked), fixed capacity, seeded
// random numbers, no allocation while running. ParticleSystemRenderer on the same object draws them.
#include <cstdint>
#include <vector>

#include "engine/render/KeyList.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

/// A constant or a uniform random value in [min, max].
struct MinMax {
    float min = 0, max = 0;
    constexpr MinMax() = default;
    constexpr MinMax(float v) : min(v), max(v) {}
    constexpr MinMax(float a, float b) : min(a), max(b) {}
};

/// A piecewise-linear curve over 0..1 (keys sorted by time); empty means constant 1.
struct Curve {
    struct Key {
        float time, value;
    };
    KeyList<Key, 8> keys;
    float Evaluate(float t) const;
};

/// Colour and alpha over 0..1, piecewise linear; empty means white.
struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    KeyList<Key, 8> keys;
    Color Evaluate(float t) const;
    static Gradient Constant(Color c) { return Gradient{{{0, c}}}; }
};

struct Burst {
    float time = 0;
    int count = 10;
    int cycles = 1;        // 0: repeat while playing
    float interval = 0.01f;
};

enum class EmissionShape : std::uint8_t { Point, Circle, Cone };
enum class SimulationSpace : std::uint8_t { Local, World };

struct Particle {
    Vec2 position;      // in the simulation space
    Vec2 velocity;
    float rotation = 0;
    float angularVelocity = 0;
    float startSize = 1;
    Color startColor;
    float lifetime = 1;
    float age = 0;      // seconds lived
    std::uint32_t randomSeed = 0;
};

class ParticleSystem : public Component {
public:
    ParticleSystem();

    // Main.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    MinMax startDelay{0};
    MinMax startLifetime{5};
    MinMax startSpeed{5};
    MinMax startSize{1};
    MinMax startRotation{0};        // degrees
    MinMax angularVelocity{0};      // degrees per second
    Color startColor = Color::White();
    Color startColor2 = Color::White();  // random between startColor and this when randomStartColor
    bool randomStartColor = false;
    float gravityModifier = 0;      // times 9.81 world units/s^2 downwards
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool useUnscaledTime = false;
    int maxParticles = 1000;        // the fixed capacity, at most kMaxCapacity
    static constexpr int kMaxCapacity = 100000;  // what one system can draw each frame
    std::uint32_t randomSeed = 0;
    bool useAutoRandomSeed = true;  // a fresh seed per Play; off for deterministic runs

    // Emission.
    float rateOverTime = 10;        // particles per second
    std::vector<Burst> bursts;

    // Shape.
    EmissionShape shape = EmissionShape::Point;
    float radius = 1;               // circle and cone base
    float angle = 25;               // cone half-angle in degrees, around the object's up
    bool emitFromEdge = false;      // circle: from the rim only

    // Over lifetime.
    bool sizeOverLifetimeEnabled = false;
    Curve sizeOverLifetime;
    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;

    // Control.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Emits `count` particles now (respecting capacity).
    void Emit(int count);
    /// Advances by `dt` seconds (used by Update; tests call it directly).
    void Simulate(float dt);
    /// True from activation with playOnAwake on (the play itself starts at the first update).
    bool isPlaying() const { return _state == State::Playing || _autoPlayPending; }
    bool isPaused() const { return _state == State::Paused; }
    bool isStopped() const { return _state == State::Stopped && !_autoPlayPending; }
    /// Playing, paused, or with live particles (any system below too when withChildren).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return _count; }
    float time() const { return _time; }
    void SetTime(float t) { _time = t; }

    /// Live particles (valid until the next simulation step).
    Particle* particles() { return _particles.data(); }
    const Particle* particles() const { return _particles.data(); }
    /// Sets the start colour of every live particle (recolouring a running effect).
    void SetLiveStartColor(Color c);

    /// Colour and size of a particle now (start values times the over-lifetime modules).
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State : std::uint8_t { Stopped, Playing, Paused };
    void Reserve();
    void Spawn(int count);
    float Random01();
    float Range(MinMax m) { return m.min == m.max ? m.min : m.min + (m.max - m.min) * Random01(); }
    template <class F>
    void ForEach(bool withChildren, F&& f);

    State _state = State::Stopped;
    bool _emitting = false;
    bool _autoPlayPending = false;  // play-on-awake waits for the first update, after set-up code ran
    float _time = 0;        // seconds since Play (after the delay)
    float _delayLeft = 0;
    float _emitAccumulator = 0;
    int _count = 0;
    std::uint64_t _rng = 1;
    std::vector<Particle> _particles;  // capacity maxParticles
    std::vector<int> _burstsDone;
};

enum class ParticleRenderMode : std::uint8_t { Billboard, StretchedBillboard };

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer();

    const Sprite* sprite = nullptr;  // untextured squares when null
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    float lengthScale = 2;           // stretched: length per speed

    /// "sprite", "renderMode", "lengthScale", plus the base's.
    void Deserialize(const nlohmann::json& fields) override;
    void Submit(DrawContext& ctx) override;
};

}  // namespace engine
