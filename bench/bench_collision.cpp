// The collision pass of a busy battle: small trigger circles (bullets, on a layer that ignores itself)
// racing up the 10.8 x 19.2 field, 60 larger solid circles (viruses) drifting and bouncing, and four
// static wall boxes just outside the field. Three detectors see the same frames:
//   Grid       the engine's pass (Physics2D::Step with the colliders on objects, callbacks included)
//   BruteForce every pair tested each frame, with the same exact tests and layer filter
//   Box2D      Box2D 2.4 with the same shapes as sensors, moved by SetTransform, one Step per frame
// Before timing, all three run the same frames and must report the same overlapping pairs.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "AllocCounter.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace {

constexpr int kViruses = 60;
// Each number is also used as a shift, 1u << layer, in the layer masks below, so it has to stay
// under 32.
constexpr int kBulletLayer = 9, kVirusLayer = 8, kWallLayer = 10;
constexpr float kDt = 1.0f / 60;
constexpr float kHalfW = 5.4f, kHalfH = 9.6f;

struct Body {
    float x, y, vx, vy, r;
};
// Centre and half extents. BoxCollider2D takes full sizes, so GridPass doubles hx and hy, while
// Box2D's SetAsBox takes the halves.
struct Wall {
    float x, y, hx, hy;
};

// The moving scene, advanced identically for every detector. Index order: bullets, viruses, walls.
struct Field {
    std::vector<Body> bullets, viruses;
    // The inner faces lie exactly on the field's edge: the left wall is centred at -5.9 with half
    // width 0.5, so it spans -6.4 to -5.4. The extra 1 in the long direction makes the walls
    // overlap at the corners, leaving no gap there.
    Wall walls[4] = {{-kHalfW - 0.5f, 0, 0.5f, kHalfH + 1}, {kHalfW + 0.5f, 0, 0.5f, kHalfH + 1},
                     {0, kHalfH + 0.5f, kHalfW + 1, 0.5f}, {0, -kHalfH - 0.5f, kHalfW + 1, 0.5f}};

    // The same count and seed give the same scene, which is what makes the detectors' timings
    // comparable. The draws inside each braced list run left to right, so adding or reordering a
    // draw changes every body after it.
    Field(int bulletCount, unsigned seed) {
        std::mt19937 rng(seed);
        auto u = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
        for (int i = 0; i < bulletCount; ++i)
            bullets.push_back({u(-5.2f, 5.2f), u(-9.6f, 9.6f), u(-1.5f, 1.5f), u(10, 20), u(0.07f, 0.12f)});
        for (int i = 0; i < kViruses; ++i) {
            // A random heading and a speed of 1 to 3 units a second; at 3 a virus moves 0.05 a
            // frame.
            float a = u(0, 2 * kPi), s = u(1, 3);
            viruses.push_back({u(-4.5f, 4.5f), u(-8, 8), std::cos(a) * s, std::sin(a) * s, u(0.3f, 0.75f)});
        }
    }
    int Count() const { return static_cast<int>(bullets.size() + viruses.size()) + 4; }

    void Advance() {
        for (Body& b : bullets) {
            b.x += b.vx * kDt;
            b.y += b.vy * kDt;
            // The sign test flips a bullet only while it is still heading out. Without it, one
            // that needs several frames to come back inside would flip every frame and stick at
            // the edge.
            if ((b.x < -5.3f && b.vx < 0) || (b.x > 5.3f && b.vx > 0)) b.vx = -b.vx;
            // The wrap keeps the overshoot: 9.75 becomes 9.75 - 19.4 = -9.65. The fastest bullet
            // moves 20 / 60 = 0.33 a frame, so one subtraction is enough.
            if (b.y > kHalfH + 0.1f) b.y -= 2 * kHalfH + 0.2f;  // re-fired from the bottom
        }
        for (Body& v : viruses) {
            v.x += v.vx * kDt;
            v.y += v.vy * kDt;
            // They bounce once half inside a wall, so wall contacts start and end all the time.
            const float mx = kHalfW - v.r * 0.5f, my = kHalfH - v.r * 0.5f;
            // With r = 0.5 the limit mx is 5.4 - 0.25 = 5.15, so the virus turns when its rim is
            // 0.25 past the wall's face.
            if ((v.x < -mx && v.vx < 0) || (v.x > mx && v.vx > 0)) v.vx = -v.vx;
            if ((v.y < -my && v.vy < 0) || (v.y > my && v.vy > 0)) v.vy = -v.vy;
        }
    }
};

