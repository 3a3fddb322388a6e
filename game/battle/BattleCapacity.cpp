#include "game/battle/BattleCapacity.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"
#include "game/battle/levels/LevelCommon.h"

namespace {

// The collision layers of a battle: viruses, the ship and its wingmen, bullets, items (and the
// blaster's blast), the teamers' links; the walls are on the default layer.
constexpr std::uint32_t kBattleLayers = 1u << 0 | 1u << 8 | 1u << 9 | 1u << 10 | 1u << 11 | 1u << 12;
// Beside the viruses: the ship's and the side weapons' bullets in flight, the ship, wingmen, walls,
// items and blasts (level 18, with side weapons, registers 49 colliders in all, viruses included).
constexpr int kOtherColliders = 64;
// What a virus can run at once: its turn, a hurt punch, a swell sequence with its two steps, a special
// kind's sequence; and the coins its death flies (a path or two legs each).
constexpr int kTweensPerVirus = 5;
// The ship's gun moves each bullet in two legs, the side weapons' bullets turn or move, the screen
// shakes, items and the HUD pulse.
constexpr int kOtherTweens = 64;
// A coin bullet's coin flies a bend and the counter; a spawner's sequence holds a callback and an
// interval for each child it makes.
constexpr int kPathPoints = 2;
constexpr int kSequenceSteps = 8;
// Timers a virus holds: a copier's copy clock and its hand-over. Beside them: the items on the field
// (a life and a touch timer each), the weapons' and boosts' clocks.
constexpr int kTimersPerVirus = 2;
constexpr int kOtherTimers = 32;

// The most viruses a level's records can have on the field together: a round is released only while
// the field holds no more than the level's bound (counted in the viruses each record ends up as once
// split), and then adds all of its records.
int MostViruses(const LevelCommon& level) {
    const std::vector<BallVO>& records = level.DataList();
    int total = 0, largestRound = 0;
    for (const BallVO& r : records) total += std::max(1, r.ShowValue);
    size_t next = 0;
    for (int count : level.Rounds()) {
        int round = 0;
        for (int k = 0; k < count && next < records.size(); ++k) round += std::max(1, records[next++].ShowValue);
        largestRound = std::max(largestRound, round);
    }
    if (level.Rounds().empty()) largestRound = total;
    return std::min(total, level.ShowBound() + largestRound);
}

// Every virus the level's records can make, their children included: the pools hold this many, and
// each joins the collision world once woken, whether it is on the field or parked.
int AllViruses(const LevelCommon& level) {
    int n = 0;
    for (const auto& [path, count] : level.VirusesAtMost()) n += count;
    return n;
}

}  // namespace

void ReserveBattleCapacity(const LevelCommon& level) {
    const int viruses = MostViruses(level);
    const int colliders = std::max(viruses, AllViruses(level)) + kOtherColliders;
    // Box pairs: a bullet or an item on a virus, viruses on their neighbours and the walls.
    engine::Physics2D::world().Reserve(colliders, 2 * colliders, kBattleLayers);
    engine::Tweens::Reserve(viruses * kTweensPerVirus + kOtherTweens, kPathPoints, kSequenceSteps);
}

void ReservePlayLists(const LevelCommon& level) {
    engine::Scene& scene = engine::Scene::Current();
    scene.Reserve(scene.ComponentCount());
    // The level keeps the handle of each group release it schedules (a group has a record at least).
    const int records = static_cast<int>(level.DataList().size());
    engine::Timers::Reserve(static_cast<size_t>(records + kTimersPerVirus * AllViruses(level) + kOtherTimers));
}
