/*
 * Turns a level row into spawn records and feeds them to pooled viruses over time. SetLevelData
 * picks and balances a combine row, SetLevelCombine builds _dataList, _rounds and the coin table
 * from it, and SetTimer starts the clock. Each clock step goes through UpdateSpawn to Invading,
 * which moves _levelProgress forward and releases records at once or through delayed groups; both
 * ways end in Release and GetVenomState. VirusesAtMost and PrepareVirusParts read the finished
 * records, so they belong after SetLevelCombine and before play. Divide and CreateOneBall bypass
 * the records and leave the progress alone.
 */
#include "game/battle/levels/LevelCommon.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/io/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/battle/BallManager.h"
#include "game/battle/BattleConnections.h"
#include "game/battle/viruses/VenomCommon.h"
#include "game/battle/role/Player.h"
#include "game/battle/role/RoleManager.h"
#include "game/battle/viruses/VenomSlower.h"
#include "game/battle/viruses/VenomSpawner.h"
#include "game/core/UINotifications.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/GameUtils.h"

namespace {
// Summed frame steps reach the round interval a hair short of it.
constexpr float kClockEpsilon = 1e-4f;
constexpr int kGroupSize = 3;
}  // namespace

LevelCommon::~LevelCommon() {
    // The timers call back into this level.
    LevelBase::StopTimer();
    CancelGroups();
}

// Drops timers and ranges together: a group timer takes the front range of l when it fires, so a
// range left without its timer would be handed to a later round's group.
void LevelCommon::CancelGroups() {
    for (engine::Timer& t : _timerList) {
        if (t && !t.IsCancelled()) t.Cancel();
    }
    _timerList.clear();
    l.clear();
}

void LevelCommon::SetLevelData(int levelIndex, const LevelStruct& row) {
    // Group ranges belong to their timers: both go together, so a level left during a grouped release
    // leaves nothing behind for this one.
    CancelGroups();
    LevelBase::StopTimer();
    LevelBase::SetLevelData(levelIndex, row);

    const ConfigManager& config = ConfigManager::Instance();
    // Ids count from 1, so an empty CombineIDs gives 0 and ends in the error below. _rounds is
    // already empty by then, and Invading finds no round to release.
    int combineId = row.CombineIDs.empty()
                        ? 0
                        : row.CombineIDs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(row.CombineIDs.size())))];
    lvType = row.Type;
    _rounds.clear();
    _listLength = 0;
    _roundsIndex = 0;
    _levelProgress = 0;
    showTips = false;
    // A clock that starts full lets the first step release a round without the 1.5 s wait.
    _curTime = _timeMax;
    if (combineId > static_cast<int>(config.BarrierCombineJson.size()) || combineId < 1) {
        engine::Log::Error("combineJson is null:" + std::to_string(combineId));
        return;
    }
    handle = std::make_unique<BarrierCombineHandle>(config.FireSpeedJson, config.FirePowerJson,
                                                    config.BarrierCombineJson[static_cast<size_t>(combineId - 1)]);
    handle->Init(GameData::FireSpeedLevel, GameData::FirePowerLevel);
    handle->SetRounds();
    BarrierCombineStruct combine = handle->RefreshBarrierCombineJson(levelIndex);
    GameData::BallRedValue = handle->RedAve();
    SetLevelCombine(combine, row);
}

// Timers are stopped first because the records they would release are replaced here.
// CreateBattleData also sets _rounds and _showBound, which is why this method does not assign them
// itself.
void LevelCommon::SetLevelCombine(const BarrierCombineStruct& combine, const LevelStruct& row) {
    CancelGroups();
    LevelBase::StopTimer();
    _dataList = CreateBattleData(combine, row);
    _listLength = static_cast<int>(_dataList.size());
    // A group releases one record at least: room for every group of the level, so none grows in play.
    _timerList.reserve(_dataList.size());
    l.reserve(2 * _dataList.size());
    _roundsIndex = 0;
    showTips = false;
    _levelProgress = 0;
    _curTime = _timeMax;
    lvType = row.Type;
    // One coin drawn over the leaves involves no random draw: the same for every extra virus.
    int generations = 1;
    // Entry g - 1 holds the split over 2^(g-1) leaves: if the largest DivideCount is 4, the table
    // gets four entries, the last one for 8 leaves.
    for (const BarrierConfigStruct& v : ConfigManager::Instance().VenomJson) generations = std::max(generations, v.DivideCount);
    _oneCoin.clear();
    _oneCoin.reserve(static_cast<size_t>(generations));
    for (int g = 1; g <= generations; ++g) _oneCoin.emplace_back(GetCoinVO(1, g));
    BattleConnections::Game().CoinValueInit();
}

