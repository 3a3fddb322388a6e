/*
 * Keeps a level's viruses in pools by template path, with spares in a second map. Both hold object
 * ids instead of pointers, and an id that no longer resolves in the current scene is skipped.
 * Pausing, resuming and cleaning first collect the viruses and then call them, because those calls
 * may change the pools. The spawn timer is handled along with them. The end of the file divides a
 * virus's coins among its last-generation descendants.
 */
#include "game/battle/levels/LevelBase.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/time/Random.h"
#include "game/battle/BallManager.h"
#include "game/battle/Spares.h"
#include "game/battle/viruses/VenomCommon.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameUtils.h"

namespace {
// A clean that keeps spawning (a kind whose end makes another virus) still ends.
constexpr int kMaxCleanPasses = 8;

// What a virus keeps parked outside its own tree goes with it.
void DestroyVirus(engine::GameObject& o) {
    if (auto* v = o.GetComponent<VenomCommon>()) v->DropHealParticleSpare();
    engine::GameObject::Destroy(&o);
}
}  // namespace

engine::GameObject* LevelBase::Resolve(std::uint64_t id) {
    return engine::Scene::HasCurrent() ? engine::Scene::Current().FindById(id) : nullptr;
}

std::vector<engine::GameObject*> LevelBase::PoolObjects(const std::string& path) const {
    std::vector<engine::GameObject*> out;
    auto it = _objPool.find(path);
    if (it == _objPool.end()) return out;
    for (std::uint64_t id : it->second) {
        if (engine::GameObject* o = Resolve(id)) out.push_back(o);
    }
    return out;
}

// The target covers pool and spares together: with 4 live in the pool and 3 spares, a count of 10
// starts from 7. Without a holder nothing is reserved.
void LevelBase::Reserve(const std::string& path, int count) {
    engine::Transform* holder = spares::Holder();
    if (!holder) return;
    std::vector<std::uint64_t>& list = _spares[path];
    // Dead ids go first, so that the list's size is the number of live spares.
    std::erase_if(list, [](std::uint64_t id) { return Resolve(id) == nullptr; });
    int have = static_cast<int>(list.size());
    std::vector<std::uint64_t>& pool = _objPool[path];
    for (std::uint64_t id : pool) have += Resolve(id) != nullptr;
    // Every spare handed out joins the pool's list.
    pool.reserve(static_cast<size_t>(std::max(count, 0)));
    spares::MakeUpTo<BarrierBase>(path, have, count, list);
}

int LevelBase::ReserveCount(const std::string& path) const {
    auto it = _spares.find(path);
    return it == _spares.end() ? 0 : spares::CountAlive(it->second);
}

engine::GameObject* LevelBase::TakeSpare(const std::string& path) {
    auto it = _spares.find(path);
    if (it == _spares.end()) return nullptr;
    engine::GameObject* o = spares::TakeLast(it->second);
    // Wakes now, on its layer, as a new object would.
    if (o) o->GetComponent<BarrierBase>()->SetParent(BattleConnections::Game().BattleLayer());
    return o;
}

// Parked viruses are left out. The result is a separate list, so a caller can run code that spawns
// without upsetting a walk over the pools.
std::vector<BarrierBase*> LevelBase::ActiveSnapshot() const {
    std::vector<BarrierBase*> out;
    for (const auto& [path, ids] : _objPool) {
        for (std::uint64_t id : ids) {
            engine::GameObject* o = Resolve(id);
            if (!o || !o->activeSelf()) continue;
            if (auto* b = o->GetComponent<BarrierBase>()) out.push_back(b);
        }
    }
    return out;
}

// Raises the same counter as CleanAllBallList, so its value differs before and after either call.
void LevelBase::SetLevelData(int /*levelIndex*/, const LevelStruct& /*row*/) {
    ++s_fieldGeneration;
    _dataList.clear();
}

// Without a timer, or with one already paused or cancelled, this does nothing, so repeated calls
// are harmless.
void LevelBase::PauseTimer() {
    if (_timer && !_timer.IsPaused() && !_timer.IsCancelled()) _timer.Pause();
}

void LevelBase::ResumeTimer() {
    if (_timer && _timer.IsPaused() && !_timer.IsCancelled()) _timer.Resume();
}

void LevelBase::StopTimer() {
    if (_timer && !_timer.IsCancelled()) _timer.Cancel();
}

void LevelBase::Pause(const std::string& path) {
    std::vector<BarrierBase*> all;
    for (engine::GameObject* o : PoolObjects(path)) {
        if (auto* b = o->GetComponent<BarrierBase>()) all.push_back(b);
    }
    for (BarrierBase* b : all) b->Pause();
}

void LevelBase::Pause() {
    PauseTimer();
    std::vector<std::string> paths;
    for (const auto& entry : _objPool) paths.push_back(entry.first);
    for (const std::string& p : paths) Pause(p);
}

void LevelBase::Continue() {
    ResumeTimer();
    for (BarrierBase* b : ActiveSnapshot()) b->Continue();
}

// The viruses are continued, not paused, so none stays frozen by an earlier Pause. The timer is
// cancelled for good, since ResumeTimer ignores a cancelled one.
void LevelBase::Stop() {
    StopTimer();
    for (BarrierBase* b : ActiveSnapshot()) b->Continue();
}

