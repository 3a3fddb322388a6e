#pragma once
// The diamond shop's three video rows: a row pays its diamonds after its number of rewarded videos.
#include <array>

class ShopAdsManager {
public:
    static constexpr int ROW_COUNT = 3;
    static ShopAdsManager& Instance();

    std::array<int, ROW_COUNT> adsToBuyTimes = {4, 8, 24};
    std::array<int, ROW_COUNT> adsToDiamonds = {25, 50, 150};
    /// Videos counted per row (keys "Shop_ShowAdsTimes_" + row).
    std::array<int, ROW_COUNT> showAdsTimes = {0, 0, 0};
    int tempIndex = -1;

    void InitShowAdsTimes();
    /// Row values; 0 with an error line for a row that does not exist.
    int GetShowAdsTimes(int row) const;
    int GetAdsToBuyTimes(int row) const;
    int GetAdsDiamondNum(int row) const;
    /// Remembers the row before its video plays; an unknown row logs an error and is not remembered.
    void SetTempIndex(int row);
    int GetTempIndex() const { return tempIndex < 0 ? 0 : tempIndex; }
    void SetRemainAdsTimes(int row, int delta);
    /// Counts a watched video for the remembered row: -1 when no row is remembered or its count already
    /// reached its need, 0 while the count is below the need, else the row's diamonds. The diamonds are
    /// credited here (saved at once, announced by the burst with WalletCredit::AnnounceDiamonds); the
    /// shop must not add them again.
    int ShowVedioAndGetReward();

    void ResetState() { *this = ShopAdsManager(); }

private:
    static bool IsRow(int row) { return row >= 0 && row < ROW_COUNT; }
    void Store(int row) const;
};