// Normally a plain lookup; a generation count beyond the table is filled in step by step, which
// keeps the index rule. Growing may move the entries, so a reference from an earlier call must not
// be held across this one.
const CoinBreakdowns& LevelCommon::OneCoinBreakdown(int generations) {
    // Fewer than one generation splits like one.
    const size_t i = static_cast<size_t>(std::max(generations, 1) - 1);
    while (_oneCoin.size() <= i) _oneCoin.emplace_back(GetCoinVO(1, static_cast<int>(_oneCoin.size()) + 1));
    return _oneCoin[i];
}

std::vector<BallVO> LevelCommon::CreateBattleData(const BarrierCombineStruct& combine, const LevelStruct& row) {
    const ConfigManager& config = ConfigManager::Instance();
    std::vector<BallVO> records;
    const size_t n = combine.BallID.size();
    // HitCont and Dir may be longer than BallID by whole multiples, but the loop reads just the
    // first n hit counts. A failed check returns an empty list, and Invading then has nothing to
    // release.
    if (n == 0 || combine.HitCont.size() % n != 0 || combine.Dir.size() % n != 0) {
        engine::Log::Error("combine length is error :");
        return {};
    }
    float coinUnit = 1;
    if (!config.CoinLevelJson.empty()) {
        // A coin level past the table uses the last row, a negative one the first.
        int i = std::clamp(GameData::CoinCountLevel, 0, static_cast<int>(config.CoinLevelJson.size()) - 1);
        coinUnit = GameData::GetCoinValueTxt(config.CoinLevelJson[static_cast<size_t>(i)]);
    }
    _showBound = row.ShowBound;
    _rounds = combine.Rounds;

    std::vector<int> candidates;
    for (size_t i = 0; i < n; ++i) {
        const int id = combine.BallID[i];
        const float h = GameUtils::UnitToFloat(combine.HitCont[i]);
        GameData::HitCountHp += h;
        // One id outside the table empties the whole level. Skipping a single record would shift
        // the later ones against the round sizes, which count records in order.
        if (id > static_cast<int>(config.VenomJson.size()) || id < 1) {
            engine::Log::Error("BarrierConfigStruct data is null:" + std::to_string(id));
            return {};
        }
        const BarrierConfigStruct& v = config.VenomJson[static_cast<size_t>(id - 1)];
        const int coinShare = i < combine.Coin.size() ? combine.Coin[i] : 0;
        // A missing Coin entry counts as share 0. A unit of 2 and a share of 3 make 6 coins,
        // spread by GetCoinVO over the record's last generation; a negative result becomes 1.
        int coins = GameUtils::TruncToInt(GameUtils::RoundHalfEven(static_cast<double>(coinUnit * static_cast<float>(coinShare))));
        if (coins < 0) coins = 1;

        BallVO vo;
        vo.InitPos = GetInitPos(row, v.DivideCount);
        vo.BallID = id;
        vo.Type = v.Type;
        vo.DivideCount = v.DivideCount;
        vo.DivideValue = 0;
        vo.HitCount = h;
        vo.Dir = 0;
        vo.RatateSpeed = static_cast<float>(v.RotateSpeed);
        vo.CoinDatas = GetCoinVO(coins, v.DivideCount);
        vo.MoveSpeed = static_cast<float>(v.MoveSpeed);
        vo.Scale = static_cast<float>(v.Scale);
        vo.ShowValue = v.ShowValue;
        vo.DivideID = v.DivideID;
        vo.HitEffect = static_cast<float>(v.HitEffect);
        vo.BombScale = static_cast<float>(v.BombScale);
        vo.Shake = static_cast<float>(v.Shake);
        records.push_back(std::move(vo));
        // i is also the record's index, because each pass either adds one record or leaves the
        // method. GenerateItem relies on this when it marks records.
        if (v.DivideCount >= 3) candidates.push_back(static_cast<int>(i));
        GameData::SetNeedHitCount(v.DivideCount);
    }
    GenerateItem(candidates, records);
    return records;
}

