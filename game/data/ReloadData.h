#pragma once
// The progress snapshot: the player's main progress as one JSON object.
#include <string>

class ReloadData {
public:
    int lv = 0;
    std::string coin = "0";
    std::string diamond = "0";
    int mainSpeedLv = 0;
    int mainFireLv = 0;
    int weapon1_1 = 0, weapon1_2 = 0, weapon2_1 = 0, weapon2_2 = 0, weapon3_1 = 0;
    int weapon3_2 = 0, weapon4_1 = 0, weapon4_2 = 0, weapon5_1 = 0, weapon5_2 = 0;
    int coinLv = 0;
    int offlinecoinlv = 0;
    int weaponID = 0;
    int openWeaponCount = 0;

    std::string ToJson() const;
    /// False for text that is not a JSON object; missing keys keep their start values.
    static bool FromJson(const std::string& text, ReloadData& out);
};