// One number for an unordered pair: the smaller index goes in the upper 32 bits, so Key(7, 3)
// equals Key(3, 7), and sorted keys are ordered by first index, then second. Indices must not be
// negative.
std::uint64_t Key(int a, int b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b);
}

// ---- the engine's pass ----

std::vector<std::uint64_t>* g_record = nullptr;
// Counts callbacks, not pairs: each event reaches both objects and adds two. GridPass and
// BruteForcePass share it through Probe, so their benchmarks zero it after warming up.
std::int64_t g_events = 0;

// Sits on each object of the grid and brute-force scenes and receives the contact callbacks. Its
// index is the object's place in the Field order, which lets pairs from different detectors be
// compared by number.
struct Probe : Component {
    int index = 0;
    Probe() { _wantsUpdate = _wantsLateUpdate = false; }
    // Both objects of a pair get the callback, and only the one with the lower index records it,
    // so a pair is listed once. The early return keeps the component lookup out of the timed runs.
    // The lookup is not checked for null: every object with a collider needs a Probe.
    void Note(Collider2D& other) {
        ++g_events;
        if (!g_record) return;
        const int o = other.GetComponent<Probe>()->index;
        if (index < o) g_record->push_back(Key(index, o));
    }
    void OnTriggerEnter2D(Collider2D& other) override { Note(other); }
    // Stays are counted but not recorded, because the verification compares the frames in which
    // pairs begin.
    void OnTriggerStay2D(Collider2D&) override { ++g_events; }
    void OnCollisionEnter2D(const Collision2D& c) override { Note(*c.collider); }
};

// Builds the field as engine objects and lets Physics2D find the contacts. Physics2D is shared by
// the whole process, so the constructor resets it before setting the layer rule and adding
// colliders; two of these should not be in use at once.
struct GridPass {
    Scene scene;
    std::vector<GameObject*> bullets, viruses;

    explicit GridPass(const Field& f, int parked = 0) {
        Physics2D::Reset();
        Physics2D::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
        int index = 0;
        // Numbers the objects in creation order, so the loops below must keep the order bullets,
        // viruses, walls for the indices to match the other two detectors.
        auto add = [&](int layer, Vec2 at) {
            GameObject* go = GameObject::Create("o");
            go->SetLayer(layer);
            go->transform().SetLocalPosition({at.x, at.y, 0});
            go->AddComponent<Probe>()->index = index++;
            return go;
        };
        for (const Body& b : f.bullets) {
            GameObject* go = add(kBulletLayer, {b.x, b.y});
            auto* c = go->AddComponent<CircleCollider2D>();
            c->SetRadius(b.r);
            c->SetIsTrigger(true);
            bullets.push_back(go);
        }
        for (const Body& v : f.viruses) {
            GameObject* go = add(kVirusLayer, {v.x, v.y});
            go->AddComponent<CircleCollider2D>()->SetRadius(v.r);
            viruses.push_back(go);
        }
        for (const Wall& w : f.walls) {
            GameObject* go = add(kWallLayer, {w.x, w.y});
            auto* c = go->AddComponent<BoxCollider2D>();
            c->SetSize({w.hx * 2, w.hy * 2});
            c->SetStatic(true);
        }
        // The pool's idle bullets, all on one spot far outside the field.
        for (int i = 0; i < parked; ++i) {
            // They all overlap each other, but their layer ignores itself, so they add colliders
            // without adding pairs. Created last, they leave the earlier indices unchanged, and as
            // they are not put in bullets, Move leaves them alone.
            GameObject* go = add(kBulletLayer, {5000, 5000});
            auto* c = go->AddComponent<CircleCollider2D>();
            c->SetRadius(0.1f);
            c->SetIsTrigger(true);
        }
        // As a level does at set-up: room for every collider, and a box pair for each.
        const int colliders = index;
        // The count includes the parked bullets: 2200 bullets, 60 viruses, 4 walls and 4000 parked
        // give 6264. It has to be taken after the last add.
        Physics2D::world().Reserve(colliders, colliders, (1u << kBulletLayer) | (1u << kVirusLayer) | (1u << kWallLayer));
    }
    // The field must hold at least as many bodies as the one given to the constructor, since the
    // loops run over this pass's own lists. Walls stay where they were built.
    void Move(const Field& f) {
        for (size_t i = 0; i < bullets.size(); ++i)
            bullets[i]->transform().SetLocalPosition({f.bullets[i].x, f.bullets[i].y, 0});
        for (size_t i = 0; i < viruses.size(); ++i)
            viruses[i]->transform().SetLocalPosition({f.viruses[i].x, f.viruses[i].y, 0});
    }
    void Pass(const Field& f) {
        Move(f);
        Physics2D::Step();
    }
};

