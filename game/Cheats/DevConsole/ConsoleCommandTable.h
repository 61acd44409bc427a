#pragma once
// The console's command table: every marked operation of the game, in declaration order (type
// by type, and within a type in the order it declares them). Each entry knows whether it runs
// once (static) or on every live component of its type.
#include <functional>
#include <string>
#include <vector>

#include "game/Cheats/DevConsole/ConsoleCommandAttribute.h"
#include "game/Cheats/DevConsole/ConsoleValue.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/World.h"

class ConsoleMethod {
public:
    std::string typeName;    // the declaring type, without namespace
    std::string methodName;  // the operation's own name
    bool isStatic = false;
    std::vector<ConsoleParameterDecl> parameters;
    std::function<void(const ConsoleArgs&)> runStatic;
    std::function<std::vector<engine::Component*>()> findTargets;  // live objects of the type, in order found
    std::function<void(engine::Component&, const ConsoleArgs&)> runOn;
};

class ConsoleCommandEntry {
public:
    ConsoleCommandAttribute mark;
    ConsoleMethod method;
};

class ConsoleCommandRegistry {
public:
    // A static operation: runs once per execution.
    void Static(std::string typeName, std::string methodName, ConsoleCommandAttribute mark,
                std::vector<ConsoleParameterDecl> parameters, std::function<void(const ConsoleArgs&)> run);

    // An operation of component type T: runs on every live T in the loaded scenes.
    template <class T>
    void OnEach(std::string typeName, std::string methodName, ConsoleCommandAttribute mark,
                std::vector<ConsoleParameterDecl> parameters, std::function<void(T&, const ConsoleArgs&)> run) {
        ConsoleCommandEntry entry;
        entry.mark = std::move(mark);
        entry.method.typeName = std::move(typeName);
        entry.method.methodName = std::move(methodName);
        entry.method.parameters = std::move(parameters);
        entry.method.findTargets = [] {
            std::vector<engine::Component*> out;
            for (T* t : engine::World::FindObjectsOfType<T>()) out.push_back(t);
            return out;
        };
        entry.method.runOn = [run = std::move(run)](engine::Component& target, const ConsoleArgs& args) {
            run(static_cast<T&>(target), args);
        };
        entries.push_back(std::move(entry));
    }

    const std::vector<ConsoleCommandEntry>& Entries() const { return entries; }

private:
    std::vector<ConsoleCommandEntry> entries;
};

// Every console command of the game, in declaration order.
std::vector<ConsoleCommandEntry> ConsoleCommandTable();