// One roll from 0 to 99 decides both side and height: 0 to 49 negates the offset and takes the
// first height of the pair, the rest keep it and take the second. Five generations start in the
// middle whatever offset was drawn, and an empty InitPos puts the others there too.
engine::Vec3 LevelCommon::GetInitPos(const LevelStruct& row, int generations) {
    float offset = 0;
    if (!row.InitPos.empty()) {
        int a = engine::Random::Range(0, static_cast<int>(row.InitPos.size()));
        offset = static_cast<float>(row.InitPos[static_cast<size_t>(a)]);
    }
    const int b = engine::Random::Range(0, 100);
    const bool low = b <= 49;
    const float side = low ? -1.0f : 1.0f;
    if (generations <= 2) return {side * offset, low ? GameData::BALL_INIT_Y3 : GameData::BALL_INIT_Y2, 0};
    if (generations == 5) return {0, low ? GameData::BALL_INIT_Y3 : GameData::BALL_INIT_Y2, 0};
    return {side * offset, low ? GameData::BALL_INIT_Y2 : GameData::BALL_INIT_Y, 0};
}

// Works on its own copy of the list: each pass moves one entry to the result, so nothing is
// repeated or lost.
std::vector<int> LevelCommon::GetDisorderBytes(std::vector<int> list) {
    std::vector<int> out;
    out.reserve(list.size());
    while (!list.empty()) {
        int count = static_cast<int>(list.size());
        int i = count == 1 ? 0 : engine::Random::Range(0, count - 1);
        out.push_back(list[static_cast<size_t>(i)]);
        list.erase(list.begin() + i);
    }
    return out;
}

// The candidates are indexes into records, and their shuffled order decides which of them may use
// up the drop budget. Each mark costs one from the budget.
void LevelCommon::GenerateItem(const std::vector<int>& candidates, std::vector<BallVO>& records) {
    std::deque<int> remaining;
    for (int c : GetDisorderBytes(candidates)) remaining.push_back(c);
    int budget = BattleConnections::Items().DropItemCount();
    for (size_t k = 0; k < remaining.size(); ++k) {
        int entry = remaining.front();
        remaining.pop_front();
        if (budget < 1) break;
        if (!remaining.empty()) {
            if (entry >= 0 && entry < static_cast<int>(records.size())) records[static_cast<size_t>(entry)].HasItem = 1;
            --budget;
        }
    }
}

// Up to two failures change nothing; each further one takes 5 percent, up to 20 percent at six.
// The cut is floored to whole points: with 4 failures, 55 loses floor(5.5) = 5 and becomes 50.
float LevelCommon::lowerHp(float h) {
    if (GameData::FailCount < 2) return h;
    float rate = std::min(static_cast<float>(std::max(GameData::FailCount - 2, 0)) * 0.05f, 0.2f);
    return h - std::floor(rate * h);
}

// ---- The clock ----------------------------------------------------------------------------------------

void LevelCommon::SetTimer() {
    // A second call replaces the running clock; two clocks would count each frame twice.
    LevelBase::StopTimer();
    // A one-frame period, looped; the step is the frame's own game time, so each frame counts once
    // whatever the time scale was when the clock started.
    _timer = engine::Timer::Register({.duration = engine::Time::deltaTime,
                                      .onUpdate = [this](float) { UpdateSpawn(engine::Time::deltaTime); },
                                      .isLooped = true});
}

void LevelCommon::PauseTimer() {
    LevelBase::PauseTimer();
    // Group timers run apart from the clock, so they need their own pause, or a grouped round
    // would go on releasing.
    for (engine::Timer& t : _timerList) {
        if (t && !t.IsPaused() && !t.IsCancelled()) t.Pause();
    }
}

void LevelCommon::ResumeTimer() {
    LevelBase::ResumeTimer();
    for (engine::Timer& t : _timerList) {
        if (t && t.IsPaused() && !t.IsCancelled()) t.Resume();
    }
}

// Cancels the groups but keeps their handles and ranges; CancelGroups clears both when the next
// level's data is set.
void LevelCommon::StopTimer() {
    LevelBase::StopTimer();
    for (engine::Timer& t : _timerList) {
        if (t && !t.IsCancelled()) t.Cancel();
    }
}