// ---- every pair, every frame ----

// The same job as the engine's pass with the grid taken out: positions read from the transforms, every
// pair tested, the pair list compared with the last frame's and the callbacks sent to the components.
// Its objects carry disabled colliders (so the engine ignores them) that only serve as callback
// arguments.
struct BruteForcePass {
    // One object with its shape for this frame. A circle has polygon = -1, and its circle and box
    // are rebuilt in every Pass; a wall has an index into polygons, and its box is set once in the
    // constructor.
    struct Item {
        GameObject* object = nullptr;
        Collider2D* collider = nullptr;
        Aabb box;
        CircleShape circle;
        float radius = 0;
        int polygon = -1;
        std::uint32_t layerBit = 0, mask = 0;
        bool isStatic = false, trigger = false;
    };
    // An overlap to report, with a < b as in Key. Events are collected first and delivered after
    // the pair list is finished, so callbacks cannot disturb the search.
    struct Event {
        int a, b;
        std::uint8_t type;  // 0 trigger enter, 1 trigger stay, 2 collision enter
        Contact2D contact;
    };
    Scene scene;
    std::vector<Item> items;
    std::vector<PolygonShape> polygons;
    // Overlapping pairs as keys in ascending order. Once Pass returns, previous holds the frame
    // just processed, which the verification and the pairs counter read.
    std::vector<std::uint64_t> previous, current;
    std::vector<Event> events;
    std::vector<std::uint64_t>* record = nullptr;
    std::int64_t enters = 0;

