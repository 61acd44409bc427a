/*
 * Falsifies fields of a generated document so that it no longer agrees with the traveller, the
 * vehicle or itself. MismatchData draws how many fields to spoil and visits them in random order,
 * handing each candidate to Falsify, which edits the value according to the field's type. Names
 * and numbers go through the text helpers at the end, which return a changed copy or the same text
 * when nothing can be changed. A field is flagged only after Falsify reports a change, so flag and
 * value stay in step.
 */
#include "game/NPC/NPCDataGenerator.h"

#include <algorithm>
#include <vector>

#include "game/Documents/DocumentBackgroundPicker.h"
#include "game/Documents/DocumentFieldTypeNames.h"
#include "game/NPC/EntryReasonNames.h"
#include "game/Utility/ListExtensions.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"

using engine::Random;

namespace {

// The upper bound is not drawn itself, so SwapRandomCharacter passes last + 1 to have '9', 'Z' or
// 'z' among the results.
char RandomChar(char first, char lastExclusive) { return static_cast<char>(Random::Range(first, lastExclusive)); }

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
// Bytes outside ASCII match none of the three ranges, so the swap steps over them and does not
// alter part of a multi-byte letter.
bool IsAsciiAlnum(char c) { return IsAsciiDigit(c) || IsAsciiUpper(c) || IsAsciiLower(c); }

}  // namespace

int NPCDataGenerator::MismatchData(DocumentData* doc, const DocumentDefinition* definition,
                                   const CountryData& countryData, const NPCData& npc,
                                   const VehicleTemplateInfo& vehiclePrefab, int maxMismatches) const {
    if (!doc || !definition) return 0;
    // The smaller of the two limits wins. With a definition limit of 2 and maxMismatches of 5 the
    // bounds are 0 and 3, which gives 0, 1 or 2 fields; a draw of 0 leaves the document correct.
    const int wanted = Random::Range(0, std::min(definition->maxMismatch + 1, maxMismatches));
    std::vector<int> order(doc->fields.size());
    Utility::RandomIndices(order);
    int falsified = 0;
    for (int index : order) {
        // Only successful changes count towards the quota. Skipped fields cost nothing, so the
        // result can be lower than wanted when too few fields accept a change.
        if (falsified >= wanted) break;
        DocumentField& field = doc->fields[static_cast<size_t>(index)];
        if (!field.canBeMismatched) continue;
        if (!Falsify(field, *definition, countryData, npc, vehiclePrefab)) continue;
        field.isMismatched = true;
        engine::Log::Info("Mismatching " + DocumentFieldTypeNames::Name(field.type));
        ++falsified;
    }
    return falsified;
}

