/*
 * Converts the snapshot to JSON text and back through one shared field table, so both directions
 * use the same keys and a new member needs one added line here.
 */
#include "game/data/ReloadData.h"

#include <type_traits>

#include <nlohmann/json.hpp>

namespace {
// The callback gets each key with a reference to its member and so decides the direction; d is
// const when writing and mutable when reading.
template <class F>
void Fields(F&& f, auto& d) {
    f("lv", d.lv);
    f("coin", d.coin);
    f("diamond", d.diamond);
    f("mainSpeedLv", d.mainSpeedLv);
    f("mainFireLv", d.mainFireLv);
    f("weapon1_1", d.weapon1_1);
    f("weapon1_2", d.weapon1_2);
    f("weapon2_1", d.weapon2_1);
    f("weapon2_2", d.weapon2_2);
    f("weapon3_1", d.weapon3_1);
    f("weapon3_2", d.weapon3_2);
    f("weapon4_1", d.weapon4_1);
    f("weapon4_2", d.weapon4_2);
    f("weapon5_1", d.weapon5_1);
    f("weapon5_2", d.weapon5_2);
    f("coinLv", d.coinLv);
    f("offlinecoinlv", d.offlinecoinlv);
    f("weaponID", d.weaponID);
    f("openWeaponCount", d.openWeaponCount);
}
}  // namespace

std::string ReloadData::ToJson() const {
    // ordered_json keeps the keys in the order of Fields; the plain json type would sort them.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    Fields([&j](const char* key, const auto& v) { j[key] = v; }, *this);
    return j.dump();
}

bool ReloadData::FromJson(const std::string& text, ReloadData& out) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    // Reading goes into a fresh object, so out stays untouched when a present key has the wrong
    // type. {"lv": 5} gives level 5 and start values elsewhere; {"lv": "5"} fails.
    ReloadData d;
    bool ok = true;
    Fields(
        [&](const char* key, auto& v) {
            auto it = j.find(key);
            if (it == j.end()) return;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                if (it->is_number_integer())
                    v = it->template get<int>();
                else
                    ok = false;
            } else {
                if (it->is_string())
                    v = it->template get<std::string>();
                else
                    ok = false;
            }
        },
        d);
    if (!ok) return false;
    out = d;
    return true;
}