float LevelCommon::GetCurProgress() {
    // A grouped round counts in full as soon as it is scheduled, since Invading moves
    // _levelProgress on at that point. With 8 of 20 records reached this is 0.4; an empty level
    // gives 0 instead of dividing by zero.
    return _listLength == 0 ? 0.0f : static_cast<float>(_levelProgress) / static_cast<float>(_listLength);
}

void LevelCommon::UpdateSpawn(float elapsed) {
    // Time adds up even while the field is too full or a tip is up, so an overdue round goes out
    // on the first step that gets through.
    _curTime += elapsed;
    if (GameData::ShowValue > _showBound || showTips) return;
    if (_rounds.size() < 2) {
        Invading();
        return;
    }
    const bool tipped = lvType == static_cast<int>(LevelType::Common) || lvType == static_cast<int>(LevelType::Boss);
    if (tipped && _roundsIndex == static_cast<int>(_rounds.size())) {
        // The flag goes up before the notice, so a receiver that calls Invading at once can lower
        // it again. While it is up, UpdateSpawn releases nothing.
        showTips = true;
        engine::Facade::Instance().SendNotification(UINotifications::BATTLE_VIEW_BOSSTPIS,
                                                    std::any(lvType == static_cast<int>(LevelType::Boss)));
    } else {
        Invading();
    }
}

void LevelCommon::Invading() {
    showTips = false;
    if (_curTime + kClockEpsilon < _timeMax) return;
    _curTime = 0;
    const int total = static_cast<int>(_dataList.size());
    if (_levelProgress >= total) return;
    if (_roundsIndex >= static_cast<int>(_rounds.size())) return;
    const int a = _rounds[static_cast<size_t>(_roundsIndex)];
    ++_roundsIndex;
    // One or two records go out together at once; 0, -1 or -2 releases nothing but still uses up
    // the round.
    if (a >= -2 && a <= 2) {
        const int from = _levelProgress;
        const int to = from + std::max(a, 0);
        // Moved on before Release, so code that a spawn leads back into sees these records as
        // taken.
        _levelProgress = to;
        Release(from, to);
        if (_levelProgress >= total) LevelBase::StopTimer();
        return;
    }
    // Three or more go out in threes, one group per second: a round of 8 makes groups of 3, 3 and
    // 2 at delays of 0, 1 and 2 s. A size below -2 makes no group.
    const int groups = a / kGroupSize + (a % kGroupSize != 0 ? 1 : 0);
    for (int d = 0; d < groups; ++d) {
        const int size = (d == groups - 1 && a % kGroupSize != 0) ? a % kGroupSize : kGroupSize;
        const int from = _levelProgress;
        // The range is fixed now because later rounds may move _levelProgress before the group
        // fires.
        l.push_back(from);
        l.push_back(from + size);
        _levelProgress = from + size;
        _timerList.push_back(engine::Timer::Register(static_cast<float>(d), [this] { GroupRelease(); }));
    }
}

// A timer is not tied to a range: whichever fires takes the oldest one. Records thus leave in list
// order even when a round's third group, due after 2 s, is still waiting as the next round starts
// after 1.5 s.
void LevelCommon::GroupRelease() {
    if (l.size() < 2) return;
    const int from = l[0];
    const int to = l[1];
    l.erase(l.begin(), l.begin() + 2);
    Release(from, to);
    // Just the clock is stopped, through the base; groups still pending keep their timers and
    // release the rest.
    if (_levelProgress >= static_cast<int>(_dataList.size())) LevelBase::StopTimer();
}

void LevelCommon::Release(int from, int to) {
    // Round sizes are not checked against the number of records, so a range may reach past the end
    // and is cut here.
    const int end = std::min(to, static_cast<int>(_dataList.size()));
    for (int i = std::max(from, 0); i < end; ++i) {
        // A copy: spawning may lead back into the level.
        BallVO vo = _dataList[static_cast<size_t>(i)];
        if (VenomCommon* v = GetVenomState(vo.Type)) v->Spawn(vo);
    }
}

