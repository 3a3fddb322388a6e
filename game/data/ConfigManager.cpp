/*
 * Reads the balance tables from JSON into typed rows and accepts a load only when no check fails.
 * LoadInto parses one file and passes each row object through a RowReader to the ReadRow overload
 * of its type. A bad value throws TableError, which is caught around each row or table check and
 * recorded in Faults, so one run gathers many faults. Init loads its tables first and then runs
 * ValidateAll, because checks between tables need both sides; a Checker skips those whose tables
 * are already marked bad.
 */
#include "game/data/ConfigManager.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "game/data/GameUtils.h"

namespace {
using nlohmann::json;

// Carries one finished message from a failed check to the catch in LoadInto or Checker, which
// records it and goes on. Being a type of its own, it lets other exceptions, such as a failed
// allocation, pass through those handlers.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Rows are counted from 0, as in the JSON array. Table Level, row 3, field CombineIDs and the text
// "empty" give "balance table Level row 3 field CombineIDs: empty"; an empty field name drops that
// part. It must not return, since callers go on to use the value they have just tested.
[[noreturn]] void Fail(std::string_view table, size_t row, std::string_view field, const std::string& what) {
    std::string msg = "balance table " + std::string(table) + " row " + std::to_string(row);
    if (!field.empty()) msg += " field " + std::string(field);
    throw TableError(msg + ": " + what);
}

[[noreturn]] void FailTable(std::string_view table, const std::string& what) {
    throw TableError("balance table " + std::string(table) + ": " + what);
}

// Bounds of the fields: what the game can draw and hold in memory, with room above the committed tables.
constexpr int kMaxRowId = 100000;       // ids and row numbers that name a row of another table
constexpr int kMaxLevel = 100000;       // level numbers
constexpr std::size_t kMaxList = 64;    // entries of a list field (plans of the balancer below)
constexpr std::size_t kMaxPlan = 10000;  // preset ball plan of a combine (BallID and its companions)
constexpr std::size_t kMaxText = 4096;  // bytes of one text
constexpr double kMaxAmount = 1e30;     // coins, prices, powers, hit points: far inside float range
constexpr int kMaxCount = 1000000;      // coin pieces, shown values, weights

// Maps the keys of one row object onto fields; every field of a record must be present and inside its
// bounds (lo ... hi, written next to each field below).
class RowReader {
public:
    // Keeps a view of the table name and a reference to the row object, not copies, so a reader
    // must not outlive either. LoadInto makes a temporary one for each row.
    RowReader(std::string_view table, size_t row, const json& obj) : _table(table), _row(row), _obj(obj) {}

    [[noreturn]] void Fail(std::string_view field, const std::string& what) const { ::Fail(_table, _row, field, what); }

    void Int(const char* field, int& out, int lo, int hi) const { out = ToInt(field, Get(field), lo, hi); }
    void Double(const char* field, double& out, double lo, double hi) const {
        out = ToDouble(field, Get(field), lo, hi);
    }
    void String(const char* field, std::string& out) const { out = ToString(field, Get(field)); }
    void Unit(const char* field, std::string& out, double lo = 0, double hi = kMaxAmount) const {
        out = ToUnit(field, Get(field), lo, hi);
    }
    // An empty array passes here; fields that need entries are tested for that in ValidateAll. The
    // length limit is applied before the first entry is converted.
    void IntArray(const char* field, std::vector<int>& out, int lo, int hi, std::size_t maxLen = kMaxList) const {
        out.clear();
        for (const json& e : Array(field, maxLen)) out.push_back(ToInt(field, e, lo, hi));
    }
    void DoubleArray(const char* field, std::vector<double>& out, double lo, double hi) const {
        out.clear();
        for (const json& e : Array(field, kMaxList)) out.push_back(ToDouble(field, e, lo, hi));
    }
    void StringArray(const char* field, std::vector<std::string>& out) const {
        out.clear();
        for (const json& e : Array(field, kMaxList)) out.push_back(ToString(field, e));
    }
    void UnitArray(const char* field, std::vector<std::string>& out, std::size_t maxLen) const {
        out.clear();
        for (const json& e : Array(field, maxLen)) out.push_back(ToUnit(field, e, 0, kMaxAmount));
    }

private:
    // A key holding null counts as missing, so no field silently keeps the default of its record.
    const json& Get(const char* field) const {
        auto it = _obj.find(field);
        if (it == _obj.end() || it->is_null()) Fail(field, "missing");
        return *it;
    }
    const json& Array(const char* field, std::size_t maxLen) const {
        const json& j = Get(field);
        if (!j.is_array()) Fail(field, "expected an array");
        if (j.size() > maxLen)
            Fail(field, std::to_string(j.size()) + " entries, at most " + std::to_string(maxLen));
        return j;
    }
    // Whole values below 1e15 print as integers, which also keeps the cast to long long in range.
    // Others use the stream format, so 0 and kMaxAmount give "0 ... 1e+30".
    static std::string Range(double lo, double hi) {
        auto text = [](double v) {
            if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
            std::ostringstream out;
            out << v;
            return out.str();
        };
        return text(lo) + " ... " + text(hi);
    }
    int ToInt(const char* field, const json& j, int lo, int hi) const {
        // A number written as 3.0 is refused too, since the parser stores it as floating point.
        if (!j.is_number_integer()) Fail(field, "expected an integer in " + Range(lo, hi) + ", got " + j.dump());
        std::int64_t v = 0;
        // The parser holds non-negative integers as unsigned 64-bit values, and one above the
        // signed range would turn negative in a direct cast. A value above hi therefore becomes hi
        // + 1, which fails the test below: with hi 1000, 5000000000 becomes 1001, while the
        // message still shows the number from the table. This relies on hi not being negative.
        if (j.is_number_unsigned()) {
            std::uint64_t u = j.get<std::uint64_t>();
            v = u > static_cast<std::uint64_t>(hi) ? static_cast<std::int64_t>(hi) + 1 : static_cast<std::int64_t>(u);
        } else {
            v = j.get<std::int64_t>();
        }
        if (v < lo || v > hi) Fail(field, j.dump() + " outside " + Range(lo, hi));
        return static_cast<int>(v);
    }
    double ToDouble(const char* field, const json& j, double lo, double hi) const {
        if (!j.is_number()) Fail(field, "expected a number in " + Range(lo, hi) + ", got " + j.dump());
        double v = j.get<double>();
        // Comparisons with NaN are false, so the range test alone would let it through.
        if (!std::isfinite(v)) Fail(field, "number is not finite");
        if (v < lo || v > hi) Fail(field, j.dump() + " outside " + Range(lo, hi));
        return v;
    }
    std::string ToString(const char* field, const json& j) const {
        if (!j.is_string()) Fail(field, "expected a string, got " + j.dump());
        const auto& s = j.get_ref<const std::string&>();
        if (s.size() > kMaxText) Fail(field, "text of " + std::to_string(s.size()) + " bytes, at most 4096");
        return s;
    }
    // The text is parsed only to prove that it is a unit number within the bounds. The row keeps
    // the text itself, so it has to be converted again where the number is needed, as ValidateAll
    // does for TotalHp.
    std::string ToUnit(const char* field, const json& j, double lo, double hi) const {
        std::string s = ToString(field, j);
        auto v = GameUtils::TryUnitToFloat(s);
        if (!v) Fail(field, "not a unit number: \"" + s + "\"");
        if (!std::isfinite(*v) || *v < lo || *v > hi) Fail(field, "\"" + s + "\" outside " + Range(lo, hi));
        return s;
    }

