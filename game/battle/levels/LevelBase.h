#pragma once
// The level base: the level's spawn records, the pool of virus objects by template path and the spawn
// clock. Pooled viruses are never destroyed during a run; a dead or cleaned one is inactive and is
// handed out again by GetBall.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/time/Timer.h"
#include "game/battle/BattleConnections.h"
#include "game/battle/levels/BallVO.h"
#include "game/battle/viruses/BarrierBase.h"
#include "game/data/ConfigStructs.h"

class VenomCommon;

class LevelBase {
public:
    LevelBase() = default;
    virtual ~LevelBase() = default;
    LevelBase(const LevelBase&) = delete;
    LevelBase& operator=(const LevelBase&) = delete;

    int LevelProgress() const { return _levelProgress; }
    /// The level's spawn records in release order.
    const std::vector<BallVO>& DataList() const { return _dataList; }

    virtual float GetCurProgress() { return 0; }
    virtual void PauseTimer();
    virtual void Divide(engine::Vec3 /*position*/, const BallVO& /*parent*/) {}
    virtual VenomCommon* CreateOneBall(engine::Vec3 /*position*/, int /*rowId*/, float /*hitCount*/,
                                       int /*childFlag*/) {
        return nullptr;
    }
    virtual void SetLevelData(int levelIndex, const LevelStruct& row);
    virtual void SetTimer() {}
    virtual void StopTimer();
    virtual void ResumeTimer();

    /// The first inactive pooled object of `path`, activated; when all are in use, one made at set-up
    /// (see Reserve), else a new one from the template. Null when the object is not a T or the template
    /// cannot be loaded.
    template <class T>
    T* GetBall(const std::string& path);

    /// Builds spares of `path` at set-up (not awake, see game/battle/Spares.h) until the pool and its
    /// spares hold `count`, so that play instantiates none. A spare joins the pool only where a new
    /// object would have been made, so the pool's order and what it hands out stay those of a pool that
    /// grows.
    void Reserve(const std::string& path, int count);
    /// Spares of `path` not yet handed out (for tests and tools).
    int ReserveCount(const std::string& path) const;

    /// Every pooled object of `path`, active or not.
    void Pause(const std::string& path);
    void Pause();
    void Continue();
    void Stop();
    void CleanAllBallList();

    engine::Transform* GetBarrierTran() const;
    std::vector<engine::Transform*> GetBarrierTrans() const;
    void Destroy();
    void DestroyWithOutType(const std::vector<int>& kinds);

    /// Fills a record's coin breakdown: `total` coins over 2^(generations-1) last-generation leaves.
    static std::vector<std::vector<CoinVO>> GetCoinVO(int total, int generations);
    /// One leaf's coins split over the coin rows, largest denomination first.
    static std::vector<CoinVO> GetCoinCost(const std::vector<CoinStruct>& rows, int coins);

    /// Counts the fields cleaned or set up: work a virus left pending (a copy on its way) belongs to the
    /// field it started on and is dropped once this moves on.
    static int FieldGeneration() { return s_fieldGeneration; }

    /// Pooled objects by path, in list order (for tests and tools).
    std::vector<engine::GameObject*> PoolObjects(const std::string& path) const;

protected:
    static engine::GameObject* Resolve(std::uint64_t id);
    /// The virus components of every active pooled object, copied before anything is called on them:
    /// callbacks may spawn (and so grow the pool) while the list is walked.
    std::vector<BarrierBase*> ActiveSnapshot() const;

    std::vector<BallVO> _dataList;
    /// A spare made at set-up, moved to the battle layer (where it wakes); null when none is left.
    engine::GameObject* TakeSpare(const std::string& path);

    std::map<std::string, std::vector<std::uint64_t>> _objPool;  // object ids by template path
    std::map<std::string, std::vector<std::uint64_t>> _spares;   // parked, never handed out yet
    engine::Timer _timer;
    int _levelProgress = 0;
    static inline int s_fieldGeneration = 0;
};

template <class T>
T* LevelBase::GetBall(const std::string& path) {
    std::vector<std::uint64_t>& list = _objPool[path];
    for (size_t i = 0; i < list.size();) {
        engine::GameObject* o = Resolve(list[i]);
        if (!o) {
            // Gone with its scene; forget it.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!o->activeSelf()) {
            o->SetActive(true);
            return o->GetComponent<T>();
        }
        ++i;
    }
    engine::GameObject* o = TakeSpare(path);
    if (!o) {
        o = engine::Templates::Instantiate(path);
        if (!o) return nullptr;
        if (auto* b = o->GetComponent<BarrierBase>()) b->SetParent(BattleConnections::Game().BattleLayer());
    }
    list.push_back(o->GetInstanceID());
    return o->GetComponent<T>();
}
