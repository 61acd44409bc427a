#pragma once
// GameContentCheck: what the game needs of its loaded content before a scene may start. Every
// asset the scenes look up must be there, every list the rules draw from must hold something,
// ids that saves refer to must be unique, and amounts (money, experience, energy, durability) lie
// in their sane range. Each problem reads "<file>: <field>: <what>".
#include <string>
#include <vector>

class GameContentCheck {
public:
    static std::vector<std::string> Run();  // empty when the content is fit to play
};
