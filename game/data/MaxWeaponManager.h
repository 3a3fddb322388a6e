#pragma once
// The chance with which the upgrade panel offers a maximum-level trial weapon, written into the first
// row of the Common table.
class MaxWeaponManager {
public:
    static MaxWeaponManager& Instance();

    static constexpr int WIN_RATE = 10;
    static constexpr int FAIL_RATE = 30;
    static constexpr int FIRST_LEVEL = 6;
    /// 1 once the offer was shown today (key "MaxOpenToday").
    int MaxOpenToday = 0;

    void InitMaxOpenToday();
    void SetMaxOpenToday(int v);
    /// From level 6 on: the chance after a passed (won) or failed level.
    void ShowMaxWeapon(bool won);

    void ResetState() { MaxOpenToday = 0; }
};