    // The layer masks are copied from Physics2D here, so the rule that bullets ignore bullets must
    // be set before construction. In the verification GridPass has already done it;
    // BM_BruteForcePass does it itself.
    explicit BruteForcePass(const Field& f) {
        auto mask = [](int layer) { return Physics2D::world().GetLayerCollisionMask(layer); };
        int index = 0;
        auto add = [&](int layer, Vec2 at, float r, bool trigger) {
            GameObject* go = scene.CreateObject("o");
            go->SetLayer(layer);
            go->transform().SetLocalPosition({at.x, at.y, 0});
            go->AddComponent<Probe>()->index = index++;
            auto* c = go->AddComponent<CircleCollider2D>();
            c->SetEnabled(false);
            Item it;
            it.object = go;
            it.collider = c;
            it.radius = r;
            it.layerBit = 1u << layer;
            it.mask = mask(layer);
            it.trigger = trigger;
            items.push_back(it);
        };
        for (const Body& b : f.bullets) add(kBulletLayer, {b.x, b.y}, b.r, true);
        for (const Body& v : f.viruses) add(kVirusLayer, {v.x, v.y}, v.r, false);
        for (const Wall& w : f.walls) {
            // A wall also gets a disabled circle collider of radius 0 to pass to callbacks; the
            // shape that is tested is the polygon added below.
            add(kWallLayer, {w.x, w.y}, 0, false);
            // Corners run counter-clockwise from the lower left.
            const Vec2 pts[4] = {{w.x - w.hx, w.y - w.hy}, {w.x + w.hx, w.y - w.hy}, {w.x + w.hx, w.y + w.hy}, {w.x - w.hx, w.y + w.hy}};
            PolygonShape p;
            p.Set(pts, 4);
            polygons.push_back(p);
            // Taken after add has pushed the wall, since a later push could move the items and
            // leave the reference dangling.
            Item& it = items.back();
            it.polygon = static_cast<int>(polygons.size()) - 1;
            it.box = BoundsOf(p);
            it.isStatic = true;
        }
    }
    // Sends one event to the components of one object. The loop indexes and rereads the size each
    // turn, so it stays valid if a callback adds a component.
    static void Deliver(GameObject& go, const Event& e, Collider2D& other, const Collision2D& collision) {
        for (size_t k = 0; k < go.components().size(); ++k) {
            Component* c = go.components()[k].get();
            if (c->IsDestroyed()) continue;
            if (e.type == 0) {
                c->OnTriggerEnter2D(other);
            } else if (e.type == 1) {
                c->OnTriggerStay2D(other);
            } else {
                c->OnCollisionEnter2D(collision);
            }
        }
    }
    // Writes the transforms, rebuilds the circles, tests every pair, compares the result with the
    // last frame and then sends the callbacks. The order matters: the shapes are read back from
    // the transforms, and the comparison needs the complete list.
    void Pass(const Field& f) {
        const size_t nb = f.bullets.size();
        for (size_t i = 0; i < nb; ++i) items[i].object->transform().SetLocalPosition({f.bullets[i].x, f.bullets[i].y, 0});
        for (size_t i = 0; i < f.viruses.size(); ++i)
            items[nb + i].object->transform().SetLocalPosition({f.viruses[i].x, f.viruses[i].y, 0});
        for (Item& it : items) {
            if (it.polygon >= 0) continue;
            const Transform& t = it.object->transform();
            const Vec3 s = t.lossyScale();
            // A circle stays a circle under uneven scale by taking the larger axis without its
            // sign: a scale of (-2, 1) doubles the radius.
            it.circle = {t.worldMatrix().Apply({0, 0}), it.radius * std::max(std::fabs(s.x), std::fabs(s.y))};
            it.box = BoundsOf(it.circle);
        }
        current.clear();
        const int n = static_cast<int>(items.size());
        for (int i = 0; i < n; ++i) {
            const Item& a = items[static_cast<size_t>(i)];
            // Starting at i + 1 visits each pair once and yields the keys already in ascending
            // order, so current needs no sort. With 2200 bullets this is 2264 * 2263 / 2, about
            // 2.56 million pairs a frame.
            for (int j = i + 1; j < n; ++j) {
                const Item& b = items[static_cast<size_t>(j)];
                // The cheap rejections come before the exact test. Only a's mask is looked at, so
                // a layer rule must hold in both directions.
                if (!(a.mask & b.layerBit) || (a.isStatic && b.isStatic) || !a.box.Overlaps(b.box)) continue;
                bool hit;
                if (a.polygon >= 0) {
                    hit = Overlaps(polygons[static_cast<size_t>(a.polygon)], b.circle);
                } else if (b.polygon >= 0) {
                    hit = Overlaps(polygons[static_cast<size_t>(b.polygon)], a.circle);
                } else {
                    hit = Overlaps(a.circle, b.circle);
                }
                if (hit) current.push_back(Key(i, j));
            }
        }
        // Both lists are in key order: what is new entered, what continues stays.
        events.clear();
        // p only moves forward, so the comparison is a single merge. With previous {3, 5, 9} and
        // current {3, 6, 9}, 3 continues, 6 skips past 5 and is new, and 9 continues. Pair 5 has
        // ended and produces no event.
        size_t p = 0;
        for (std::uint64_t k : current) {
            while (p < previous.size() && previous[p] < k) ++p;
            const bool continued = p < previous.size() && previous[p] == k;
            const int a = static_cast<int>(k >> 32), b = static_cast<int>(k & 0xFFFFFFFFu);
            const Item& ia = items[static_cast<size_t>(a)];
            const Item& ib = items[static_cast<size_t>(b)];
            // One trigger is enough to make the pair a trigger pair, which reports every frame. A
            // solid pair reports only the frame it begins.
            if (ia.trigger || ib.trigger) {
                events.push_back({a, b, static_cast<std::uint8_t>(continued ? 1 : 0), {}});
            } else if (!continued) {
                Event e{a, b, 2, {}};
                // Walls have the highest indices, so in a pair with a virus the wall is ib.
                if (ib.polygon >= 0) {
                    Collide(polygons[static_cast<size_t>(ib.polygon)], ia.circle, e.contact);
                    // The wall was passed first, so the normal is turned round to match the a, b
                    // order of the circle case.
                    e.contact.normal = -e.contact.normal;
                } else {
                    Collide(ia.circle, ib.circle, e.contact);
                }
                events.push_back(e);
            }
            if (!continued) {
                ++enters;
                if (record) record->push_back(k);
            }
        }
        // Swapping keeps both buffers' capacity for the next frame.
        std::swap(previous, current);
        for (const Event& e : events) {
            // Each event is delivered twice, to a about b and then to b about a. The normal is
            // negated for a and used as it is for b, and a depth of 0.1 is passed as -0.1 to both.
            for (int side = 0; side < 2; ++side) {
                const Item& self = items[static_cast<size_t>(side ? e.b : e.a)];
                const Item& other = items[static_cast<size_t>(side ? e.a : e.b)];
                Collision2D collision;
                if (e.type == 2) {
                    collision.collider = other.collider;
                    collision.otherCollider = self.collider;
                    collision.gameObject = other.object;
                    collision.contacts[0] = {e.contact.point, side ? e.contact.normal : -e.contact.normal, -e.contact.depth};
                }
                Deliver(*self.object, e, *other.collider, collision);
            }
        }
    }
};