    std::string_view _table;
    size_t _row;
    const json& _obj;
};

// Screen-space and world bounds: the playfield is 5.4 world units wide and 9.6 high.
constexpr double kMaxWorld = 100;    // distances and positions in world units
constexpr double kMaxScale = 20;     // scale factors of sprites and shots
constexpr double kMaxSpeed = 100;    // world units per second
constexpr double kMaxTurn = 3600;    // degrees per second
constexpr double kMaxRate = 1000;    // multipliers of the rate tables

// LoadInto picks the ReadRow overload by the type of the row, so a new record type needs one here.
// The first bad field throws, so a row reports one load fault at a time even when several fields
// are wrong. The bounds concern single values; ids that point into another table are compared with
// its real size later, in ValidateAll.
void ReadRow(const RowReader& r, LevelStruct& row) {
    r.Int("Type", row.Type, 0, 2);                                   // common, reward, boss
    r.IntArray("CombineIDs", row.CombineIDs, 1, kMaxRowId);          // rows of BarrierCombine (checked below)
    r.DoubleArray("InitPos", row.InitPos, -kMaxWorld, kMaxWorld);    // world units
    r.Int("BgID", row.BgID, 0, 1000);                                // background number
    r.Int("ShowBound", row.ShowBound, 0, 1000);                      // viruses on screen at once
    r.IntArray("ItemsDropChance", row.ItemsDropChance, 0, 100);      // percent per generation
    r.IntArray("ItemsDropNum", row.ItemsDropNum, 0, 1000);           // items per level
    r.IntArray("ItemsDropWeight", row.ItemsDropWeight, 0, kMaxCount);
}
void ReadRow(const RowReader& r, FireSpeedStruct& row) {
    // Shots per volley grow as Count / 22 past the last interval step (220): 1000 keeps a volley drawable.
    r.Int("Count", row.Count, 1, 1000);
    r.Unit("Cost", row.Cost);
}
void ReadRow(const RowReader& r, FirePowerStruct& row) {
    r.Unit("Power", row.Power);
    r.Unit("Cost", row.Cost);
}
void ReadRow(const RowReader& r, CoinStruct& row) {
    r.Int("ItemType", row.ItemType, 0, 1000);
    r.Int("Cost", row.Cost, 0, kMaxCount);  // coins one piece is worth
    r.Double("RotateSpeed", row.RotateSpeed, -kMaxTurn, kMaxTurn);
    r.Double("DisappearSpeed", row.DisappearSpeed, 0, kMaxSpeed);
}
// DivideID counts from 1: 4 names row 3 of this table. Zero is accepted because a row with
// DivideCount 1 needs no child, and ValidateAll then leaves DivideID alone.
void ReadRow(const RowReader& r, BarrierConfigStruct& row) {
    r.Int("Type", row.Type, 0, 11);  // virus kinds
    r.Double("MoveSpeed", row.MoveSpeed, 0, kMaxSpeed);
    r.Double("RotateSpeed", row.RotateSpeed, -kMaxTurn, kMaxTurn);
    r.Int("DivideCount", row.DivideCount, 1, ConfigManager::MaxGenerations);  // generations
    r.Int("DivideID", row.DivideID, 0, kMaxRowId);                          // child row + 1 (checked below)
    r.Double("Scale", row.Scale, 0, kMaxScale);
    r.Int("ShowValue", row.ShowValue, 0, kMaxCount);
    r.Double("HitEffect", row.HitEffect, 0, kMaxScale);
    r.Double("BombScale", row.BombScale, 0, kMaxScale);
    r.Double("Shake", row.Shake, 0, kMaxScale);
}
void ReadRow(const RowReader& r, WeaponStruct& row) {
    r.String("ID", row.ID);
    r.StringArray("TitleName", row.TitleName);
    r.String("ImageName", row.ImageName);
    r.Int("UnLockLevel", row.UnLockLevel, 0, kMaxLevel);
    r.Double("FireDistance", row.FireDistance, 0, kMaxWorld);
    r.Int("FireDistanceOffset", row.FireDistanceOffset, -100, 100);
    r.Double("BulletSpeed", row.BulletSpeed, 0, kMaxSpeed);
    r.IntArray("LevelMax", row.LevelMax, 1, kMaxRowId);  // rows of WeaponLevel (checked below)
}
void ReadRow(const RowReader& r, WeaponLevelStruct& row) {
    r.Double("FireScale_1", row.FireScale_1, 0, kMaxScale);
    r.Unit("FireScaleCost_1", row.FireScaleCost_1);
    r.Unit("FirePower_1", row.FirePower_1);
    r.Unit("FirePowerCost_1", row.FirePowerCost_1);
    r.Double("FireDistance_2", row.FireDistance_2, 0, kMaxWorld);
    r.Unit("FireDistanceCost_2", row.FireDistanceCost_2);
    r.Unit("FirePower_2", row.FirePower_2);
    r.Unit("FirePowerCost_2", row.FirePowerCost_2);
    r.Double("FireWide_3", row.FireWide_3, 0, kMaxScale);
    r.Unit("FireWideCost_3", row.FireWideCost_3);
    r.Unit("FirePower_3", row.FirePower_3);
    r.Unit("FirePowerCost_3", row.FirePowerCost_3);
    r.Double("FireScale_4", row.FireScale_4, 0, kMaxScale);
    r.Unit("FireScaleCost_4", row.FireScaleCost_4);
    r.Unit("FirePower_4", row.FirePower_4);
    r.Unit("FirePowerCost_4", row.FirePowerCost_4);
    r.Double("FireScale_5", row.FireScale_5, 0, kMaxScale);
    r.Double("FireNetScale_5", row.FireNetScale_5, 0, kMaxScale);
    r.Unit("FireScaleCost_5", row.FireScaleCost_5);
    r.Unit("FirePower_5", row.FirePower_5);
    r.Unit("FirePowerCost_5", row.FirePowerCost_5);
}
void ReadRow(const RowReader& r, CommonStruct& row) { r.Double("Value", row.Value, -kMaxCount, kMaxCount); }
void ReadRow(const RowReader& r, CoinLevelStruct& row) {
    r.Double("CoinCount", row.CoinCount, 0, kMaxAmount);
    r.Unit("CoinCountCost", row.CoinCountCost);
    r.Double("OffLine", row.OffLine, 0, kMaxAmount);
    r.Unit("OffLineCost", row.OffLineCost);
}
void ReadRow(const RowReader& r, BossLevelStruct& row) {
    r.Int("LevelID", row.LevelID, 0, kMaxLevel);
    r.Int("BossID", row.BossID, 0, kMaxRowId);
}
// BallID, HitCont, Dir and Coin describe one plan entry by entry, so they share the larger
// kMaxPlan limit and must have equal lengths. That can be judged only once the whole row is read,
// so ValidateAll does it.
void ReadRow(const RowReader& r, BarrierCombineStruct& row) {
    r.IntArray("BallID", row.BallID, 1, kMaxRowId, kMaxPlan);  // rows of Venom (checked below)
    r.IntArray("Rounds", row.Rounds, 0, static_cast<int>(kMaxPlan), kMaxPlan);
    r.UnitArray("HitCont", row.HitCont, kMaxPlan);
    r.IntArray("Dir", row.Dir, -360, 360, kMaxPlan);
    r.IntArray("Coin", row.Coin, 0, kMaxCount, kMaxPlan);
    r.Int("CoinNum", row.CoinNum, 0, 100000);  // coin pieces of a level
    r.IntArray("VenomIDs", row.VenomIDs, 1, kMaxRowId);
    r.IntArray("VenomWeights", row.VenomWeights, 0, kMaxCount);
    r.Unit("TotalHp", row.TotalHp);
    r.Int("BossID", row.BossID, 0, kMaxRowId);
    r.Double("BossHPMul", row.BossHPMul, 0, kMaxCount);
}
void ReadRow(const RowReader& r, LuckyDrawStruct& row) {
    r.Int("Type", row.Type, 1, ConfigManager::LuckyDrawRows);
    r.Int("ItemId", row.ItemId, 0, ConfigManager::BattleItemRows);
    r.Double("AddNum", row.AddNum, 0, kMaxCount);
    r.Double("Rate", row.Rate, 0, kMaxCount);
}
void ReadRow(const RowReader& r, BattleItemStruct& row) {
    r.Int("ID", row.ID, 1, ConfigManager::BattleItemRows);
    r.String("Effect", row.Effect);
    r.Int("Time", row.Time, 0, 3600);  // seconds of boost
    r.Int("Price", row.Price, 0, kMaxCount);
    r.String("EnName", row.EnName);
}
void ReadRow(const RowReader& r, LanguageStruct& row) {
    r.Int("ID", row.ID, 1, kMaxRowId);
    r.String("En", row.En);
    r.String("Cn", row.Cn);
    r.String("Portuguese", row.Portuguese);
    r.String("Spanish", row.Spanish);
    r.String("Korean", row.Korean);
    r.String("Traditional", row.Traditional);
    r.String("RU", row.RU);
    r.String("DE", row.DE);
}
void ReadRow(const RowReader& r, WeaponParamRateStruct& row) {
    r.Double("Count", row.Count, 0, kMaxRate);
    r.Double("Power", row.Power, 0, kMaxRate);
    r.Double("FireScale_1", row.FireScale_1, 0, kMaxRate);
    r.Double("FirePower_1", row.FirePower_1, 0, kMaxRate);
    r.Double("FireDistance_2", row.FireDistance_2, 0, kMaxRate);
    r.Double("FirePower_2", row.FirePower_2, 0, kMaxRate);
    r.Double("FireWide_3", row.FireWide_3, 0, kMaxRate);
    r.Double("FirePower_3", row.FirePower_3, 0, kMaxRate);
    r.Double("FireScale_4", row.FireScale_4, 0, kMaxRate);
    r.Double("FirePower_4", row.FirePower_4, 0, kMaxRate);
    r.Double("FireScale_5", row.FireScale_5, 0, kMaxRate);
    r.Double("FireNetScale_5", row.FireNetScale_5, 0, kMaxRate);
    r.Double("FirePower_5", row.FirePower_5, 0, kMaxRate);
}
void ReadRow(const RowReader& r, CoinCostRateStruct& row) {
    r.Double("CostSpeed", row.CostSpeed, 0, kMaxRate);
    r.Double("CostFire", row.CostFire, 0, kMaxRate);
    r.Double("CoinCountCost", row.CoinCountCost, 0, kMaxRate);
    r.Double("OffLineCost", row.OffLineCost, 0, kMaxRate);
    r.Double("WeaponCost", row.WeaponCost, 0, kMaxRate);
    r.Double("CoinCount", row.CoinCount, 0, kMaxRate);
}
void ReadRow(const RowReader& r, NpcLevelStruct& row) {
    r.Int("ID", row.ID, 0, kMaxRowId);
    r.Int("Level", row.Level, 1, kMaxLevel);
    r.Int("NpcID", row.NpcID, 0, 1000);
    r.Int("LocationType", row.LocationType, 0, 10);
    r.Int("Repeat", row.Repeat, 0, 1);
    r.Int("LanguageID", row.LanguageID, 1, kMaxRowId);
}
void ReadRow(const RowReader& r, TestWeaponStruct& row) {
    r.Int("Speed", row.Speed, 0, kMaxRowId);  // rows of the upgrade tables
    r.Int("Power", row.Power, 0, kMaxRowId);
    r.Int("Coin", row.Coin, 0, kMaxRowId);
    r.Int("WeaponLevel", row.WeaponLevel, 0, kMaxRowId);
}

// Throws through FailTable, so calls belong inside a function handed to Checker::Table, which
// catches it; a call placed directly in ValidateAll would end the whole run.
void NeedRows(std::string_view table, size_t have, size_t need) {
    if (have < need)
        FailTable(table, "has " + std::to_string(have) + " rows, needs at least " + std::to_string(need));
}

// A virus id encodes its generations as id mod 5; a boss id (mod 5 == 0) is never drawn by the balancer.
void CheckVenomId(const ConfigManager& c, std::string_view table, size_t row, std::string_view field, int id,
                  bool allowBoss) {
    // Ids count from 1. The test for id < 1 is needed because 0 would pass the size comparison and
    // then look like a boss. For id 8 the remainder is 8 % 5 = 3, so Venom row 7 must have
    // DivideCount 3. Id 10 leaves 0: it passes when allowBoss is set, without a look at its
    // DivideCount.
    if (id < 1 || static_cast<size_t>(id) > c.VenomJson.size())
        Fail(table, row, field, "virus id " + std::to_string(id) + " is not a row of Venom");
    int g = id % 5;
    if (g == 0) {
        if (!allowBoss) Fail(table, row, field, "virus id " + std::to_string(id) + " has no generations (id mod 5 is 0)");
        return;
    }
    int dc = c.VenomJson[static_cast<size_t>(id - 1)].DivideCount;
    if (dc != g)
        Fail(table, row, field,
             "virus id " + std::to_string(id) + " has " + std::to_string(g) + " generations by its id but Venom row " +
                 std::to_string(id - 1) + " has DivideCount " + std::to_string(dc));
}

// Every fault of a load, per table, so one bad table never hides another and never blames a good one.
class Faults {
public:
    static constexpr int kPerTable = 20;  // a table broken on every row is named, not dumped

