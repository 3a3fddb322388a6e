/*
 * Keeps ready-made objects asleep under one inactive holder until play takes them. Make instances
 * a template there, prepares it and wakes it asleep; callers keep the ids and hand them to
 * TakeLast. Being a spare is purely a matter of parentage, so moving an object off the holder is
 * what marks it used.
 */
#include "game/battle/Spares.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace spares {
namespace {
// An id, not a pointer: once the holder is gone the lookup fails and Holder makes another.
std::uint64_t s_holder = 0;
}  // namespace

engine::Transform* Holder() {
    if (!engine::Scene::HasCurrent()) return nullptr;
    if (engine::GameObject* o = engine::Scene::Current().FindById(s_holder)) return &o->transform();
    engine::GameObject* o = engine::GameObject::Create("Spares");
    o->SetActive(false);
    s_holder = o->GetInstanceID();
    return &o->transform();
}

bool IsSpare(const engine::GameObject& o) {
    const engine::Transform* p = o.transform().parent();
    return p && p->gameObject().GetInstanceID() == s_holder;
}

namespace {
void Prepare(engine::GameObject& o) {
    for (const auto& c : o.components())
        if (auto* p = dynamic_cast<Prepared*>(c.get())) p->PrepareSpare();
    for (engine::Transform* child : o.transform().children()) Prepare(child->gameObject());
}
}  // namespace

engine::GameObject* Make(std::string_view path) {
    engine::Transform* holder = Holder();
    if (!holder) return nullptr;
    engine::GameObject* o = engine::Templates::Instantiate(path, holder);
    if (!o) return nullptr;
    Prepare(*o);
    // Woken here, its first wake in play only enables it.
    o->WakeAsleep();
    return o;
}

// With ids {5, 8, 9}, where 9 is gone and 8 is in play, both are popped, then 5 is popped and
// returned.
engine::GameObject* TakeLast(std::vector<std::uint64_t>& ids) {
    if (!engine::Scene::HasCurrent()) return nullptr;
    while (!ids.empty()) {
        engine::GameObject* o = engine::Scene::Current().FindById(ids.back());
        ids.pop_back();
        if (o && IsSpare(*o)) return o;
    }
    return nullptr;
}

// Objects already in play count too, not just spares.
int CountAlive(const std::vector<std::uint64_t>& ids) {
    if (!engine::Scene::HasCurrent()) return 0;
    int n = 0;
    for (std::uint64_t id : ids) n += engine::Scene::Current().FindById(id) != nullptr;
    return n;
}

void DropGone(std::vector<std::uint64_t>& ids) {
    if (!engine::Scene::HasCurrent()) {
        ids.clear();
        return;
    }
    std::erase_if(ids, [](std::uint64_t id) { return !engine::Scene::Current().FindById(id); });
}

}  // namespace spares
