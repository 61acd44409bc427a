#pragma once
// DocumentFieldTypeNames: the enum names of document field types, for log lines.
#include <string>

#include "game/Documents/DocumentFieldType.h"

class DocumentFieldTypeNames {
public:
    static std::string Name(DocumentFieldType type);  // "PassportNumber", "Proffesion", ...
};
