#pragma once
// Whether an NPC line belongs to the current moment: at level start ("DIALOGUE_CHECK_START", body: the
// level-start action) and after a pass ("DIALOGUE_CHECK").
#include <functional>

#include "engine/mvc/Command.h"
#include "game/data/ConfigStructs.h"

class DialogueCheckCommand : public engine::SimpleCommand {
public:
    void Execute(const engine::Notification& n) override;

    static void SetDialogue(const NpcLevelStruct& row) { SetDialogue(row, nullptr); }
    static void SetDialogue(const NpcLevelStruct& row, std::function<void()> callback);

private:
    /// Opens the first due line among rows first, first + 2, ... of `level`; false when none is due.
    static bool OpenDue(size_t first, int level, const std::function<void()>& callback);
};
