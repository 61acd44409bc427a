#pragma once
// The game's data-asset types and where their content files live.
#include <string>

void RegisterGameAssetTypes();  // every asset type under the name its files give in "type"
// Registers the types and loads every asset folder of contentDir; the number of assets loaded.
int LoadGameContent(const std::string& contentDir);
