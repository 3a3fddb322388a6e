#include "game/core/DialogueCheckCommand.h"

#include <vector>

#include "game/core/CommandNotifications.h"
#include "game/core/DialogData.h"
#include "game/core/GameFacade.h"
#include "game/core/ManagerHooks.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"

void DialogueCheckCommand::Execute(const engine::Notification& n) {
    if (n.Name() == CommandNotifications::DIALOGUE_CHECK_START) {
        std::function<void()> action = n.BodyOr<std::function<void()>>(nullptr);
        if (!OpenDue(0, GameData::ActualLevel(), action) && action) action();
    } else if (n.Name() == CommandNotifications::DIALOGUE_CHECK_RESULT) {
        OpenDue(1, GameData::ActualLevel() - 1, nullptr);
    }
}

bool DialogueCheckCommand::OpenDue(size_t first, int level, const std::function<void()>& callback) {
    const auto& rows = ConfigManager::Instance().NpcLevelStruct;
    for (size_t i = first; i < rows.size(); i += 2) {
        const NpcLevelStruct& row = rows[i];
        if (row.Level != level) continue;
        if (row.Repeat == 1) {
            SetDialogue(row, callback);
            return true;
        }
        if (row.Repeat == 0 && !IManagerHooks::Get().NpcContains(row.ID)) {
            SetDialogue(row, callback);
            IManagerHooks::Get().NpcSave(row.ID);
            return true;
        }
    }
    return false;
}

void DialogueCheckCommand::SetDialogue(const NpcLevelStruct& row, std::function<void()> callback) {
    UIManager::Instance().ShowView(ViewNames::DIALOGUE_VIEW);
    DialogueVO vo;
    vo.npcID = row.NpcID;
    vo.content = IManagerHooks::Get().GetText(row.LanguageID);
    vo.type = static_cast<DialogueType>(row.LocationType);
    vo.callback = std::move(callback);
    GameFacade::Instance().SendNotification(UINotifications::SHOW_DIALOGUE, std::vector<DialogueVO>{vo});
}