// ---- Box2D 2.4 ----

struct Box2DPass : b2ContactListener {
    b2World world{b2Vec2(0, 0)};
    // The world owns the bodies; these pointers are valid as long as it is.
    std::vector<b2Body*> bullets, viruses;
    std::vector<std::uint64_t>* record = nullptr;
    // Changed only by begin and end events, so it must be attached before the first Pass, or pairs
    // that are already touching would be missing from it.
    std::set<std::uint64_t>* touching = nullptr;
    std::int64_t begins = 0, ends = 0;

    explicit Box2DPass(const Field& f) {
        // The bodies have no velocity of their own, so Box2D would put them to sleep and stop
        // updating contacts between sleeping pairs.
        world.SetAllowSleeping(false);
        world.SetContactListener(this);
        int index = 0;
        auto add = [&](b2BodyType type, float x, float y, const b2Shape& shape, std::uint16_t category, std::uint16_t mask) {
            b2BodyDef bd;
            bd.type = type;
            bd.position.Set(x, y);
            b2Body* body = world.CreateBody(&bd);
            b2FixtureDef fd;
            fd.shape = &shape;
            // Sensors report overlaps without a collision response, so bodies stay where
            // SetTransform puts them and match the field.
            fd.isSensor = true;
            fd.filter.categoryBits = category;
            fd.filter.maskBits = mask;
            fd.userData.pointer = static_cast<uintptr_t>(index++);
            // CreateFixture clones the shape, so the callers can pass a local one.
            body->CreateFixture(&fd);
            return body;
        };
        // Categories: bullets 1, viruses 2, walls 4; bullets never meet bullets.
        for (const Body& b : f.bullets) {
            b2CircleShape c;
            c.m_radius = b.r;
            // Viruses and bullets are dynamic because Box2D makes contacts only where at least one
            // body is dynamic.
            bullets.push_back(add(b2_dynamicBody, b.x, b.y, c, 0x1, 0x2 | 0x4));
        }
        for (const Body& v : f.viruses) {
            b2CircleShape c;
            c.m_radius = v.r;
            viruses.push_back(add(b2_dynamicBody, v.x, v.y, c, 0x2, 0x1 | 0x2 | 0x4));
        }
        for (const Wall& w : f.walls) {
            // Box2D pads polygons with a skin; shrink by it so the faces sit where ours do.
            b2PolygonShape box;
            box.SetAsBox(w.hx - b2_polygonRadius, w.hy - b2_polygonRadius);
            add(b2_staticBody, w.x, w.y, box, 0x4, 0x1 | 0x2);
        }
    }
    // Box2D may hand over the two fixtures in either order; Key sorts them.
    static std::uint64_t KeyOf(b2Contact* c) {
        return Key(static_cast<int>(c->GetFixtureA()->GetUserData().pointer),
                   static_cast<int>(c->GetFixtureB()->GetUserData().pointer));
    }
    void BeginContact(b2Contact* c) override {
        ++begins;
        if (record) record->push_back(KeyOf(c));
        if (touching) touching->insert(KeyOf(c));
    }
    void EndContact(b2Contact* c) override {
        ++ends;
        if (touching) touching->erase(KeyOf(c));
    }
    void Pass(const Field& f) {
        for (size_t i = 0; i < bullets.size(); ++i) bullets[i]->SetTransform(b2Vec2(f.bullets[i].x, f.bullets[i].y), 0);
        for (size_t i = 0; i < viruses.size(); ++i) viruses[i]->SetTransform(b2Vec2(f.viruses[i].x, f.viruses[i].y), 0);
        // One iteration of each solver is enough, as sensors give it nothing to solve.
        world.Step(kDt, 1, 1);
    }
};

