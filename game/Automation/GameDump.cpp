#include "Automation/GameDump.h"

#include "GameState/GameState.h"

engine::Json GameDump() {
    engine::Json dump = engine::Json::object();
    dump["views"] = engine::Json::array();
    dump["top"] = nullptr;
    dump["save"] = engine::ToJson(GameState::saveData);
    return dump;
}
