#include "Automation/GameDump.h"

engine::Json GameDump() {
    engine::Json dump = engine::Json::object();
    dump["views"] = engine::Json::array();
    dump["top"] = nullptr;
    dump["save"] = engine::Json::object();
    return dump;
}