// Aborting keeps timings of disagreeing detectors from being printed. Callers with no single pair
// to blame pass key 0, which prints as pair 0-0.
[[noreturn]] void Fail(const char* what, int frame, std::uint64_t key) {
    std::fprintf(stderr, "bench_collision: detectors disagree (%s) at frame %d on pair %u-%u\n", what, frame,
                 static_cast<unsigned>(key >> 32), static_cast<unsigned>(key & 0xFFFFFFFFu));
    std::abort();
}

// Same frames through all three; the grid and brute force share the exact tests and must agree on
// every enter; Box2D's distance-based test may only differ on pairs within 1e-4 of touching.
void VerifyDetectorsAgree() {
    Field field(2200, 1);
    // Must come before the brute-force pass, which reads the layer masks set up here.
    GridPass grid(field);
    BruteForcePass brute(field);
    Box2DPass box2d(field);
    std::vector<std::uint64_t> gridEnters, bruteEnters;
    std::set<std::uint64_t> boxTouching;
    g_record = &gridEnters;
    brute.record = &bruteEnters;
    box2d.touching = &boxTouching;
    std::vector<CircleShape> circles;
    int ties = 0;
    std::int64_t totalEnters = 0;
    // Four simulated seconds: even a bullet at 10 units a second covers 40, enough to wrap round
    // the field twice.
    for (int frame = 0; frame < 240; ++frame) {
        gridEnters.clear();
        bruteEnters.clear();
        field.Advance();
        g_record = &gridEnters;
        grid.Pass(field);
        g_record = nullptr;  // the brute-force pass records its own
        brute.Pass(field);
        box2d.Pass(field);
        // The grid's callbacks need not come in key order, while the brute-force list already
        // does.
        std::sort(gridEnters.begin(), gridEnters.end());
        if (gridEnters != bruteEnters) Fail("grid vs brute-force enters", frame, 0);
        // Enters alone would not reveal a pair that the grid holds on to after it has separated;
        // the count of current pairs does.
        if (Physics2D::world().stats().pairs != static_cast<int>(brute.previous.size()))
            Fail("grid vs brute-force pair count", frame, 0);
        totalEnters += static_cast<std::int64_t>(gridEnters.size());
        // brute.previous now holds this frame's pairs, sorted.
        std::vector<std::uint64_t> diff;
        // Both ranges must be sorted: previous is in key order and a std::set iterates in
        // ascending order.
        std::set_symmetric_difference(brute.previous.begin(), brute.previous.end(), boxTouching.begin(),
                                      boxTouching.end(), std::back_inserter(diff));
        for (std::uint64_t k : diff) {
            const int a = static_cast<int>(k >> 32), b = static_cast<int>(k & 0xFFFFFFFFu);
            const int nb = static_cast<int>(field.bullets.size());
            // Turns an index back into its body. With 2200 bullets, 2199 is the last bullet, 2200
            // the first virus and 2260 the first wall, so walls must not be passed in.
            auto circleOf = [&](int i) {
                const Body& body = i < nb ? field.bullets[static_cast<size_t>(i)] : field.viruses[static_cast<size_t>(i - nb)];
                return CircleShape{{body.x, body.y}, body.r};
            };
            bool near = false;
            // Since a < b, a pair that includes a wall has it as b.
            if (b < nb + kViruses) {
                CircleShape ca = circleOf(a), cb = circleOf(b);
                // The signed gap between the rims: radii 0.1 and 0.5 at distance 0.60005 give
                // 0.00005, which counts as a tie.
                const float d = Vec2::Distance(ca.center, cb.center) - ca.radius - cb.radius;
                near = std::fabs(d) < 1e-4f;
            } else {
                const PolygonShape& wall = brute.polygons[static_cast<size_t>(b - nb - kViruses)];
                CircleShape c = circleOf(a);
                CircleShape grown{c.center, c.radius + 1e-4f}, shrunk{c.center, c.radius - 1e-4f};
                // There is no distance to a polygon at hand, so the circle is tested slightly
                // larger and slightly smaller. If the answers differ, its rim is within the
                // tolerance of the wall.
                near = Overlaps(wall, grown) != Overlaps(wall, shrunk);
            }
            if (!near) Fail("grid vs Box2D overlapping pairs", frame, k);
            ++ties;
        }
    }
    g_record = nullptr;
    std::fprintf(stderr, "bench_collision: 240 frames, %lld enters, all three detectors agree (%d touching ties)\n",
                 static_cast<long long>(totalEnters), ties);
}

