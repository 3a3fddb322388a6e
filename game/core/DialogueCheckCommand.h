#pragma once
// Whether an NPC line belongs to the current moment: at level start ("DIALOGUE_CHECK_START", body: the
// level-start action) and after a pass ("DIALOGUE_CHECK").
#include <functional>
#include <vector>

#include "engine/mvc/Command.h"
#include "game/core/DialogData.h"
#include "game/data/ConfigStructs.h"

class DialogueCheckCommand : public engine::SimpleCommand {
public:
    void Execute(const engine::Notification& n) override;

    static void SetDialogue(const NpcLevelStruct& row) { SetDialogue(row, nullptr); }
    static void SetDialogue(const NpcLevelStruct& row, std::function<void()> callback);

    /// Shows dialogue lines (SHOW_DIALOGUE) or one tip (SHOW_DIALOGUE_TIP) on the dialogue screen. While
    /// that screen is interim, this flow runs each line's callback on the next frame, so the level still
    /// starts and the story screen still closes.
    static void Present(std::vector<DialogueVO> lines);
    static void PresentTip(DialogueVO tip);

private:
    /// Opens the first due line among rows first, first + 2, ... of `level`; false when none is due.
    static bool OpenDue(size_t first, int level, const std::function<void()>& callback);
};
