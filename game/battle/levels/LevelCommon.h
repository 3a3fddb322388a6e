#pragma once
// The level of the game: at every level start it plans the rounds from the level's combine rows, turns
// them into spawn records, marks some to drop items, then releases them round by round on a clock of
// game time while the field is not too full. It also makes the children of a split and single extra
// viruses, and sends the final-wave or boss tip.
#include <vector>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Timer.h"
#include "game/battle/levels/BarrierCombineHandle.h"
#include "game/battle/levels/LevelBase.h"

class VenomCommon;

class LevelCommon : public LevelBase {
public:
    static constexpr int LvNomal = 0;
    static constexpr int LvBoss = 2;

    LevelCommon() = default;
    ~LevelCommon() override;

    void SetLevelData(int levelIndex, const LevelStruct& row) override;
    /// Builds the records from an already balanced combine row (the second half of SetLevelData).
    void SetLevelCombine(const BarrierCombineStruct& combine, const LevelStruct& row);
    void SetTimer() override;
    float GetCurProgress() override;
    void PauseTimer() override;
    void ResumeTimer() override;
    void StopTimer() override;
    void Divide(engine::Vec3 position, const BallVO& parent) override;
    VenomCommon* CreateOneBall(engine::Vec3 position, int rowId, float hitCount, int childFlag) override;

    /// Releases the next round when its time has come; also what the HUD calls when a tip closes.
    void Invading();
    /// The clock's step: `elapsed` is the game time of this frame.
    void UpdateSpawn(float elapsed);
    std::vector<BallVO> CreateBattleData(const BarrierCombineStruct& combine, const LevelStruct& row);
    static engine::Vec3 GetInitPos(const LevelStruct& row, int generations);
    static void GenerateItem(const std::vector<int>& candidates, std::vector<BallVO>& records);
    static std::vector<int> GetDisorderBytes(std::vector<int> list);
    VenomCommon* GetVenomState(int kind);
    /// The most viruses of each template path the level's records can have on the field at once (every
    /// split done, every spawner's children, a splasher's third children, one copy per copier), from
    /// the level's tables; the pools are filled to it at set-up.
    std::map<std::string, int> VirusesAtMost() const;
    /// At set-up, after the pools are filled: what a healer, a regenerator or a teamer of the level
    /// would add to a virus in play (the heal particle, the hold) is made now on every virus it can
    /// touch, so that play makes none; the shared list of tinted parts gets room for every kind, and
    /// the ship room for every slower's hold.
    void PrepareVirusParts();
    static float lowerHp(float h);
    /// The coin breakdown of a single extra virus (one coin over its leaves) for `generations`: made
    /// once per level for every generation of the virus table, so spawns and splits share it.
    const CoinBreakdowns& OneCoinBreakdown(int generations);

    // State, for the HUD and tests.
    bool showTips = false;
    int lvType = 0;
    std::unique_ptr<BarrierCombineHandle> handle;
    const std::vector<int>& Rounds() const { return _rounds; }
    int RoundsIndex() const { return _roundsIndex; }
    int ShowBound() const { return _showBound; }
    float CurTime() const { return _curTime; }
    bool ClockRunning() const { return _timer.IsRunning(); }

private:
    void Release(int from, int to);
    void GroupRelease();
    void CancelGroups();

    float _curTime = 0;
    float _timeMax = 1.5f;
    int _listLength = 0;
    int _showBound = 0;
    std::vector<int> _rounds;
    int _roundsIndex = 0;
    std::vector<engine::Timer> _timerList;
    std::vector<int> l;  // pending group ranges: first record, end record, in the order they release
    std::vector<CoinBreakdowns> _oneCoin;  // by generations, from 1
};
