#pragma once
// SmugglerRoster: draws the day's wanted smugglers into the save record.
class NPCDataGenerator;
class SmugglersList;

class SmugglerRoster {
public:
    // Replaces saveData.smugglers with 0 .. n entries of distinct definitions and distinct spawn
    // indices below the daily limit; n is capped by maxSmugglers, the daily limit and the list.
    static void CreateNewSmugglers(const SmugglersList& smugglers, NPCDataGenerator& npcGenerator);
};
