#pragma once
// UnknownFields: the first field of a file that its record does not know. The tool rewrites the
// files it reads from their records, so a field it does not know (a misspelt "heightz") would
// vanish; it refuses such a file instead.
#include <string>

#include "engine/Json/Json.h"

class UnknownFields {
public:
    // The path of the first key of read ("trees[2].heightz") that known, the record written back,
    // lacks; empty when every key is known.
    static std::string First(const engine::Json& read, const engine::Json& known, const std::string& path = "");
};