// Five simulated seconds, so that buffers have grown before allocations are counted.
constexpr int kWarmFrames = 300;

// The first argument is the number of live bullets, the second the number parked. The timed loop
// includes advancing the field and writing the transforms, which BM_MoveOnly measures separately.
void BM_GridPass(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), 2);
    GridPass grid(field, static_cast<int>(state.range(1)));
    for (int i = 0; i < kWarmFrames; ++i) {
        field.Advance();
        grid.Pass(field);
    }
    // Read after the warm-up, so building the scene and growing the buffers are not charged to the
    // frames.
    const std::uint64_t allocs = bench::AllocationCount();
    g_events = 0;
    for (auto _ : state) {
        field.Advance();
        grid.Pass(field);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - allocs) / frames;
    state.counters["pairs"] = Physics2D::world().stats().pairs;
    state.counters["callbacks_per_frame"] = static_cast<double>(g_events) / frames;
    state.counters["colliders"] = Physics2D::world().stats().colliders;
    state.counters["candidates"] = Physics2D::world().stats().candidates;
}

// What every pass above also pays before detecting anything: advancing the scene and writing the
// transforms. Subtract it to compare the detectors alone.
void BM_MoveOnly(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), 2);
    GridPass grid(field);
    for (auto _ : state) {
        field.Advance();
        grid.Move(field);
    }
}

// No GridPass is built here, so the reset and the layer rule are done by hand, before the
// constructor copies the masks.
void BM_BruteForcePass(benchmark::State& state) {
    Physics2D::Reset();
    Physics2D::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
    Field field(static_cast<int>(state.range(0)), 2);
    BruteForcePass brute(field);
    for (int i = 0; i < 30; ++i) {
        field.Advance();
        brute.Pass(field);
    }
    g_events = 0;
    for (auto _ : state) {
        field.Advance();
        brute.Pass(field);
    }
    state.counters["pairs"] = static_cast<double>(brute.previous.size());
    state.counters["callbacks_per_frame"] = static_cast<double>(g_events) / static_cast<double>(state.iterations());
}

void BM_Box2DPass(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), 2);
    Box2DPass box2d(field);
    for (int i = 0; i < kWarmFrames; ++i) {
        field.Advance();
        box2d.Pass(field);
    }
    const std::uint64_t allocs = bench::AllocationCount();
    for (auto _ : state) {
        field.Advance();
        box2d.Pass(field);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - allocs) / static_cast<double>(state.iterations());
    // Box2D keeps a contact as soon as the two enlarged bounding boxes overlap, touching or not,
    // so this can exceed the pairs counter of the other passes.
    state.counters["b2_contacts"] = static_cast<double>(box2d.world.GetContactCount());
}

}  // namespace

// The last row repeats 2200 bullets with 4000 parked ones; its difference from the plain 2200 row
// is the cost of idle colliders.
BENCHMARK(BM_GridPass)->ArgNames({"bullets", "parked"})->Args({1100, 0})->Args({2200, 0})->Args({4400, 0})->Args({2200, 4000})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveOnly)->ArgName("bullets")->Arg(2200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BruteForcePass)->ArgName("bullets")->Arg(1100)->Arg(2200)->Arg(4400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DPass)->ArgName("bullets")->Arg(1100)->Arg(2200)->Arg(4400)->Unit(benchmark::kMicrosecond);

// Written out instead of BENCHMARK_MAIN so that the agreement check comes first, whatever
// benchmarks the arguments select.
int main(int argc, char** argv) {
    VerifyDetectorsAgree();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
