#pragma once
// Levels whose start-of-level NPC line was already shown, so a line marked not to repeat shows once.
// Stored under "NpcLevelID" as the JSON text of an array of integers.
#include <vector>

class NpcData {
public:
    std::vector<int> npcLevelIDList;

    /// Reads "NpcLevelID"; empty or unreadable text gives an empty list (unreadable text logs an error).
    void LoadNpcLevelID();
    bool Contains(int level) const;
    /// Appends a level not yet in the list and stores the list at once.
    void SaveNpcLevelID(int level);
};