    // Counts each fault but keeps the text of only the first 20 per table: 25 faults give 20 lines
    // and one closing line with "5 more errors". A single call marks the table bad, which makes
    // Checker skip its later checks. The path is added only after SetFile, so a table whose file
    // was not found has none.
    void Add(std::string_view table, const std::string& message) {
        int& n = _count[std::string(table)];
        if (++n > kPerTable) return;
        auto file = _files.find(table);
        _lines.push_back(file != _files.end() ? message + " (in " + file->second + ")" : message);
    }
    void SetFile(std::string_view table, std::string path) { _files[std::string(table)] = std::move(path); }
    bool Bad(std::string_view table) const { return _count.find(table) != _count.end(); }
    bool Empty() const { return _count.empty(); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out = _lines;
        for (const auto& [table, n] : _count)
            if (n > kPerTable)
                out.push_back("balance table " + table + ": " + std::to_string(n - kPerTable) + " more errors");
        return out;
    }

private:
    std::map<std::string, int, std::less<>> _count;
    std::map<std::string, std::string, std::less<>> _files;
    std::vector<std::string> _lines;
};

// Runs the checks of one table (and the tables it reads), each row on its own, when all of them loaded.
class Checker {
public:
    Checker(Faults& faults) : _faults(faults) {}

    // A table stops being ready with its first fault, whether from loading or from an earlier
    // check. The order of checks in ValidateAll therefore matters: a later one can rely on what an
    // earlier one proved about the tables it lists.
    bool Ready(std::initializer_list<std::string_view> tables) const {
        for (std::string_view t : tables)
            if (_faults.Bad(t)) return false;
        return true;
    }
    template <class F>
    void Table(std::initializer_list<std::string_view> tables, F&& check) {
        // A fault goes to the first table in the list, the one being judged; the others are listed
        // because the check reads them.
        if (!Ready(tables)) return;
        try {
            check();
        } catch (const TableError& e) {
            _faults.Add(*tables.begin(), e.what());
        }
    }
    template <class Row, class F>
    void Rows(std::initializer_list<std::string_view> tables, const std::vector<Row>& rows, F&& check) {
        // Readiness is asked once, before the loop, so a fault in row 2 does not stop row 3 from
        // being checked. A row reports only its first fault, because the throw leaves check.
        if (!Ready(tables)) return;
        for (size_t i = 0; i < rows.size(); ++i) {
            try {
                check(i, rows[i]);
            } catch (const TableError& e) {
                _faults.Add(*tables.begin(), e.what());
            }
        }
    }

private:
    Faults& _faults;
};

// Tests the relations between fields, rows and tables on the rows in memory, so Init and Validate
// can share it. A table that failed to load is empty; naming it in the list of a check keeps the
// ids that point to it from being reported as wrong one by one.
void ValidateAll(const ConfigManager& c, Faults& faults) {
    Checker check(faults);
    // Level
    check.Table({"Level"}, [&] { NeedRows("Level", c.LevelJson.size(), 1); });
    // CombineIDs count from 1: with 40 rows in BarrierCombine, 40 is the last valid id and 41
    // fails.
    check.Rows({"Level", "BarrierCombine"}, c.LevelJson, [&](size_t i, const LevelStruct& r) {
        if (r.CombineIDs.empty()) Fail("Level", i, "CombineIDs", "empty");
        for (int id : r.CombineIDs)
            if (id < 1 || static_cast<size_t>(id) > c.BarrierCombineJson.size())
                Fail("Level", i, "CombineIDs", "combine id " + std::to_string(id) + " is not a row of BarrierCombine");
    });
    // Kept apart from the check above because it does not read BarrierCombine, so it still runs
    // when that table failed to load.
    check.Rows({"Level"}, c.LevelJson, [&](size_t i, const LevelStruct& r) {
        if (r.InitPos.empty()) Fail("Level", i, "InitPos", "empty");
        if (r.ItemsDropChance.size() < static_cast<size_t>(ConfigManager::MaxGenerations))
            Fail("Level", i, "ItemsDropChance", "needs one entry per generation (5)");
        if (r.ItemsDropNum.empty()) Fail("Level", i, "ItemsDropNum", "empty");
        // An exact count, unlike the drop chances, where extra entries are accepted. The number in
        // the message is written out and has to follow ItemKinds.
        if (r.ItemsDropWeight.size() != static_cast<size_t>(ConfigManager::ItemKinds))
            Fail("Level", i, "ItemsDropWeight", "needs one weight per item kind (8)");
    });
    // FireSpeed, FirePower
    check.Table({"FireSpeed"}, [&] { NeedRows("FireSpeed", c.FireSpeedJson.size(), 1); });
    check.Table({"FirePower"}, [&] { NeedRows("FirePower", c.FirePowerJson.size(), ConfigManager::MinFirePowerRows); });
    // Coin
    check.Table({"Coin"}, [&] { NeedRows("Coin", c.CoinJson.size(), 1); });
    // Venom
    check.Table({"Venom"}, [&] { NeedRows("Venom", c.VenomJson.size(), 1); });
    // A row that splits must name a child with exactly one generation less, so a chain runs down,
    // for example 3, 2, 1, and cannot loop back. With DivideCount 3 and DivideID 7, row 6 must
    // have DivideCount 2. The range test comes first because it guards the index below it.
    check.Rows({"Venom"}, c.VenomJson, [&](size_t i, const BarrierConfigStruct& r) {
        if (r.DivideCount > 1) {
            if (r.DivideID < 1 || static_cast<size_t>(r.DivideID) > c.VenomJson.size())
                Fail("Venom", i, "DivideID", "child id " + std::to_string(r.DivideID) + " is not a row of Venom");
            int childGenerations = c.VenomJson[static_cast<size_t>(r.DivideID - 1)].DivideCount;
            if (childGenerations != r.DivideCount - 1)
                Fail("Venom", i, "DivideID",
                     "child row " + std::to_string(r.DivideID - 1) + " has DivideCount " +
                         std::to_string(childGenerations) + ", expected " + std::to_string(r.DivideCount - 1));
        }
    });
    // Weapon, WeaponLevel
    check.Table({"WeaponLevel"}, [&] { NeedRows("WeaponLevel", c.WeaponLevelJson.size(), 1); });
    check.Table({"Weapon"}, [&] {
        NeedRows("Weapon", c.WeaponJson.size(), 1);
        if (c.WeaponJson.size() > static_cast<size_t>(ConfigManager::MaxWeapons))
            FailTable("Weapon", "has " + std::to_string(c.WeaponJson.size()) + " rows, at most 5 side weapons exist");
    });
    check.Rows({"Weapon"}, c.WeaponJson, [&](size_t i, const WeaponStruct& r) {
        // The id is compared as text, so row 2 needs "2", and "02" fails.
        if (r.ID != std::to_string(i)) Fail("Weapon", i, "ID", "\"" + r.ID + "\" is not the row index");
        if (r.LevelMax.size() != 2) Fail("Weapon", i, "LevelMax", "needs two entries");
        // Row 0 has no row before it to compare with. The rise must be strict, so levels 5, 10, 10
        // fail at row 2.
        if (i > 0 && r.UnLockLevel <= c.WeaponJson[i - 1].UnLockLevel)
            Fail("Weapon", i, "UnLockLevel", "unlock levels must rise from row to row");
    });
    // With 30 rows in WeaponLevel an entry of 30 passes and 31 fails. This is separate from the
    // check above so that a bad WeaponLevel does not hide the faults of Weapon alone.
    check.Rows({"Weapon", "WeaponLevel"}, c.WeaponJson, [&](size_t i, const WeaponStruct& r) {
        for (int m : r.LevelMax)
            if (m < 1 || static_cast<size_t>(m) > c.WeaponLevelJson.size())
                Fail("Weapon", i, "LevelMax", std::to_string(m) + " outside 1..rows of WeaponLevel");
    });
    // Common, CoinLevel
    check.Table({"Common"}, [&] { NeedRows("Common", c.CommonJson.size(), 2); });
    check.Table({"CoinLevel"}, [&] { NeedRows("CoinLevel", c.CoinLevelJson.size(), 1); });
    // BarrierCombine
    check.Table({"BarrierCombine"}, [&] { NeedRows("BarrierCombine", c.BarrierCombineJson.size(), 1); });
    check.Rows({"BarrierCombine"}, c.BarrierCombineJson, [&](size_t i, const BarrierCombineStruct& r) {
        if (r.VenomIDs.empty()) Fail("BarrierCombine", i, "VenomIDs", "empty");
        if (r.VenomWeights.size() != r.VenomIDs.size())
            Fail("BarrierCombine", i, "VenomWeights", "needs one weight per entry of VenomIDs");
        long long sum = 0;
        // Single weights may be 0, but not all of them, since a draw by weight needs a positive
        // total.
        for (int w : r.VenomWeights) sum += w;
        if (sum <= 0) Fail("BarrierCombine", i, "VenomWeights", "weights sum to 0");
        // Written as a negated comparison so that NaN is refused as well as 0.
        if (!(GameUtils::UnitToFloat(r.TotalHp) > 0)) Fail("BarrierCombine", i, "TotalHp", "must be above 0");
        if (r.BossID != 0 && !(r.BossHPMul > 0)) Fail("BarrierCombine", i, "BossHPMul", "must be above 0 with a boss");
        // The balancer appends its plan to these arrays; preset entries must stay consistent.
        size_t n = r.BallID.size();
        if (r.HitCont.size() != n) Fail("BarrierCombine", i, "HitCont", "needs one entry per BallID");
        if (r.Dir.size() != n) Fail("BarrierCombine", i, "Dir", "needs one entry per BallID");
        if (r.Coin.size() != n) Fail("BarrierCombine", i, "Coin", "needs one entry per BallID");
        long long roundSum = 0;
        for (int a : r.Rounds) roundSum += a;
        // Rounds cuts the plan into groups instead of matching it entry by entry: 5 balls with
        // Rounds 2, 3 pass, with 2, 2 they fail. Without a preset plan the sum must be 0, which an
        // empty Rounds gives.
        if (roundSum != static_cast<long long>(n)) Fail("BarrierCombine", i, "Rounds", "round sizes do not add up to BallID");
    });
    // Ids to draw from must not be bosses, while BossID and a preset plan may name one. Venom is
    // listed because CheckVenomId reads its rows, so a fault in Venom suspends this check.
    check.Rows({"BarrierCombine", "Venom"}, c.BarrierCombineJson, [&](size_t i, const BarrierCombineStruct& r) {
        for (int id : r.VenomIDs) CheckVenomId(c, "BarrierCombine", i, "VenomIDs", id, false);
        if (r.BossID != 0) CheckVenomId(c, "BarrierCombine", i, "BossID", r.BossID, true);
        for (int id : r.BallID) CheckVenomId(c, "BarrierCombine", i, "BallID", id, true);
    });
    // BattleItem
    check.Table({"BattleItem"}, [&] {
        // The count must be exact: together with the id rule below it means that ids 1 to 5 occur
        // once each and id n sits in row n - 1.
        if (c.BattleItemJson.size() != static_cast<size_t>(ConfigManager::BattleItemRows))
            FailTable("BattleItem", "has " + std::to_string(c.BattleItemJson.size()) + " rows, needs 5");
    });
    check.Rows({"BattleItem"}, c.BattleItemJson, [&](size_t i, const BattleItemStruct& r) {
        if (r.ID != static_cast<int>(i) + 1) Fail("BattleItem", i, "ID", "ids run 1 to 5 in row order");
    });
    // LuckyDraw: the box screen labels its cells by row and stops by type, so rows go in type order 1..8.
    check.Table({"LuckyDraw"}, [&] {
        if (c.LuckyDrawJson.size() != static_cast<size_t>(ConfigManager::LuckyDrawRows))
            FailTable("LuckyDraw", "has " + std::to_string(c.LuckyDrawJson.size()) + " rows, needs 8");
    });
    check.Rows({"LuckyDraw"}, c.LuckyDrawJson, [&](size_t i, const LuckyDrawStruct& r) {
        if (r.Type != static_cast<int>(i) + 1) Fail("LuckyDraw", i, "Type", "types run 1 to 8 in row order");
    });
    check.Rows({"LuckyDraw", "BattleItem"}, c.LuckyDrawJson, [&](size_t i, const LuckyDrawStruct& r) {
        if (r.ItemId >= 1 && r.ItemId > static_cast<int>(c.BattleItemJson.size()))
            Fail("LuckyDraw", i, "ItemId", "item id " + std::to_string(r.ItemId) + " is not a BattleItem id");
    });
    check.Table({"LuckyDraw"}, [&] {
        double rateSum = 0;
        // ReadRow lets no negative rate in, so a sum above 0 means that at least one row has a
        // rate above 0. The rule spans all rows, so it runs through Table and not Rows.
        for (const LuckyDrawStruct& r : c.LuckyDrawJson) rateSum += r.Rate;
        if (!(rateSum > 0)) FailTable("LuckyDraw", "rates sum to 0");
    });
    // Language: row (text id - 1).
    check.Rows({"Language"}, c.LanguageJson, [&](size_t i, const LanguageStruct& r) {
        if (r.ID != static_cast<int>(i) + 1) Fail("Language", i, "ID", "text ids run 1, 2, ... in row order");
    });
    // Row 0 only tables.
    check.Table({"WeaponParamRate"}, [&] { NeedRows("WeaponParamRate", c.WeaponParamRateStruct.size(), 1); });
    check.Table({"CoinCostRate"}, [&] { NeedRows("CoinCostRate", c.CoinCostRateStruct.size(), 1); });
    // NpcLevel
    std::set<int> npcIds;
    check.Rows({"NpcLevel"}, c.NpcLevelStruct, [&](size_t i, const ::NpcLevelStruct& r) {
        // insert reports false for an id already in the set, so the later row is the one blamed.
        // The set is declared outside the function because it has to last from row to row.
        if (!npcIds.insert(r.ID).second) Fail("NpcLevel", i, "ID", "id " + std::to_string(r.ID) + " repeats");
    });
    check.Rows({"NpcLevel", "Language"}, c.NpcLevelStruct, [&](size_t i, const ::NpcLevelStruct& r) {
        if (static_cast<size_t>(r.LanguageID) > c.LanguageJson.size())
            Fail("NpcLevel", i, "LanguageID", "text id " + std::to_string(r.LanguageID) + " is not a row of Language");
    });
}

constexpr std::uintmax_t kMaxFileBytes = 64u << 20;  // the largest committed table is well under 1 MB

// Reads one table into `rows`, every bad row reported; on any fault `rows` is left empty.
template <class T>
bool LoadInto(std::string_view name, std::vector<T>& rows, Faults& faults) {
    // Emptied first, so a table that fails to reload does not keep the rows of an earlier load.
    rows.clear();
    std::string resource = "GameJson/" + std::string(name);
    auto file = engine::Resources::Resolve(resource, {".json"});
    if (!file) {
        faults.Add(name, "balance table " + std::string(name) + ": resource not found: " + resource);
        return false;
    }
    faults.SetFile(name, file->string());
    std::error_code ec;
    // This form of file_size reports failure through ec instead of throwing, and its result is
    // then meaningless, so ec decides which message is given. The size is tested before reading,
    // so an oversized file is not pulled into memory.
    std::uintmax_t bytes = std::filesystem::file_size(*file, ec);
    if (ec || bytes > kMaxFileBytes) {
        faults.Add(name, "balance table " + std::string(name) + ": " +
                             (ec ? "cannot read the file: " + ec.message()
                                 : "file of " + std::to_string(bytes) + " bytes, at most 64 MiB"));
        return false;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened shows up here, as its stream is neither good nor at the end.
    if (!in.good() && !in.eof()) {
        faults.Add(name, "balance table " + std::string(name) + ": cannot read the file");
        return false;
    }
    json doc;
    try {
        // parse_error is caught first because it derives from json::exception and carries the byte
        // position; the broader handler would otherwise take it.
        doc = json::parse(text.str());
    } catch (const json::parse_error& e) {
        faults.Add(name, "balance table " + std::string(name) + ": malformed JSON in " + resource + " at byte " +
                             std::to_string(e.byte) + ": " + e.what());
        return false;
    } catch (const json::exception& e) {
        // The parser also throws for values it cannot hold, such as a number beyond a double's range.
        faults.Add(name, "balance table " + std::string(name) + ": malformed JSON in " + resource + ": " + e.what());
        return false;
    }
    if (!doc.is_array()) {
        faults.Add(name, "balance table " + std::string(name) + ": expected a JSON array of rows");
        return false;
    }
    // With the row count held to kMaxRowId, no row lies beyond the ids that the fields accept. The
    // test comes before reserve, which allocates for the whole count.
    if (doc.size() > static_cast<size_t>(kMaxRowId)) {
        faults.Add(name, "balance table " + std::string(name) + ": has " + std::to_string(doc.size()) +
                             " rows, at most " + std::to_string(kMaxRowId));
        return false;
    }
    std::vector<T> out;
    out.reserve(doc.size());
    bool ok = true;
    for (size_t i = 0; i < doc.size(); ++i) {
        // The try sits inside the loop so that a bad row is recorded and the next ones are still
        // read.
        try {
            const json& obj = doc[i];
            if (!obj.is_object()) Fail(name, i, {}, "expected an object");
            T row;
            ReadRow(RowReader(name, i, obj), row);
            out.push_back(std::move(row));
        } catch (const TableError& e) {
            faults.Add(name, e.what());
            ok = false;
        }
    }
    // All or nothing: dropping only the bad rows would shift those after them, and other tables
    // name rows by position.
    if (ok) rows = std::move(out);
    return ok;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        if (!all.empty()) all += '\n';
        all += line;
    }
    return all;
}

// Logs every fault and hands them back as one text, one line each.
bool Report(const Faults& faults, std::string* error) {
    std::vector<std::string> lines = faults.Lines();
    for (const std::string& line : lines) engine::Log::Error(line);
    if (error) *error = JoinLines(lines);
    return false;
}
}  // namespace

