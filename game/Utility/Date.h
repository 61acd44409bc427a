#pragma once
// Date: the game calendar date, the UTC date with the year shifted to the game's own year.
#include <string>

class Date {
public:
    int years = 0;
    int months = 0;  // 1..12
    int days = 0;    // 1..31

    Date() = default;
    Date(int years, int months, int days) : years(years), months(months), days(days) {}

    static Date Now();                 // today's UTC date, year moved by gameYear - 2024
    bool Equals(const Date& other) const;
    bool operator==(const Date& other) const { return Equals(other); }
    int GetHashCode() const;
    std::string ToString() const;      // "d-m-yyyy" without leading zeros

    template <class V>
    void Visit(V& v) {
        v("years", years);
        v("months", months);
        v("days", days);
    }
};
