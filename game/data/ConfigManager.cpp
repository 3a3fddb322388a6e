#include "game/data/ConfigManager.h"

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "game/data/GameUtils.h"
#include "game/data/ResetRegistry.h"

namespace {
using nlohmann::json;

struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(std::string_view table, size_t row, std::string_view field, const std::string& what) {
    std::string msg = "balance table " + std::string(table) + " row " + std::to_string(row);
    if (!field.empty()) msg += " field " + std::string(field);
    throw TableError(msg + ": " + what);
}

[[noreturn]] void FailTable(std::string_view table, const std::string& what) {
    throw TableError("balance table " + std::string(table) + ": " + what);
}

// Maps the keys of one row object onto fields; every field of a record must be present.
class RowReader {
public:
    RowReader(std::string_view table, size_t row, const json& obj) : _table(table), _row(row), _obj(obj) {}

    [[noreturn]] void Fail(std::string_view field, const std::string& what) const { ::Fail(_table, _row, field, what); }

    void Int(const char* field, int& out) const { out = ToInt(field, Get(field)); }
    void Double(const char* field, double& out) const { out = ToDouble(field, Get(field)); }
    void String(const char* field, std::string& out) const { out = ToString(field, Get(field)); }
    void Unit(const char* field, std::string& out) const { out = ToUnit(field, Get(field)); }
    void IntArray(const char* field, std::vector<int>& out) const {
        out.clear();
        for (const json& e : Array(field)) out.push_back(ToInt(field, e));
    }
    void DoubleArray(const char* field, std::vector<double>& out) const {
        out.clear();
        for (const json& e : Array(field)) out.push_back(ToDouble(field, e));
    }
    void StringArray(const char* field, std::vector<std::string>& out) const {
        out.clear();
        for (const json& e : Array(field)) out.push_back(ToString(field, e));
    }
    void UnitArray(const char* field, std::vector<std::string>& out) const {
        out.clear();
        for (const json& e : Array(field)) out.push_back(ToUnit(field, e));
    }

private:
    const json& Get(const char* field) const {
        auto it = _obj.find(field);
        if (it == _obj.end()) Fail(field, "missing");
        return *it;
    }
    const json& Array(const char* field) const {
        const json& j = Get(field);
        if (!j.is_array()) Fail(field, "expected an array");
        return j;
    }
    int ToInt(const char* field, const json& j) const {
        if (j.is_number_unsigned()) {
            if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                Fail(field, "integer out of range");
            return static_cast<int>(j.get<std::uint64_t>());
        }
        if (!j.is_number_integer()) Fail(field, "expected an integer, got " + j.dump());
        std::int64_t v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            Fail(field, "integer out of range");
        return static_cast<int>(v);
    }
    double ToDouble(const char* field, const json& j) const {
        if (!j.is_number()) Fail(field, "expected a number, got " + j.dump());
        double v = j.get<double>();
        if (!std::isfinite(v)) Fail(field, "number is not finite");
        return v;
    }
    std::string ToString(const char* field, const json& j) const {
        if (!j.is_string()) Fail(field, "expected a string, got " + j.dump());
        return j.get<std::string>();
    }
    std::string ToUnit(const char* field, const json& j) const {
        std::string s = ToString(field, j);
        if (!GameUtils::TryUnitToFloat(s)) Fail(field, "not a unit number: \"" + s + "\"");
        return s;
    }