void LevelBase::CleanAllBallList() {
    ++s_fieldGeneration;
    StopTimer();
    // Cleaning may spawn (a kind's end can make a virus); whatever is active after a pass was spawned
    // during it and is cleaned by the next, so nothing outlives the clean.
    for (int pass = 0; pass < kMaxCleanPasses; ++pass) {
        // Taken anew in each pass, as this is what finds the viruses spawned by the previous one.
        std::vector<BarrierBase*> live = ActiveSnapshot();
        if (live.empty()) return;
        for (BarrierBase* b : live) {
            // Cleaning an earlier virus of this pass may have switched this one off already.
            if (b->gameObject().activeSelf()) b->Clean();
        }
    }
    if (!ActiveSnapshot().empty()) engine::Log::Warn("CleanAllBallList: viruses still spawning after the clean");
}

// Returns the first active virus by path order and then list order, not the nearest; null when the
// field is empty.
engine::Transform* LevelBase::GetBarrierTran() const {
    // Asked often by homing bullets: no copy, nothing is called on the viruses.
    for (const auto& [path, ids] : _objPool) {
        for (std::uint64_t id : ids) {
            engine::GameObject* o = Resolve(id);
            if (o && o->activeSelf() && o->GetComponent<BarrierBase>()) return &o->transform();
        }
    }
    return nullptr;
}

std::vector<engine::Transform*> LevelBase::GetBarrierTrans() const {
    std::vector<engine::Transform*> out;
    for (BarrierBase* b : ActiveSnapshot()) out.push_back(&b->transform());
    return out;
}

// Spares are in no pool list, so both maps are walked. The paths stay as keys with empty lists.
void LevelBase::Destroy() {
    for (auto* pools : {&_objPool, &_spares}) {
        for (auto& [path, ids] : *pools) {
            for (std::uint64_t id : ids) {
                if (engine::GameObject* o = Resolve(id)) DestroyVirus(*o);
            }
            ids.clear();
        }
    }
}

// Keeps the pools whose path belongs to one of the given kinds and destroys the others, spares
// included. An empty list of kinds keeps nothing.
void LevelBase::DestroyWithOutType(const std::vector<int>& kinds) {
    for (auto& [path, ids] : _objPool) {
        if (ids.empty()) continue;
        bool kept = false;
        for (int k : kinds) kept = kept || BallManager::GetVenomPath(k) == path;
        if (kept) continue;
        for (std::uint64_t id : ids) {
            if (engine::GameObject* o = Resolve(id)) DestroyVirus(*o);
        }
        ids.clear();
    }
    for (auto& [path, ids] : _spares) {
        bool kept = false;
        for (int k : kinds) kept = kept || BallManager::GetVenomPath(k) == path;
        if (kept) continue;
        for (std::uint64_t id : ids) {
            if (engine::GameObject* o = Resolve(id)) DestroyVirus(*o);
        }
        ids.clear();
    }
}

// One share per last-generation virus, 2^(generations - 1) of them, so 3 generations make 4
// shares. The shares add up to `total`.
std::vector<std::vector<CoinVO>> LevelBase::GetCoinVO(int total, int generations) {
    const int leaves = GameUtils::TruncToInt(std::pow(2.0f, static_cast<float>(generations - 1)));
    std::vector<int> counts(static_cast<size_t>(std::max(leaves, 1)), 0);
    // A draw whose upper bound is below 1 yields 1.
    auto draw = [](int upper) { return upper < 1 ? 1 : engine::Random::Range(1, upper); };
    if (generations == 1 || leaves <= 1) {
        counts[0] = total;
    } else if (total < leaves) {
        // Too few coins for all: 3 coins over 4 shares give 1, 1, 1, 0.
        for (int k = 0; k < total; ++k) counts[static_cast<size_t>(k)] = 1;
    } else {
        // Each upper bound holds back at least one coin for every later share, and the last takes
        // the remainder. With 20 coins and 4 shares the bounds could run 15, 11, 7: draws of 6, 5
        // and 3 leave 6.
        counts[0] = draw(total - leaves - 1);
        int rest = total - counts[0];
        for (int k = 1; k <= leaves - 2; ++k) {
            counts[static_cast<size_t>(k)] = draw(rest - (leaves - k));
            rest -= counts[static_cast<size_t>(k)];
        }
        counts[static_cast<size_t>(leaves - 1)] = rest;
    }
    const std::vector<CoinStruct>& rows = ConfigManager::Instance().CoinJson;
    std::vector<std::vector<CoinVO>> out;
    out.reserve(counts.size());
    for (int c : counts) out.push_back(GetCoinCost(rows, c));
    return out;
}

// Returns one entry per row, in row order, with Count 0 for denominations not used.
std::vector<CoinVO> LevelBase::GetCoinCost(const std::vector<CoinStruct>& rows, int coins) {
    std::vector<CoinVO> out(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        out[i].Cost = rows[i].Cost;
        out[i].ItemType = rows[i].ItemType;
        out[i].RotateSpeed = static_cast<float>(rows[i].RotateSpeed);
        out[i].DisappearSpeed = static_cast<float>(rows[i].DisappearSpeed);
    }
    int left = coins;
    // Pays from the last row backward, so the big coins go first if costs rise with the rows: 27
    // with costs 1, 5, 10 becomes two 10s, one 5 and two 1s. A cost of 0 is skipped because it
    // would divide by zero.
    for (size_t i = rows.size(); i-- > 0 && left > 0;) {
        int cost = rows[i].Cost;
        if (cost == 0) continue;
        out[i].Count = left / cost;
        left %= cost;
    }
    return out;
}
