/*
 * Finds the NPC line due at a level's start or after a pass and puts it on the dialogue screen.
 * Execute picks the row set and level, OpenDue finds the row, SetDialogue turns it into a
 * DialogueVO, and Present shows the screen before sending it the lines. The level-start action
 * travels along as the line's callback, so whoever closes the line also starts the level. Lines
 * meant to appear once are remembered in the saved NPC record.
 */
#include "game/core/DialogueCheckCommand.h"

#include <string>
#include <vector>

#include "engine/io/Log.h"

#include "game/core/CommandNotifications.h"
#include "game/core/DialogData.h"
#include "game/core/GameFacade.h"
#include "engine/time/Timer.h"
#include "game/data/LanguageManager.h"
#include "game/data/NpcData.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"

namespace {
// Start-of-level lines already shown live in the saved NPC record, which the progress load creates.
bool NpcShown(int id) { return GameData::NpcData && GameData::NpcData->Contains(id); }
// Without a record the line is still shown, but it is not remembered and can open again; the error
// makes that visible.
void SaveNpcShown(int id) {
    if (GameData::NpcData)
        GameData::NpcData->SaveNpcLevelID(id);
    else
        engine::Log::Error("[DialogueCheckCommand] no NPC record to keep line " + std::to_string(id) + " in");
}
}  // namespace

void DialogueCheckCommand::Execute(const engine::Notification& n) {
    if (n.Name() == CommandNotifications::DIALOGUE_CHECK_START) {
        std::function<void()> action = n.BodyOr<std::function<void()>>(nullptr);
        // The action has one of two routes: an opened line carries it as its callback, or it runs
        // here at once. Dropping the second route would leave a level without dialogue waiting
        // forever.
        if (!OpenDue(0, GameData::ActualLevel(), action) && action) action();
    } else if (n.Name() == CommandNotifications::DIALOGUE_CHECK_RESULT) {
        // Looks at the level before the current one: with ActualLevel() at 6, rows of level 5 are
        // searched. No action waits on this line, hence the null callback.
        OpenDue(1, GameData::ActualLevel() - 1, nullptr);
    }
}

bool DialogueCheckCommand::OpenDue(size_t first, int level, const std::function<void()>& callback) {
    const auto& rows = ConfigManager::Instance().NpcLevelStruct;
    // Row position decides the moment: start lines sit at indices 0, 2, 4 and result lines at 1,
    // 3, 5. Inserting a single row in the table would swap the role of every row after it.
    for (size_t i = first; i < rows.size(); i += 2) {
        const NpcLevelStruct& row = rows[i];
        if (row.Level != level) continue;
        // Repeat 1 opens every time and is not saved. Repeat 0 opens only while its ID is unsaved;
        // any other value never matches, and the search goes on to later rows.
        if (row.Repeat == 1) {
            SetDialogue(row, callback);
            return true;
        }
        if (row.Repeat == 0 && !NpcShown(row.ID)) {
            SetDialogue(row, callback);
            SaveNpcShown(row.ID);
            return true;
        }
    }
    return false;
}

void DialogueCheckCommand::SetDialogue(const NpcLevelStruct& row, std::function<void()> callback) {
    DialogueVO vo;
    vo.npcID = row.NpcID;
    vo.content = LanguageManager::Instance().GetLanguage()->GetTxt(row.LanguageID);
    // The cast does not check the range, so the table's LocationType has to be 0, 1 or 2 to name a
    // DialogueType.
    vo.type = static_cast<DialogueType>(row.LocationType);
    vo.callback = std::move(callback);
    Present({vo});
}

namespace {
// The dialogue screen's job while it is interim: every line closes on the next frame, then the screen.
void CloseWithoutScreen(const std::vector<DialogueVO>& lines) {
    if (!GameFacade::Instance().Screens().IsInterim(ViewNames::DIALOGUE_VIEW)) return;
    // The callbacks are copied out because the caller moves the lines away right after this, while
    // the timer runs later.
    std::vector<std::function<void()>> callbacks;
    for (const auto& vo : lines)
        if (vo.callback) callbacks.push_back(vo.callback);
    // The zero delay postpones the closing until after the caller's ShowView and notification;
    // hiding at once would come before the view is shown.
    engine::Timer::Register(0.0f, [callbacks] {
        UIManager::Instance().HideView(ViewNames::DIALOGUE_VIEW);
        for (const auto& cb : callbacks) cb();
    });
}
}  // namespace

void DialogueCheckCommand::Present(std::vector<DialogueVO> lines) {
    // Must come before the std::move below, which empties the vector.
    CloseWithoutScreen(lines);
    UIManager::Instance().ShowView(ViewNames::DIALOGUE_VIEW);
    GameFacade::Instance().SendNotification(UINotifications::SHOW_DIALOGUE, std::move(lines));
}

void DialogueCheckCommand::PresentTip(DialogueVO tip) {
    CloseWithoutScreen({tip});
    UIManager::Instance().ShowView(ViewNames::DIALOGUE_VIEW);
    GameFacade::Instance().SendNotification(UINotifications::SHOW_DIALOGUE_TIP, std::move(tip));
}