ConfigManager& ConfigManager::Instance() {
    static ConfigManager instance;
    return instance;
}

template <class T>
bool ConfigManager::GetJson(std::string_view name, std::vector<T>& rows, std::string* error) {
    // Fills the caller's own vector from one table. Field bounds are checked but relations between
    // rows and tables are not, nothing is logged here, and loaded stays as it was.
    Faults faults;
    if (LoadInto(name, rows, faults)) return true;
    if (error) *error = JoinLines(faults.Lines());
    return false;
}

// The template body is in this source file, so other sources can link only to the types listed
// here, and a new record type needs its own line. The leading :: matters because the parameter
// list is looked up in class scope, where members such as NpcLevelStruct carry the same name as
// the type.
template bool ConfigManager::GetJson(std::string_view, std::vector<::LevelStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::FireSpeedStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::FirePowerStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::CoinStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::BarrierConfigStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::WeaponStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::WeaponLevelStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::CommonStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::CoinLevelStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::BossLevelStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::BarrierCombineStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::LuckyDrawStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::BattleItemStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::LanguageStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::WeaponParamRateStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::CoinCostRateStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::NpcLevelStruct>&, std::string*);
template bool ConfigManager::GetJson(std::string_view, std::vector<::TestWeaponStruct>&, std::string*);