namespace {

// Must choose the same path as GetVenomState, or the counts would be made for pools that play does
// not draw from.
const std::string& PathOfKind(int kind) {
    return BallManager::GetVenomPath(kind < 1 || kind > 11 || BattleConnections::Game().IsIOS() ? 0 : kind);
}

// Adds to `out` the most viruses of row `rowId` (1-based) and of what it splits into that are alive at
// once; `depth` guards against a ring of rows. A copier's copy is counted once, not the copies of copies.
void CountRow(int rowId, int depth, bool copies, std::map<std::string, int>& out) {
    // Walks the split tree and counts its leaves. A plain row of three generations, whose children
    // have two and then one, counts 2 x 2 = 4; a splasher that splits once into plain single
    // viruses counts 3.
    const auto& rows = ConfigManager::Instance().VenomJson;
    if (rowId < 1 || rowId > static_cast<int>(rows.size()) || depth > 8) return;
    const BarrierConfigStruct& row = rows[static_cast<size_t>(rowId - 1)];
    constexpr int kSpawner = 3, kSplasher = 6, kCopier = 11;
    if (row.Type == kSpawner && row.DivideCount > 1)
        for (int c = 0; c < VenomSpawner::kChildren; ++c) CountRow(VenomSpawner::kChildRow, depth + 1, copies, out);
    if (row.Type == kCopier && copies) CountRow(rowId, depth + 1, false, out);
    // A row that names itself as its child is taken as a leaf; otherwise it would recurse until
    // the depth guard and count nothing.
    if (row.DivideCount <= 1 || row.DivideID == rowId) {
        ++out[PathOfKind(row.Type)];
        return;
    }
    // A split's two children, and a splasher's third one.
    const int children = row.Type == kSplasher ? 3 : 2;
    for (int c = 0; c < children; ++c) CountRow(row.DivideID, depth + 1, copies, out);
}

}  // namespace

std::map<std::string, int> LevelCommon::VirusesAtMost() const {
    std::map<std::string, int> out;
    for (const BallVO& vo : _dataList) CountRow(vo.BallID, 0, true, out);
    return out;
}

void LevelCommon::PrepareVirusParts() {
    constexpr int kHealer = 1, kSlower = 2, kRegenerator = 5, kObstacle = 9, kTeamer = 10;
    const std::map<std::string, int> viruses = VirusesAtMost();
    // The counts are kept by path, so kinds that share a path answer alike.
    auto has = [&viruses](int kind) { return viruses.count(PathOfKind(kind)) > 0; };
    // Every slower of the field may hold the ship at once.
    if (has(kSlower)) {
        if (Player* ship = RoleManager::Instance().GetLeaderObj())
            ship->ReserveVenomSlows(static_cast<size_t>(viruses.at(PathOfKind(kSlower))), VenomSlower::KEY_LENGTH_MAX);
    }
    const bool healer = has(kHealer), teamer = has(kTeamer);
    // Spares are prepared too, since TakeSpare may bring them into play later.
    for (auto* lists : {&_objPool, &_spares}) {
        for (const auto& [path, ids] : *lists) {
            if (!viruses.count(path)) continue;
            // A healer heals any virus, a regenerator itself; a hand holds any virus but an obstacle.
            const bool heals = healer || path == PathOfKind(kRegenerator);
            const bool held = teamer && path != PathOfKind(kObstacle);
            bool tinted = false;
            for (std::uint64_t id : ids) {
                engine::GameObject* o = Resolve(id);
                VenomCommon* v = o ? o->GetComponent<VenomCommon>() : nullptr;
                if (!v) continue;
                // Every virus of a template has the same parts.
                if (!tinted) v->ReserveTintedParts();
                tinted = true;
                if (heals) v->PrepareHealParticle();
                if (held) v->PrepareCapturedSlot();
            }
        }
    }
}

VenomCommon* LevelCommon::GetVenomState(int kind) {
    // Kinds outside 1 to 11, and every kind when IsIOS() holds, share the virus of path 0. The
    // result can be null either way, so callers check it before use.
    if (kind < 1 || kind > 11 || BattleConnections::Game().IsIOS()) return GetBall<VenomCommon>(BallManager::GetVenomPath(0));
    VenomCommon* v = GetBall<VenomCommon>(BallManager::GetVenomPath(kind));
    if (!v) engine::Log::Error("GetVenomState: no virus for kind " + std::to_string(kind));
    return v;
}

