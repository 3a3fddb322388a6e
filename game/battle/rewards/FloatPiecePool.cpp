/*
 * Lends out floating pieces and builds new ones only when no parked piece fits. TakePiece finds
 * the pool for a path and parent, then tries three sources in order: a dirty piece from the list,
 * a spare that Reserve built earlier, a fresh template instance. A piece handed out is not marked
 * as taken here; it is its SetInit, as in FloatGold, that clears the dirty flag, so callers start
 * a piece before they take the next.
 */
#include "game/battle/rewards/FloatPiecePool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/RenderComponents.h"
#include "game/battle/Spares.h"
#include "game/data/ResetRegistry.h"

bool FloatPiecePool::Live(const Entry& e) {
    return engine::Scene::HasCurrent() && engine::Scene::Current().FindById(e.id) == &e.piece->gameObject();
}

// Id 0 stands for no parent, so parentless pieces of a path share one pool.
std::uint64_t FloatPiecePool::IdOf(engine::Transform* parent) {
    return parent ? parent->gameObject().GetInstanceID() : 0;
}

// The pointer leads into _pools and holds only until another pool is added.
FloatPiecePool::Pool* FloatPiecePool::Find(std::string_view path, std::uint64_t parentId) {
    for (Pool& p : _pools)
        if (p.parentId == parentId && p.path == path) return &p;
    return nullptr;
}

FloatCoin* FloatPiecePool::TakePiece(std::string_view path, engine::Transform* parent) {
    const std::uint64_t parentId = IdOf(parent);
    Pool* pool = Find(path, parentId);
    if (!pool) pool = &_pools.emplace_back(Pool{std::string(path), parentId, {}, {}});
    std::vector<Entry>& list = pool->pieces;
    for (size_t i = 0; i < list.size(); ++i) {
        Entry& e = list[i];
        // Only the candidate is checked; a dead one means its scene (or layer) went, so sweep the list.
        if (!Live(e)) {
            // The sweep shifts the indexes, so the search starts over, with size_t -1 wrapping to
            // 0 on the increment. The list then holds live pieces only, so one restart is enough.
            list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& x) { return !Live(x); }), list.end());
            i = static_cast<size_t>(-1);  // the loop's step brings it to 0
            continue;
        }
        if (e.piece->IsDirty()) return e.piece;
    }
    engine::GameObject* go = nullptr;
    while (!go && !pool->spares.empty()) {
        // Each id is popped whether or not it can be used: an object that is gone or no longer a
        // spare is passed over and the next id is tried.
        go = engine::Scene::HasCurrent() ? engine::Scene::Current().FindById(pool->spares.back()) : nullptr;
        pool->spares.pop_back();
        if (go && !spares::IsSpare(*go)) go = nullptr;
    }
    if (!go) go = engine::Templates::Instantiate(path);
    if (!go) return nullptr;
    FloatCoin* piece = go->GetComponent<FloatCoin>();
    if (!piece) {
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    if (parent) engine::SetParentWithLayerOrder(*go, parent);
    ++_made;
    list.push_back({go->GetInstanceID(), piece});
    return piece;
}

void FloatPiecePool::Reserve(std::string_view path, engine::Transform* parent, int count) {
    engine::Transform* holder = spares::Holder();
    if (!holder) return;
    const std::uint64_t parentId = IdOf(parent);
    Pool* pool = Find(path, parentId);
    if (!pool) pool = &_pools.emplace_back(Pool{std::string(path), parentId, {}, {}});
    spares::DropGone(pool->spares);
    // Dead pieces must not count towards the total: with 3 live pieces, 2 spares and a count of 8,
    // 3 more are needed.
    std::erase_if(pool->pieces, [](const Entry& e) { return !Live(e); });
    int have = static_cast<int>(pool->spares.size() + pool->pieces.size());
    // Every spare taken joins the list of pieces.
    pool->pieces.reserve(static_cast<size_t>(std::max(count, 0)));
    spares::MakeUpTo<FloatCoin>(path, have, count, pool->spares);
}

int FloatPiecePool::SpareCount(std::string_view path, engine::Transform* parent) {
    const Pool* pool = Find(path, IdOf(parent));
    if (!pool || !engine::Scene::HasCurrent()) return 0;
    int n = 0;
    for (std::uint64_t id : pool->spares) n += engine::Scene::Current().FindById(id) != nullptr;
    return n;
}

std::vector<FloatCoin*> FloatPiecePool::Pieces(std::string_view path, engine::Transform* parent) {
    std::vector<FloatCoin*> out;
    const Pool* pool = Find(path, IdOf(parent));
    if (!pool) return out;
    for (const Entry& e : pool->pieces)
        if (Live(e)) out.push_back(e.piece);
    return out;
}

int FloatPiecePool::FlyingCount() const {
    int n = 0;
    for (const Pool& p : _pools)
        for (const Entry& e : p.pieces) n += Live(e) && !e.piece->IsDirty();
    return n;
}

namespace {
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kBattle, "FloatPiecePool", [] { FloatPiecePool::ResetInstance(); });
}  // namespace