// Applies the change rule of the field's type; false when the player would see no difference.
bool NPCDataGenerator::Falsify(DocumentField& field, const DocumentDefinition& definition,
                               const CountryData& countryData, const NPCData& npc,
                               const VehicleTemplateInfo& vehiclePrefab) const {
    // Shared ending of the text rules: an empty or identical replacement is refused, which lets
    // the caller move on to another field.
    auto replaceText = [&field](std::string text) {
        if (text.empty() || text == field.stringValue) return false;
        field.stringValue = std::move(text);
        return true;
    };
    switch (field.type) {
        case DocumentFieldType::Name: return replaceText(GetFalseName(field.stringValue));
        case DocumentFieldType::Country: {
            // Without a country list, or without another country to pick, the field stays as it
            // is.
            const auto other = countries ? countries->GetRandom(&countryData) : nullptr;
            return other && replaceText(other->countryName);
        }
        case DocumentFieldType::ExpirationDate: field.dateValue = GetExpirationDate(false); return true;
        case DocumentFieldType::PassportNumber:
        case DocumentFieldType::RegistrationNumber: return replaceText(SwapRandomCharacter(field.stringValue));
        case DocumentFieldType::Stamp: {
            // The current index is passed along to get a different stamp; getting the same one
            // back means there is no alternative.
            const int stamp = ListExtensions::GetRandomIndex(countryData.stamps, field.intValue);
            if (stamp == field.intValue) return false;
            field.intValue = stamp;
            return true;
        }
        case DocumentFieldType::DocumentColor: {
            const int index = ListExtensions::GetRandomIndex(definition.background.fakeBackgrounds);
            const auto& background = definition.background;
            // A fake background can look the same as the one returned for the same index with the
            // flag off. Such an index is rejected, because the player could not spot it.
            if (DocumentBackgroundPicker::GetBackgroundWithIndex(background, &countryData, true, index) ==
                DocumentBackgroundPicker::GetBackgroundWithIndex(background, &countryData, false, index))
                return false;
            field.intValue = index;
            return true;
        }
        case DocumentFieldType::EntryReason: {
            // Any vehicle type other than Car draws from the truck reasons, Both included.
            const EntryReason other = vehiclePrefab.type == VehicleType::Car
                                          ? ListExtensions::GetRandom(entryReasonsCar, npc.entryReason)
                                          : ListExtensions::GetRandom(entryReasonsTruck, npc.entryReason);
            return replaceText(EntryReasonNames::Name(other));
        }
        case DocumentFieldType::CargoList: {
            if (field.cargoQuantities.empty()) return false;
            // Only the first quantity is raised, by 1 to 3. A draw of 0 adds nothing and is
            // reported as no change.
            const int raise = Random::Range(0, 4);
            field.cargoQuantities[0] += raise;
            return raise != 0;
        }
        case DocumentFieldType::VehicleName: {
            std::vector<std::string> names;
            for (const VehicleTemplateInfo& vehicle : vehicles) names.push_back(vehicle.name);
            return replaceText(ListExtensions::GetRandom(names, vehiclePrefab.name));
        }
        case DocumentFieldType::VehicleWeight: {
            const float v = Random::Value();
            // The factor starts at 1, so the weight moves by 100 to 400 either way and cannot stay
            // equal.
            const int g = Random::Range(1, 5);
            field.intValue += v < 0.5f ? 100 * g : -100 * g;
            return true;
        }
        case DocumentFieldType::VaccinationType:
            return replaceText(ListExtensions::GetRandom(vaccinations, field.stringValue));
        case DocumentFieldType::VaccinationDate: field.dateValue = GetDateWithOffset(Random::Range(-13, 0)); return true;
        case DocumentFieldType::Proffesion: return replaceText(ListExtensions::GetRandom(proffesions, field.stringValue));
        default: return false;  // BirthDate, Photo: only a flag, which nobody could see
    }
}

std::string NPCDataGenerator::GetFalseName(const std::string& text) {
    // The second draw splits the remaining fifth, so about 80% of names get a swapped character,
    // 10% an extra letter and 10% a missing one.
    if (Random::Value() < 0.8f) return SwapRandomCharacter(text);
    if (Random::Value() < 0.5f) return InsertRandomLetter(text);
    return RemoveRandomLetter(text);
}

std::string NPCDataGenerator::SwapRandomCharacter(const std::string& str) {
    const int length = static_cast<int>(str.size());
    int position = Random::Range(0, length);
    // Walk on to the next letter or digit; a text without one is left as it is.
    int steps = 0;
    // The search wraps around the end and stops after one full round. In "AB-12" a start at the
    // hyphen moves on to '1'. An empty text skips the loop with steps equal to length and is
    // returned as is.
    while (steps < length && !IsAsciiAlnum(str[static_cast<size_t>(position)])) {
        position = (position + 1) % length;
        ++steps;
    }
    if (steps == length) return str;

    const char old = str[static_cast<size_t>(position)];
    // The replacement comes from the same class as the old character, so digits stay digits and
    // case is kept.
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
    // Drawing the old character again takes its neighbour instead, so the result differs without a
    // second draw: '4' becomes '5', and '9' wraps to '0'.
    if (c == old) c = c == last ? first : static_cast<char>(c + 1);

    std::string result = str;
    result[static_cast<size_t>(position)] = c;
    return result;
}

std::string NPCDataGenerator::InsertRandomLetter(const std::string& name) {
    const char letter = Random::Value() > 0.5f ? RandomChar('A', 'Z') : RandomChar('a', 'z');
    const int position = Random::Range(1, static_cast<int>(name.size()));
    std::string result = name;
    // A one-letter name makes both bounds 1. The clamp holds the position to at most the length,
    // the last place insert accepts.
    result.insert(std::min(static_cast<size_t>(position), result.size()), 1, letter);
    return result;
}

std::string NPCDataGenerator::RemoveRandomLetter(const std::string& name) {
    if (name.size() < 2) return name;  // only the first character, which is never removed
    // Starting at 1 preserves the initial: removing position 2 from "Anna" leaves "Ana".
    const int position = Random::Range(1, static_cast<int>(name.size()));
    std::string result = name;
    result.erase(static_cast<size_t>(position), 1);
    return result;
}
