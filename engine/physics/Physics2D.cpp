// The public collision world: a thin surface over physics::World (engine/physics/internal).
#include "engine/physics/Physics2D.h"

#include "engine/core/Template.h"
#include "engine/physics/internal/World.h"

namespace engine {

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : _world(std::make_unique<physics::World>(settings)) {}
// Defaulted here rather than in the header: destroying the unique_ptr needs the complete
// physics::World, and the header only forward-declares it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Configure(const PhysicsSettings& settings) { _world->Configure(settings); }
const PhysicsSettings& PhysicsWorld::settings() const { return _world->settings(); }
void PhysicsWorld::Reset() { _world->Reset(); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) { _world->IgnoreLayerCollision(a, b, ignore); }
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return _world->GetIgnoreLayerCollision(a, b); }
std::uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const { return _world->GetLayerCollisionMask(layer); }

void PhysicsWorld::Reserve(int colliders, int pairs, std::uint32_t layers) { _world->Reserve(colliders, pairs, layers); }
void PhysicsWorld::ReserveProbe(int layer, float halfExtent) { _world->ReserveProbe(layer, halfExtent); }

void PhysicsWorld::Step() { _world->Step(); }
void PhysicsWorld::SyncTransforms() { _world->SyncTransforms(); }

int PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask, std::span<Collider2D*> results) {
    return _world->OverlapCircle(center, radius, layerMask, results);
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask) {
    Collider2D* first = nullptr;
    // A one-slot span over a local turns the list query into a single lookup. The returned count
    // decides the result: 0 gives null, 1 gives the collider written to the slot.
    return OverlapCircle(center, radius, layerMask, std::span<Collider2D*>(&first, 1)) ? first : nullptr;
}

RaycastHit2D PhysicsWorld::Linecast(Vec2 start, Vec2 end, std::uint32_t layerMask) {
    RaycastHit2D hit;
    // The count can be dropped because `hit` starts with a null collider and so tests false when
    // nothing is written. The single slot relies on LinecastAll putting the nearest hit first.
    LinecastAll(start, end, layerMask, std::span<RaycastHit2D>(&hit, 1));
    return hit;
}

int PhysicsWorld::LinecastAll(Vec2 start, Vec2 end, std::uint32_t layerMask, std::span<RaycastHit2D> results) {
    return _world->LinecastAll(start, end, layerMask, results);
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    // Only the heading of `direction` matters, since `distance` sets the length: from (1, 1) with
    // direction (0, 5) and distance 3 the segment ends at (1, 4).
    return Linecast(origin, origin + direction.Normalized() * distance, layerMask);
}

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
    // A proxy number means something only in the world that issued it, so both colliders must
    // belong to this one; -1 marks a collider that holds no proxy. Either case answers false
    // before the pair lookup.
    if (a._proxy < 0 || b._proxy < 0 || a._world != this || b._world != this) return false;
    return _world->IsTouching(a._proxy, b._proxy);
}

const PhysicsWorld::Stats& PhysicsWorld::stats() const { return _world->stats(); }
std::string PhysicsWorld::Validate() const { return _world->Validate(); }

int PhysicsWorld::Register(Collider2D& collider) { return _world->Register(collider); }
void PhysicsWorld::Unregister(int proxy) { _world->Unregister(proxy); }
void PhysicsWorld::SetLive(int proxy, bool live) { _world->SetLive(proxy, live); }
void PhysicsWorld::MarkDirty(int proxy) { _world->MarkDirty(proxy); }
void PhysicsWorld::RestartContacts(int proxy) { _world->RestartContacts(proxy); }

// Built with default settings on the first call, so code that runs during static initialisation
// can use it too; later calls return the same world.
PhysicsWorld& Physics2D::world() {
    // Never destroyed: colliders torn down at exit may still unregister from it.
    static PhysicsWorld* w = new PhysicsWorld();
    return *w;
}

// The base Collider2D is left out: its constructor is protected, so only the three concrete shapes
// can be created by name.
void RegisterPhysicsComponents() {
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
}

}  // namespace engine
