#pragma once
// The daily lucky draw: one prize drawn by weight, granted at the player's confirmation. A drawn prize
// is saved with the draw ("LuckyDrawPrize") until it is granted, and one still pending when the game
// starts is granted then, so ending the game between the draw and the confirmation loses nothing.
#include <optional>
#include <string>
#include <vector>

#include "game/data/LuckyDrawVO.h"

class LuckyDrawManager {
public:
    static constexpr const char* PENDING_KEY = "LuckyDrawPrize";
    static LuckyDrawManager& Instance();

    /// 1 once today's draw is used (key "IsLuckyBox").
    int IsLuckyBox = 0;
    std::vector<LuckyDrawVO> list;

    void InitLuckyBoxTime(int v) { IsLuckyBox = v; }
    void SetLuckyBoxTime(int v);
    bool CanLuckyDraw() const { return IsLuckyBox == 0; }
    /// Appends one entry per LuckyDraw row, in table order.
    void InitList();
    /// Nothing when today's draw is used (or the list is empty, which keeps the draw); otherwise a prize,
    /// saved as pending, and the day marked used.
    std::optional<LuckyDrawVO> LuckyDraw();
    /// A weighted entry; nothing (with an error line) only for an empty list.
    std::optional<LuckyDrawVO> RandomVo() const;
    /// Grants a prize: the credit is saved at once and the pending prize cleared; the flying pieces
    /// that follow only announce it.
    void AddLuckyDraw(const LuckyDrawVO& vo);
    /// Grants a prize left pending by an earlier run (no pieces fly). Called by the saved-progress load.
    void GrantPendingPrize();
    std::optional<LuckyDrawVO> PendingPrize() const;

    void ResetState();

private:
    /// Saves the credit of a prize; true when something was granted.
    static bool Credit(const LuckyDrawVO& vo);
};
