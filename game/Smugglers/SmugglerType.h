#pragma once
// The kinds of clue on a wanted poster; Count is the number of kinds.

enum class SmugglerType : int {
    None = 0,
    Age = 1,
    Name = 2,
    Surname = 3,
    PartialRegistrationNumber = 4,
    PartialPassportNumber = 5,
    Count = 6,
};
