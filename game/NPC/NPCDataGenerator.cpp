#include "NPC/NPCDataGenerator.h"

#include <algorithm>

#include "engine/Core/Random.h"

using engine::Random;

namespace {

char RandomChar(char first, char lastExclusive) { return static_cast<char>(Random::Range(first, lastExclusive)); }

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsAsciiAlnum(char c) { return IsAsciiDigit(c) || IsAsciiUpper(c) || IsAsciiLower(c); }

}  // namespace

std::string NPCDataGenerator::GetRandomPassportNumber() {
    std::string number;
    number.reserve(9);
    for (int i = 0; i < 4; ++i) number += RandomChar('A', 'Z' + 1);
    number += '-';
    for (int i = 0; i < 4; ++i) number += RandomChar('A', 'Z' + 1);
    return number;
}

std::string NPCDataGenerator::GetRegistrationNumber() {
    // The ranges stop before 'Z' and '9' on purpose: a swapped character may bring them in.
    std::string number;
    number.reserve(11);
    for (int i = 0; i < 3; ++i) number += RandomChar('A', 'Z');
    number += "  ";
    for (int i = 0; i < 4; ++i) number += RandomChar('0', '9');
    for (int i = 0; i < 2; ++i) number += RandomChar('A', 'Z');
    return number;
}

std::string NPCDataGenerator::GetFalseName(const std::string& text) {
    if (Random::Value() < 0.8f) return SwapRandomCharacter(text);
    if (Random::Value() < 0.5f) return InsertRandomLetter(text);
    return RemoveRandomLetter(text);
}

std::string NPCDataGenerator::SwapRandomCharacter(const std::string& str) {
    const int length = static_cast<int>(str.size());
    int position = Random::Range(0, length);
    // Walk on to the next letter or digit; a text without one is left as it is.
    int steps = 0;
    while (steps < length && !IsAsciiAlnum(str[static_cast<size_t>(position)])) {
        position = (position + 1) % length;
        ++steps;
    }
    if (steps == length) return str;

    const char old = str[static_cast<size_t>(position)];
    char first = 'a';
    char last = 'z';
    if (IsAsciiDigit(old)) {
        first = '0';
        last = '9';
    } else if (IsAsciiUpper(old)) {
        first = 'A';
        last = 'Z';
    }
    char c = RandomChar(first, static_cast<char>(last + 1));
    if (c == old) c = c == last ? first : static_cast<char>(c + 1);

    std::string result = str;
    result[static_cast<size_t>(position)] = c;
    return result;
}

std::string NPCDataGenerator::InsertRandomLetter(const std::string& name) {
    const char letter = Random::Value() > 0.5f ? RandomChar('A', 'Z') : RandomChar('a', 'z');
    const int position = Random::Range(1, static_cast<int>(name.size()));
    std::string result = name;
    result.insert(std::min(static_cast<size_t>(position), result.size()), 1, letter);
    return result;
}

std::string NPCDataGenerator::RemoveRandomLetter(const std::string& name) {
    if (name.size() < 2) return name;  // only the first character, which is never removed
    const int position = Random::Range(1, static_cast<int>(name.size()));
    std::string result = name;
    result.erase(static_cast<size_t>(position), 1);
    return result;
}
