#pragma once
// Records that travel as notification bodies of the dialog and dialogue screens.
#include <any>
#include <functional>
#include <string>

/// Body of "DIALOG_COMMON".
struct DialogData {
    std::function<void()> callback;  // run when the player confirms
    std::string content;
};

enum class DialogueType : int { GameBegin = 0, GameResult = 1, GameTip = 2 };

/// One NPC dialogue line; bodies of "SHOW_DIALOGUE" (as a vector) and "SHOW_DIALOGUE_TIP".
struct DialogueVO {
    std::string content;
    int npcID = 0;
    DialogueType type = DialogueType::GameBegin;
    std::function<void()> callback;  // may be empty
    bool firstClickStart = false;
    float moveSpeed = 0.5f;
};

struct NotifyParam {
    std::any param;
};
