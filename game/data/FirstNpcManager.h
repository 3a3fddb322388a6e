#pragma once
// The opening story's NPC line, shown once per installation.
class FirstNpcManager {
public:
    static FirstNpcManager& Instance();

    /// 1 once the opening story was finished (key "ShowFirstNpc").
    int ShowFirstNpc = 0;

    void InitShowFirshNpc();
    bool CanShowFirstNpc() const { return ShowFirstNpc == 0; }
    void SetShowFirstNpc();
    /// Shows the dialogue screen with the opening line (through the connection DataToScreens).
    void ShowFirstNpcTip();

    void ResetState() { ShowFirstNpc = 0; }
};
