#pragma once
// NPCDataGenerator: invents travellers, their documents and the errors in those documents.
#include <string>

class NPCDataGenerator {
public:
    // Numbers and texts. Every draw comes from the engine's global generator.
    static std::string GetRandomPassportNumber();  // "ABCD-EFGH", letters A..Z
    static std::string GetRegistrationNumber();    // "ABC  1234AB", letters A..Y, digits 0..8

    // Falsifying texts; each result differs from its input when the input can be changed.
    static std::string GetFalseName(const std::string& text);
    static std::string SwapRandomCharacter(const std::string& str);  // one letter or digit, same class
    static std::string InsertRandomLetter(const std::string& name);  // never in front, never at the end
    static std::string RemoveRandomLetter(const std::string& name);  // never the first character
};