bool ConfigManager::Init(std::string* error) {
    // Cleared first so that a failed reload does not leave an earlier true behind. The results of
    // LoadInto can be ignored because each failure is in faults, and the remaining tables are
    // still read. After a failure the tables that loaded keep their rows, so test loaded, not the
    // row counts, before using the set.
    loaded = false;
    Faults faults;
    LoadInto("Level", LevelJson, faults);
    LoadInto("FireSpeed", FireSpeedJson, faults);
    LoadInto("FirePower", FirePowerJson, faults);
    LoadInto("Coin", CoinJson, faults);
    LoadInto("Venom", VenomJson, faults);
    LoadInto("Weapon", WeaponJson, faults);
    LoadInto("WeaponLevel", WeaponLevelJson, faults);
    LoadInto("Common", CommonJson, faults);
    LoadInto("CoinLevel", CoinLevelJson, faults);
    LoadInto("BossLevel", BossLevelJson, faults);
    LoadInto("BarrierCombine", BarrierCombineJson, faults);
    LoadInto("LuckyDraw", LuckyDrawJson, faults);
    LoadInto("BattleItem", BattleItemJson, faults);
    LoadInto("Language", LanguageJson, faults);
    LoadInto("WeaponParamRate", WeaponParamRateStruct, faults);
    LoadInto("CoinCostRate", CoinCostRateStruct, faults);
    LoadInto("NpcLevel", NpcLevelStruct, faults);
    ValidateAll(*this, faults);
    if (!faults.Empty()) return Report(faults, error);
    loaded = true;
    return true;
}

// TestWeapon is not part of Init, so a missing file does not fail the normal load, and loaded is
// not touched here. The row count is checked only after a load without faults.
bool ConfigManager::InitTest(std::string* error) {
    Faults faults;
    if (LoadInto("TestWeapon", TestWeaponJson, faults)) {
        Checker check(faults);
        check.Table({"TestWeapon"}, [&] { NeedRows("TestWeapon", TestWeaponJson.size(), 1); });
    }
    if (!faults.Empty()) return Report(faults, error);
    return true;
}

// Checks the rows now in memory and reads no files, so its messages carry no path. The field
// bounds of ReadRow are not applied again.
bool ConfigManager::Validate(std::string* error) const {
    Faults faults;
    ValidateAll(*this, faults);
    if (!faults.Empty()) return Report(faults, error);
    return true;
}

// Assigns a new object to the existing one, so references from Instance stay valid, while
// references into the old rows do not. Copies made earlier, such as battleItemStructs in
// BattleItemManager, keep their content.
void ConfigManager::Clear() { *this = ConfigManager(); }
