/*
 * Passes virus requests on to one LevelCommon, created with the manager and reused from level to
 * level. _curLevel is null until Init points it at that object, so earlier calls through it do
 * nothing or return null, zero or an empty list. Init prepares the level's data, capacity and
 * pools; Start then sets its timer going.
 */
#include "game/battle/BallManager.h"

#include "game/battle/BattleCapacity.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleWarmup.h"

#include "game/battle/levels/LevelCommon.h"
#include "game/battle/viruses/VenomCommon.h"
#include "game/battle/viruses/VenomRegistry.h"
#include "game/data/ResPath.h"
#include "game/data/ResetRegistry.h"

BallManager::BallManager() : _levelCoomon(std::make_unique<LevelCommon>()) {
    // The virus templates name these components.
    RegisterVenomComponents();
}

BallManager::~BallManager() = default;

const std::string& BallManager::GetVenomPath(int kind) {
    // Built once: a spawn looks its pool up by this path.
    static const std::string kNone;
    // The index is the virus kind, so the order must match the kind numbers and the bound below
    // must grow with the list: 3 gives VENOM_SPAWNER, 11 gives VENOM_COPY, and -1 or 12 gives
    // kNone.
    static const std::string kPaths[] = {
        ResPath::VENOM_0,       ResPath::VENOM_HEALER,   ResPath::VENOM_SLOWER,
        ResPath::VENOM_SPAWNER, ResPath::VENOM_TRACKER,  ResPath::VENOM_REGENERATIONER,
        ResPath::VENOM_SPLASHER, ResPath::VENOM_SPRINTER, ResPath::VENOM_BLASTER,
        ResPath::VENOM_OBSTACLE, ResPath::VENOM_TEAMER,  ResPath::VENOM_COPY};
    if (kind < 0 || kind > 11) return kNone;
    return kPaths[kind];
}

void BallManager::Init(int levelIndex, const LevelStruct& row) {
    WarmBattleTemplates();
    // Every level type uses the common level; the type only changes its tip rule.
    _curLevel = _levelCoomon.get();
    // SetLevelData comes first because the capacity is worked out from the level's records and
    // rounds.
    _levelCoomon->SetLevelData(levelIndex, row);
    ReserveBattleCapacity(*_levelCoomon);
    FillBattlePools(*_levelCoomon);
}

void BallManager::Start() {
    if (_curLevel) _curLevel->SetTimer();
}

void BallManager::Invading() { _levelCoomon->Invading(); }

void BallManager::Pause() {
    if (_curLevel) _curLevel->Pause();
}

void BallManager::Continue() {
    if (_curLevel) _curLevel->Continue();
}

void BallManager::Stop() {
    if (_curLevel) _curLevel->Stop();
}

void BallManager::Clean() {
    if (_curLevel) _curLevel->CleanAllBallList();
}

void BallManager::Divide(engine::Vec3 position, const BallVO& parent) {
    if (_curLevel) _curLevel->Divide(position, parent);
}

// Callers must be ready for null, which is what comes back before Init.
VenomCommon* BallManager::CreateOne(engine::Vec3 position, int rowId, float hitCount, int childFlag) {
    return _curLevel ? _curLevel->CreateOneBall(position, rowId, hitCount, childFlag) : nullptr;
}

engine::Transform* BallManager::GetBarrierTran() { return _curLevel ? _curLevel->GetBarrierTran() : nullptr; }

float BallManager::GetCurProgress() { return _curLevel ? _curLevel->GetCurProgress() : 0.0f; }

int BallManager::GetProgress() { return _curLevel ? _curLevel->LevelProgress() : 0; }

std::vector<engine::Transform*> BallManager::GetBarrierTrans() {
    return _curLevel ? _curLevel->GetBarrierTrans() : std::vector<engine::Transform*>{};
}

// _curLevel stays set after this, so later calls still reach the same level object.
void BallManager::Destroy() {
    if (_curLevel) _curLevel->Destroy();
}

void BallManager::DestroyWithOutType(const std::vector<int>& kinds) {
    if (_curLevel) _curLevel->DestroyWithOutType(kinds);
}

namespace {
// The constant exists for its initialiser, which registers the reset as the program starts.
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kBattle, "BallManager", [] { BallManager::ResetInstance(); });
}  // namespace
