// Numbers and falsified texts of the traveller generator.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "game/NPC/NPCDataGenerator.h"
#include "engine/Core/Random.h"

using engine::Random;

namespace {

// Compares position by position over the length of a, so b must be at least as long. The caller
// checks that the sizes are equal first.
int DifferingCharacters(const std::string& a, const std::string& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

}  // namespace

// Checks the format over many seeded draws: a passport is letters around a hyphen at index 4, a
// registration is letters up to index 2, spaces at 3 and 4, digits from 5 to 8 and letters again.
TEST(NPCDataGeneratorText, NumbersKeepTheirFormatAndRanges) {
    Random::InitState(7);
    for (int i = 0; i < 2000; ++i) {
        const std::string passport = NPCDataGenerator::GetRandomPassportNumber();
        ASSERT_EQ(passport.size(), 9u);
        for (size_t c = 0; c < 9; ++c) {
            if (c == 4) ASSERT_EQ(passport[c], '-');
            else ASSERT_TRUE(passport[c] >= 'A' && passport[c] <= 'Z') << passport;
        }
        const std::string reg = NPCDataGenerator::GetRegistrationNumber();
        ASSERT_EQ(reg.size(), 11u);
        for (size_t c = 0; c < 11; ++c) {
            const char ch = reg[c];
            if (c < 3 || c >= 9) ASSERT_TRUE(ch >= 'A' && ch <= 'Y') << reg;
            else if (c < 5) ASSERT_EQ(ch, ' ');
            else ASSERT_TRUE(ch >= '0' && ch <= '8') << reg;
        }
    }
}

TEST(NPCDataGeneratorText, PassportLettersReachZ) {
    // A..Z is inclusive for passports, unlike registrations.
    Random::UseScripted().Ints({'Z', 'A', 'A', 'A', 'A', 'A', 'A', 'A'});
    EXPECT_EQ(NPCDataGenerator::GetRandomPassportNumber(), "ZAAA-AAAA");
}

// The first draw is the starting position, the second the new character from the range of the
// character found there. If both are the same the next one in the range is used, so the text does
// change.
TEST(NPCDataGeneratorText, SwapRandomCharacterTable) {
    struct Case {
        std::string input;
        int position;   // first int draw
        int character;  // second int draw (the code drawn in the class's range)
        std::string expected;
    };
    // In "ABCD-EFGH" position 4 is the hyphen, so the search moves on to 'E' at index 5 and puts
    // 'Q' there.
    const Case cases[] = {
        {"AB7", 2, '3', "AB3"},            // digit stays a digit
        {"AB7", 2, '7', "AB8"},            // same character drawn: the next one
        {"AB9", 2, '9', "AB0"},            // the last one wraps to the range's first
        {"AB7", 0, 'Z', "ZB7"},            // capital stays a capital
        {"AZ7", 1, 'Z', "AA7"},            // Z drawn over Z wraps to A
        {"Ivo Kral", 3, 'X', "Ivo Xral"},  // the space is passed over to the next letter
        {"Ivo Kral", 1, 'v', "Iwo Kral"},  // small letter stays small
        {"ABCD-EFGH", 4, 'Q', "ABCD-QFGH"},
        {"AB  1234CD", 3, '9', "AB  9234CD"},
    };
    for (const Case& c : cases) {
        Random::UseScripted().Ints({c.position, c.character});
        EXPECT_EQ(NPCDataGenerator::SwapRandomCharacter(c.input), c.expected) << c.input;
    }
}

// Position 4 is the last space. Nothing follows it, so the search starts again at index 0 and
// changes the 'a'.
TEST(NPCDataGeneratorText, SwapRandomCharacterWrapsFromTheEnd) {
    Random::UseScripted().Ints({4, 'b'});
    EXPECT_EQ(NPCDataGenerator::SwapRandomCharacter("abc- "), "bbc- ");
}

// The search has to end when there is no letter or digit to find, and an empty text must come back
// empty.
TEST(NPCDataGeneratorText, SwapRandomCharacterLeavesTextsWithoutLettersAlone) {
    Random::UseScripted();
    EXPECT_EQ(NPCDataGenerator::SwapRandomCharacter(" - "), " - ");
    EXPECT_EQ(NPCDataGenerator::SwapRandomCharacter(""), "");
}

TEST(NPCDataGeneratorText, SwapRandomCharacterAlwaysChangesOneCharacterOfTheSameClass) {
    Random::InitState(11);
    for (int i = 0; i < 2000; ++i) {
        const std::string input = i % 2 ? "Dana Novak" : "XY  1234QR";
        const std::string output = NPCDataGenerator::SwapRandomCharacter(input);
        ASSERT_EQ(output.size(), input.size());
        ASSERT_EQ(DifferingCharacters(input, output), 1);
        for (size_t c = 0; c < input.size(); ++c) {
            if (input[c] == output[c]) continue;
            ASSERT_NE(input[c], ' ');
            // The casts matter because isdigit and isupper are undefined for negative char values.
            ASSERT_EQ(std::isdigit(static_cast<unsigned char>(input[c])) != 0,
                      std::isdigit(static_cast<unsigned char>(output[c])) != 0);
            ASSERT_EQ(std::isupper(static_cast<unsigned char>(input[c])) != 0,
                      std::isupper(static_cast<unsigned char>(output[c])) != 0);
        }
    }
}

// The float decides the case, 0.6 a capital and 0.5 a small letter. The ints are the letter and
// then the index it gets: 1 gives "IQvo", 2 gives "Ivqo".
TEST(NPCDataGeneratorText, InsertRandomLetterPlacesAndCases) {
    Random::UseScripted().Floats({0.6f}).Ints({'Q', 1});
    EXPECT_EQ(NPCDataGenerator::InsertRandomLetter("Ivo"), "IQvo");
    Random::UseScripted().Floats({0.5f}).Ints({'q', 2});
    EXPECT_EQ(NPCDataGenerator::InsertRandomLetter("Ivo"), "Ivqo");
}

// An inserted letter lands between the first and the last one. After a removal only the first
// letter is checked, since the last one can go, as "Ivo" becoming "Iv" shows below.
TEST(NPCDataGeneratorText, InsertAndRemoveNeverTouchTheFirstOrLastPlace) {
    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        const std::string inserted = NPCDataGenerator::InsertRandomLetter("Ab Cd");
        ASSERT_EQ(inserted.size(), 6u);
        ASSERT_EQ(inserted.front(), 'A');
        ASSERT_EQ(inserted.back(), 'd');
        const std::string removed = NPCDataGenerator::RemoveRandomLetter("Ab Cd");
        ASSERT_EQ(removed.size(), 4u);
        ASSERT_EQ(removed.front(), 'A');
    }
}