// ---- Extra viruses ------------------------------------------------------------------------------------

void LevelCommon::Divide(engine::Vec3 position, const BallVO& parent) {
    const ConfigManager& config = ConfigManager::Instance();
    if (parent.DivideID < 1 || parent.DivideID > static_cast<int>(config.VenomJson.size())) {
        engine::Log::Error("BarrierConfigStruct data is null:" + std::to_string(parent.DivideID));
        return;
    }
    const BarrierConfigStruct& row = config.VenomJson[static_cast<size_t>(parent.DivideID - 1)];
    // Halves the parent's hits and gives the fractions to the first child: 7 becomes 4 and 3, 8
    // becomes 4 and 4. Below 2 each child gets 1, so a parent with 1 makes two children with 1
    // each.
    const float r = parent.HitCount * 0.5f;
    const float base = std::max(r, 1.0f);
    const float f = r < 1 ? 0.0f : r - std::floor(r);
    const float counts[2] = {base + f, base - f};
    for (int c = 0; c < 2; ++c) {
        GameData::HitCountHp += counts[c];
        BallVO vo;
        vo.InitPos = {position.x, position.y, 0};
        vo.BallID = parent.DivideID;
        // The kind comes from the parent, while motion, size and further splits come from the
        // child row.
        vo.Type = parent.Type;
        vo.DivideCount = row.DivideCount;
        // Numbers the children within their generation: parent 0 gives 0 and 1, parent 1 gives 2
        // and 3.
        vo.DivideValue = 2 * parent.DivideValue + c;
        vo.HitCount = counts[c];
        vo.Dir = c == 0 ? 1 : -1;
        vo.RatateSpeed = static_cast<float>(row.RotateSpeed);
        vo.CoinDatas = parent.CoinDatas;
        vo.MoveSpeed = static_cast<float>(row.MoveSpeed);
        vo.Scale = static_cast<float>(row.Scale);
        vo.ShowValue = row.ShowValue;
        vo.DivideID = row.DivideID;
        vo.HitEffect = static_cast<float>(row.HitEffect);
        vo.BombScale = static_cast<float>(row.BombScale);
        vo.Shake = static_cast<float>(row.Shake);
        vo.HasItem = parent.HasItem;
        vo.ChildFlag = parent.ChildFlag;
        vo.isLaserHit = parent.isLaserHit;
        if (VenomCommon* v = GetVenomState(parent.Type)) v->Divide(vo);
    }
}

// Makes a virus outside the planned records, so GetCurProgress does not change. Null means a row
// id outside the table or no virus from the pool, and callers have to expect both.
VenomCommon* LevelCommon::CreateOneBall(engine::Vec3 position, int rowId, float hitCount, int childFlag) {
    const ConfigManager& config = ConfigManager::Instance();
    if (rowId < 1 || rowId > static_cast<int>(config.VenomJson.size())) {
        engine::Log::Error("BarrierConfigStruct data is null:" + std::to_string(rowId));
        return nullptr;
    }
    const BarrierConfigStruct& row = config.VenomJson[static_cast<size_t>(rowId - 1)];
    BallVO vo;
    vo.InitPos = {position.x, position.y, 0};
    vo.BallID = rowId;
    vo.Type = row.Type;
    vo.DivideCount = row.DivideCount;
    vo.DivideValue = 0;
    vo.HitCount = hitCount;
    vo.Dir = 0;
    vo.RatateSpeed = static_cast<float>(row.RotateSpeed);
    vo.CoinDatas = OneCoinBreakdown(row.DivideCount);
    vo.MoveSpeed = static_cast<float>(row.MoveSpeed);
    vo.Scale = static_cast<float>(row.Scale);
    vo.ShowValue = row.ShowValue;
    vo.DivideID = row.DivideID;
    vo.HitEffect = static_cast<float>(row.HitEffect);
    vo.BombScale = static_cast<float>(row.BombScale);
    vo.Shake = static_cast<float>(row.Shake);
    vo.HasItem = 0;
    vo.ChildFlag = childFlag;
    vo.isLaserHit = false;
    GameData::SetNeedHitCount(row.DivideCount);
    VenomCommon* v = GetVenomState(row.Type);
    if (v) v->Spawn(vo);
    return v;
}