    std::string_view _table;
    size_t _row;
    const json& _obj;
};

void ReadRow(const RowReader& r, LevelStruct& row) {
    r.Int("Type", row.Type);
    r.IntArray("CombineIDs", row.CombineIDs);
    r.DoubleArray("InitPos", row.InitPos);
    r.Int("BgID", row.BgID);
    r.Int("ShowBound", row.ShowBound);
    r.IntArray("ItemsDropChance", row.ItemsDropChance);
    r.IntArray("ItemsDropNum", row.ItemsDropNum);
    r.IntArray("ItemsDropWeight", row.ItemsDropWeight);
}
void ReadRow(const RowReader& r, FireSpeedStruct& row) {
    r.Int("Count", row.Count);
    r.Unit("Cost", row.Cost);
}
void ReadRow(const RowReader& r, FirePowerStruct& row) {
    r.Unit("Power", row.Power);
    r.Unit("Cost", row.Cost);
}
void ReadRow(const RowReader& r, CoinStruct& row) {
    r.Int("ItemType", row.ItemType);
    r.Int("Cost", row.Cost);
    r.Double("RotateSpeed", row.RotateSpeed);
    r.Double("DisappearSpeed", row.DisappearSpeed);
}
void ReadRow(const RowReader& r, BarrierConfigStruct& row) {
    r.Int("Type", row.Type);
    r.Double("MoveSpeed", row.MoveSpeed);
    r.Double("RotateSpeed", row.RotateSpeed);
    r.Int("DivideCount", row.DivideCount);
    r.Int("DivideID", row.DivideID);
    r.Double("Scale", row.Scale);
    r.Int("ShowValue", row.ShowValue);
    r.Double("HitEffect", row.HitEffect);
    r.Double("BombScale", row.BombScale);
    r.Double("Shake", row.Shake);
}
void ReadRow(const RowReader& r, WeaponStruct& row) {
    r.String("ID", row.ID);
    r.StringArray("TitleName", row.TitleName);
    r.String("ImageName", row.ImageName);
    r.Int("UnLockLevel", row.UnLockLevel);
    r.Double("FireDistance", row.FireDistance);
    r.Int("FireDistanceOffset", row.FireDistanceOffset);
    r.Double("BulletSpeed", row.BulletSpeed);
    r.IntArray("LevelMax", row.LevelMax);
}
void ReadRow(const RowReader& r, WeaponLevelStruct& row) {
    r.Double("FireScale_1", row.FireScale_1);
    r.Unit("FireScaleCost_1", row.FireScaleCost_1);
    r.Unit("FirePower_1", row.FirePower_1);
    r.Unit("FirePowerCost_1", row.FirePowerCost_1);
    r.Double("FireDistance_2", row.FireDistance_2);
    r.Unit("FireDistanceCost_2", row.FireDistanceCost_2);
    r.Unit("FirePower_2", row.FirePower_2);
    r.Unit("FirePowerCost_2", row.FirePowerCost_2);
    r.Double("FireWide_3", row.FireWide_3);
    r.Unit("FireWideCost_3", row.FireWideCost_3);
    r.Unit("FirePower_3", row.FirePower_3);
    r.Unit("FirePowerCost_3", row.FirePowerCost_3);
    r.Double("FireScale_4", row.FireScale_4);
    r.Unit("FireScaleCost_4", row.FireScaleCost_4);
    r.Unit("FirePower_4", row.FirePower_4);
    r.Unit("FirePowerCost_4", row.FirePowerCost_4);
    r.Double("FireScale_5", row.FireScale_5);
    r.Double("FireNetScale_5", row.FireNetScale_5);
    r.Unit("FireScaleCost_5", row.FireScaleCost_5);
    r.Unit("FirePower_5", row.FirePower_5);
    r.Unit("FirePowerCost_5", row.FirePowerCost_5);
}
void ReadRow(const RowReader& r, CommonStruct& row) { r.Double("Value", row.Value); }
void ReadRow(const RowReader& r, CoinLevelStruct& row) {
    r.Double("CoinCount", row.CoinCount);
    r.Unit("CoinCountCost", row.CoinCountCost);
    r.Double("OffLine", row.OffLine);
    r.Unit("OffLineCost", row.OffLineCost);
}
void ReadRow(const RowReader& r, BossLevelStruct& row) {
    r.Int("LevelID", row.LevelID);
    r.Int("BossID", row.BossID);
}
void ReadRow(const RowReader& r, BarrierCombineStruct& row) {
    r.IntArray("BallID", row.BallID);
    r.IntArray("Rounds", row.Rounds);
    r.UnitArray("HitCont", row.HitCont);
    r.IntArray("Dir", row.Dir);
    r.IntArray("Coin", row.Coin);
    r.Int("CoinNum", row.CoinNum);
    r.IntArray("VenomIDs", row.VenomIDs);
    r.IntArray("VenomWeights", row.VenomWeights);
    r.Unit("TotalHp", row.TotalHp);
    r.Int("BossID", row.BossID);
    r.Double("BossHPMul", row.BossHPMul);
}
void ReadRow(const RowReader& r, LuckyDrawStruct& row) {
    r.Int("Type", row.Type);
    r.Int("ItemId", row.ItemId);
    r.Double("AddNum", row.AddNum);
    r.Double("Rate", row.Rate);
}
void ReadRow(const RowReader& r, BattleItemStruct& row) {
    r.Int("ID", row.ID);
    r.String("Effect", row.Effect);
    r.Int("Time", row.Time);
    r.Int("Price", row.Price);
    r.String("EnName", row.EnName);
}
void ReadRow(const RowReader& r, LanguageStruct& row) {
    r.Int("ID", row.ID);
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
    r.Double("Count", row.Count);
    r.Double("Power", row.Power);
    r.Double("FireScale_1", row.FireScale_1);
    r.Double("FirePower_1", row.FirePower_1);
    r.Double("FireDistance_2", row.FireDistance_2);
    r.Double("FirePower_2", row.FirePower_2);
    r.Double("FireWide_3", row.FireWide_3);
    r.Double("FirePower_3", row.FirePower_3);
    r.Double("FireScale_4", row.FireScale_4);
    r.Double("FirePower_4", row.FirePower_4);
    r.Double("FireScale_5", row.FireScale_5);
    r.Double("FireNetScale_5", row.FireNetScale_5);
    r.Double("FirePower_5", row.FirePower_5);
}
void ReadRow(const RowReader& r, CoinCostRateStruct& row) {
    r.Double("CostSpeed", row.CostSpeed);
    r.Double("CostFire", row.CostFire);
    r.Double("CoinCountCost", row.CoinCountCost);
    r.Double("OffLineCost", row.OffLineCost);
    r.Double("WeaponCost", row.WeaponCost);
    r.Double("CoinCount", row.CoinCount);
}
void ReadRow(const RowReader& r, NpcLevelStruct& row) {
    r.Int("ID", row.ID);
    r.Int("Level", row.Level);
    r.Int("NpcID", row.NpcID);
    r.Int("LocationType", row.LocationType);
    r.Int("Repeat", row.Repeat);
    r.Int("LanguageID", row.LanguageID);
}
void ReadRow(const RowReader& r, TestWeaponStruct& row) {
    r.Int("Speed", row.Speed);
    r.Int("Power", row.Power);
    r.Int("Coin", row.Coin);
    r.Int("WeaponLevel", row.WeaponLevel);
}

void NeedRows(std::string_view table, size_t have, size_t need) {
    if (have < need)
        FailTable(table, "has " + std::to_string(have) + " rows, needs at least " + std::to_string(need));
}

// A virus id encodes its generations as id mod 5; a boss id (mod 5 == 0) is never drawn by the balancer.
void CheckVenomId(const ConfigManager& c, std::string_view table, size_t row, std::string_view field, int id,
                  bool allowBoss) {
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

void ValidateOrThrow(const ConfigManager& c) {
    // Level
    NeedRows("Level", c.LevelJson.size(), 1);
    for (size_t i = 0; i < c.LevelJson.size(); ++i) {
        const LevelStruct& r = c.LevelJson[i];
        if (r.Type < 0 || r.Type > 2) Fail("Level", i, "Type", "level type " + std::to_string(r.Type) + " is not 0, 1 or 2");
        if (r.CombineIDs.empty()) Fail("Level", i, "CombineIDs", "empty");
        for (int id : r.CombineIDs)
            if (id < 1 || static_cast<size_t>(id) > c.BarrierCombineJson.size())
                Fail("Level", i, "CombineIDs", "combine id " + std::to_string(id) + " is not a row of BarrierCombine");
        if (r.InitPos.empty()) Fail("Level", i, "InitPos", "empty");
        if (r.ItemsDropChance.size() < static_cast<size_t>(ConfigManager::MaxGenerations))
            Fail("Level", i, "ItemsDropChance", "needs one entry per generation (5)");
        for (int v : r.ItemsDropChance)
            if (v < 0 || v > 100) Fail("Level", i, "ItemsDropChance", "percent " + std::to_string(v) + " outside 0..100");
        if (r.ItemsDropNum.empty()) Fail("Level", i, "ItemsDropNum", "empty");
        for (int v : r.ItemsDropNum)
            if (v < 0) Fail("Level", i, "ItemsDropNum", "negative count");
        if (r.ItemsDropWeight.size() != static_cast<size_t>(ConfigManager::ItemKinds))
            Fail("Level", i, "ItemsDropWeight", "needs one weight per item kind (8)");
        for (int v : r.ItemsDropWeight)
            if (v < 0) Fail("Level", i, "ItemsDropWeight", "negative weight");
    }
    // FireSpeed, FirePower
    NeedRows("FireSpeed", c.FireSpeedJson.size(), 1);
    for (size_t i = 0; i < c.FireSpeedJson.size(); ++i)
        if (c.FireSpeedJson[i].Count < 1) Fail("FireSpeed", i, "Count", "must be at least 1");
    NeedRows("FirePower", c.FirePowerJson.size(), ConfigManager::MinFirePowerRows);
    // Coin
    NeedRows("Coin", c.CoinJson.size(), 1);
    for (size_t i = 0; i < c.CoinJson.size(); ++i)
        if (c.CoinJson[i].Cost < 0) Fail("Coin", i, "Cost", "negative");
    // Venom
    NeedRows("Venom", c.VenomJson.size(), 1);
    for (size_t i = 0; i < c.VenomJson.size(); ++i) {
        const BarrierConfigStruct& r = c.VenomJson[i];
        if (r.DivideCount < 1 || r.DivideCount > ConfigManager::MaxGenerations)
            Fail("Venom", i, "DivideCount", std::to_string(r.DivideCount) + " outside 1..5");
        if (r.DivideCount > 1) {
            if (r.DivideID < 1 || static_cast<size_t>(r.DivideID) > c.VenomJson.size())
                Fail("Venom", i, "DivideID", "child id " + std::to_string(r.DivideID) + " is not a row of Venom");
            int childGenerations = c.VenomJson[static_cast<size_t>(r.DivideID - 1)].DivideCount;
            if (childGenerations != r.DivideCount - 1)
                Fail("Venom", i, "DivideID",
                     "child row " + std::to_string(r.DivideID - 1) + " has DivideCount " +
                         std::to_string(childGenerations) + ", expected " + std::to_string(r.DivideCount - 1));
        }
        if (r.ShowValue < 0) Fail("Venom", i, "ShowValue", "negative");
    }
    // Weapon, WeaponLevel
    NeedRows("WeaponLevel", c.WeaponLevelJson.size(), 1);
    NeedRows("Weapon", c.WeaponJson.size(), 1);
    if (c.WeaponJson.size() > static_cast<size_t>(ConfigManager::MaxWeapons))
        FailTable("Weapon", "has " + std::to_string(c.WeaponJson.size()) + " rows, at most 5 side weapons exist");
    for (size_t i = 0; i < c.WeaponJson.size(); ++i) {
        const WeaponStruct& r = c.WeaponJson[i];
        if (r.ID != std::to_string(i)) Fail("Weapon", i, "ID", "\"" + r.ID + "\" is not the row index");
        if (r.LevelMax.size() != 2) Fail("Weapon", i, "LevelMax", "needs two entries");
        for (int m : r.LevelMax)
            if (m < 1 || static_cast<size_t>(m) > c.WeaponLevelJson.size())
                Fail("Weapon", i, "LevelMax", std::to_string(m) + " outside 1..rows of WeaponLevel");
        if (i > 0 && r.UnLockLevel <= c.WeaponJson[i - 1].UnLockLevel)
            Fail("Weapon", i, "UnLockLevel", "unlock levels must rise from row to row");
    }
    // Common
    NeedRows("Common", c.CommonJson.size(), 2);
    // CoinLevel
    NeedRows("CoinLevel", c.CoinLevelJson.size(), 1);
    // BarrierCombine
    NeedRows("BarrierCombine", c.BarrierCombineJson.size(), 1);
    for (size_t i = 0; i < c.BarrierCombineJson.size(); ++i) {
        const BarrierCombineStruct& r = c.BarrierCombineJson[i];
        if (r.VenomIDs.empty()) Fail("BarrierCombine", i, "VenomIDs", "empty");
        for (int id : r.VenomIDs) CheckVenomId(c, "BarrierCombine", i, "VenomIDs", id, false);
        if (r.VenomWeights.size() != r.VenomIDs.size())
            Fail("BarrierCombine", i, "VenomWeights", "needs one weight per entry of VenomIDs");
        long long sum = 0;
        for (int w : r.VenomWeights) {
            if (w < 0) Fail("BarrierCombine", i, "VenomWeights", "negative weight");
            sum += w;
        }
        if (sum <= 0) Fail("BarrierCombine", i, "VenomWeights", "weights sum to 0");
        if (!(GameUtils::UnitToFloat(r.TotalHp) > 0)) Fail("BarrierCombine", i, "TotalHp", "must be above 0");
        if (r.CoinNum < 0) Fail("BarrierCombine", i, "CoinNum", "negative");
        if (r.BossID != 0) CheckVenomId(c, "BarrierCombine", i, "BossID", r.BossID, true);
        if (r.BossID != 0 && !(r.BossHPMul > 0)) Fail("BarrierCombine", i, "BossHPMul", "must be above 0 with a boss");
        // The balancer appends its plan to these arrays; preset entries must stay consistent.
        size_t n = r.BallID.size();
        if (r.HitCont.size() != n) Fail("BarrierCombine", i, "HitCont", "needs one entry per BallID");
        if (r.Dir.size() != n) Fail("BarrierCombine", i, "Dir", "needs one entry per BallID");
        if (r.Coin.size() != n) Fail("BarrierCombine", i, "Coin", "needs one entry per BallID");
        long long roundSum = 0;
        for (int a : r.Rounds) roundSum += a;
        if (roundSum != static_cast<long long>(n)) Fail("BarrierCombine", i, "Rounds", "round sizes do not add up to BallID");
        for (int id : r.BallID) CheckVenomId(c, "BarrierCombine", i, "BallID", id, true);
    }
    // BattleItem
    if (c.BattleItemJson.size() != static_cast<size_t>(ConfigManager::BattleItemRows))
        FailTable("BattleItem", "has " + std::to_string(c.BattleItemJson.size()) + " rows, needs 5");
    for (size_t i = 0; i < c.BattleItemJson.size(); ++i) {
        const BattleItemStruct& r = c.BattleItemJson[i];
        if (r.ID != static_cast<int>(i) + 1) Fail("BattleItem", i, "ID", "ids run 1 to 5 in row order");
        if (r.Time < 0) Fail("BattleItem", i, "Time", "negative");
        if (r.Price < 0) Fail("BattleItem", i, "Price", "negative");
    }
    // LuckyDraw: the box screen labels its cells by row and stops by type, so rows go in type order 1..8.
    if (c.LuckyDrawJson.size() != static_cast<size_t>(ConfigManager::LuckyDrawRows))
        FailTable("LuckyDraw", "has " + std::to_string(c.LuckyDrawJson.size()) + " rows, needs 8");
    double rateSum = 0;
    for (size_t i = 0; i < c.LuckyDrawJson.size(); ++i) {
        const LuckyDrawStruct& r = c.LuckyDrawJson[i];
        if (r.Type != static_cast<int>(i) + 1) Fail("LuckyDraw", i, "Type", "types run 1 to 8 in row order");
        if (r.ItemId >= 1 && r.ItemId > static_cast<int>(c.BattleItemJson.size()))
            Fail("LuckyDraw", i, "ItemId", "item id " + std::to_string(r.ItemId) + " is not a BattleItem id");
        if (r.Rate < 0) Fail("LuckyDraw", i, "Rate", "negative");
        if (r.AddNum < 0) Fail("LuckyDraw", i, "AddNum", "negative");
        rateSum += r.Rate;
    }
    if (!(rateSum > 0)) FailTable("LuckyDraw", "rates sum to 0");
    // Language: row (text id - 1).
    for (size_t i = 0; i < c.LanguageJson.size(); ++i)
        if (c.LanguageJson[i].ID != static_cast<int>(i) + 1) Fail("Language", i, "ID", "text ids run 1, 2, ... in row order");
    // Row 0 only tables.
    NeedRows("WeaponParamRate", c.WeaponParamRateStruct.size(), 1);
    NeedRows("CoinCostRate", c.CoinCostRateStruct.size(), 1);
    // NpcLevel
    std::set<int> npcIds;
    for (size_t i = 0; i < c.NpcLevelStruct.size(); ++i) {
        const ::NpcLevelStruct& r = c.NpcLevelStruct[i];
        if (!npcIds.insert(r.ID).second) Fail("NpcLevel", i, "ID", "id " + std::to_string(r.ID) + " repeats");
        if (r.Level < 1) Fail("NpcLevel", i, "Level", "level numbers start at 1");
        if (r.Repeat != 0 && r.Repeat != 1) Fail("NpcLevel", i, "Repeat", "must be 0 or 1");
        if (r.LanguageID < 1 || static_cast<size_t>(r.LanguageID) > c.LanguageJson.size())
            Fail("NpcLevel", i, "LanguageID", "text id " + std::to_string(r.LanguageID) + " is not a row of Language");
    }
}

template <class T>
bool LoadInto(std::string_view name, std::vector<T>& rows, std::string* error) {
    try {
        std::string err;
        auto doc = engine::Resources::LoadJson("GameJson/" + std::string(name), &err);
        if (!doc) FailTable(name, err);
        if (!doc->is_array()) FailTable(name, "expected a JSON array of rows");
        std::vector<T> out;
        out.reserve(doc->size());
        for (size_t i = 0; i < doc->size(); ++i) {
            const json& obj = (*doc)[i];
            if (!obj.is_object()) Fail(name, i, {}, "expected an object");
            T row;
            ReadRow(RowReader(name, i, obj), row);
            out.push_back(std::move(row));
        }
        rows = std::move(out);
        return true;
    } catch (const TableError& e) {
        if (error) *error = e.what();
        return false;
    }
}

bool Report(const std::string& msg, std::string* error) {
    engine::Log::Error(msg);
    if (error) *error = msg;
    return false;
}
}  // namespace

ConfigManager& ConfigManager::Instance() {
    static ConfigManager instance;
    return instance;
}

template <class T>
bool ConfigManager::GetJson(std::string_view name, std::vector<T>& rows, std::string* error) {
    return LoadInto(name, rows, error);
}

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
    std::string err;
    bool ok = GetJson("Level", LevelJson, &err) && GetJson("FireSpeed", FireSpeedJson, &err) &&
              GetJson("FirePower", FirePowerJson, &err) && GetJson("Coin", CoinJson, &err) &&
              GetJson("Venom", VenomJson, &err) && GetJson("Weapon", WeaponJson, &err) &&
              GetJson("WeaponLevel", WeaponLevelJson, &err) && GetJson("Common", CommonJson, &err) &&
              GetJson("CoinLevel", CoinLevelJson, &err) && GetJson("BossLevel", BossLevelJson, &err) &&
              GetJson("BarrierCombine", BarrierCombineJson, &err) && GetJson("LuckyDraw", LuckyDrawJson, &err) &&
              GetJson("BattleItem", BattleItemJson, &err) && GetJson("Language", LanguageJson, &err) &&
              GetJson("WeaponParamRate", WeaponParamRateStruct, &err) &&
              GetJson("CoinCostRate", CoinCostRateStruct, &err) && GetJson("NpcLevel", NpcLevelStruct, &err);
    if (!ok) return Report(err, error);
    return Validate(error);
}

bool ConfigManager::InitTest(std::string* error) {
    std::string err;
    if (!GetJson("TestWeapon", TestWeaponJson, &err)) return Report(err, error);
    if (TestWeaponJson.empty()) return Report("balance table TestWeapon: has 0 rows, needs at least 1", error);
    return true;
}

bool ConfigManager::Validate(std::string* error) const {
    try {
        ValidateOrThrow(*this);
        return true;
    } catch (const TableError& e) {
        return Report(e.what(), error);
    }
}

void ConfigManager::Clear() { *this = ConfigManager(); }

namespace {
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kTablesAndTexts, "ConfigManager", [] { ConfigManager::Instance().Clear(); });
}  // namespace