// Index 3 is the space, which is removed like a letter. A text of one character is returned as it
// is, so a name never becomes empty.
TEST(NPCDataGeneratorText, RemoveRandomLetterMayRemoveTheSpace) {
    Random::UseScripted().Ints({3});
    EXPECT_EQ(NPCDataGenerator::RemoveRandomLetter("Ivo Kral"), "IvoKral");
    Random::UseScripted();
    EXPECT_EQ(NPCDataGenerator::RemoveRandomLetter("I"), "I");
}

// A first float below 0.8 swaps a character. Otherwise the second one decides: below 0.5 inserts a
// letter, 0.5 and above removes one. The ints that follow belong to the chosen method.
TEST(NPCDataGeneratorText, GetFalseNameChoosesByTwoFloats) {
    Random::UseScripted().Floats({0.79f}).Ints({0, 'B'});
    EXPECT_EQ(NPCDataGenerator::GetFalseName("Ivo"), "Bvo");  // swap
    Random::UseScripted().Floats({0.8f, 0.4f, 0.0f}).Ints({'k', 1});
    EXPECT_EQ(NPCDataGenerator::GetFalseName("Ivo"), "Ikvo");  // insert (third float: small letter)
    Random::UseScripted().Floats({0.8f, 0.5f}).Ints({2});
    EXPECT_EQ(NPCDataGenerator::GetFalseName("Ivo"), "Iv");  // remove
}
