#pragma once
// The saving box: a few diamonds after each result, up to 600, paid out whole from 450 on.
class DiamondStorageManager {
public:
    static DiamondStorageManager& Instance();

    /// Diamonds in the box (key "TotalStorageDiamond").
    int TotalDiamond = 0;
    int LimitPayOut = 450;
    int MaxStorage = 600;

    void InitToTalDiamond(int n) { TotalDiamond = n; }
    void SetTotalDiamond(int n);
    /// The box share of one result screen: 5 to 8.
    int RandomDiamond() const;
    /// Adds up to the capacity (a negative share adds nothing); true when the box can be paid out.
    bool AddStorageDiamond(int n);
    float GetProcess() const;
    int GetTotalDiamond() const { return TotalDiamond; }
    bool IsCanPayOut() const { return TotalDiamond >= LimitPayOut; }
    void PayOutAndClean() { PayOutAndClean(true); }
    /// The pay-out, saved at once; with `announce` false the "SET_DIAMOND" is left to the burst showing it.
    void PayOutAndClean(bool announce);
    void ShowVideoAndClean(int n);

    void ResetState() { *this = DiamondStorageManager(); }
};
