#pragma once
// ConsoleCommandAttribute: the mark that makes an operation a console command. C++ has no
// attributes to scan, so each marked operation is listed once in the command table
// (ConsoleCommandTable.cpp) together with its mark.
#include <string>

class ConsoleCommandAttribute {
public:
    ConsoleCommandAttribute() = default;
    explicit ConsoleCommandAttribute(std::string command, std::string description = "")
        : command(std::move(command)), description(std::move(description)) {}

    std::string command;      // empty: the operation's own name
    std::string description;  // shown when the command is selected and by Help
};
