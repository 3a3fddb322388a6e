#pragma once
// The daily share reward: 10 diamonds for the first successful share of the day.
class ShareManager {
public:
    ShareManager() = delete;

    /// 1 once today's share reward was paid (key "IsShareToday").
    static inline int IsShareToday = 0;
    /// 1 once the share hint was tapped today (key "ClickShareTips").
    static inline int ClickShareTips = 0;

    static void InitIsShareToday(int v) { IsShareToday = v; }
    static void InitClickShareTips(int v) { ClickShareTips = v; }
    static void SetIsShareToday(int v);
    static void SetClickShareTips(int v);
    static bool HasShareToday() { return IsShareToday == 1; }
    static bool HasClickShareTips() { return ClickShareTips == 1; }
    /// Pays the day's share reward once; later shares that day pay nothing.
    static void GotShareReward();

    static void ResetState() { IsShareToday = ClickShareTips = 0; }
};
