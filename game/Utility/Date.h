#pragma once
// Date: the game calendar date, the UTC date with the year shifted to the game's own year.
#include <cstdint>
#include <functional>
#include <string>

class Date {
public:
    static constexpr int RealBaseYear = 2024;  // the real year that reads as the game year
    static constexpr int DefaultGameYear = 1981;

    int years = 0;
    int months = 0;  // 1..12
    int days = 0;    // 1..31

    Date() = default;
    Date(int years, int months, int days) : years(years), months(months), days(days) {}

    static Date Now();                                   // today's UTC date, year moved by gameYear - 2024
    static Date FromTicks(int64_t utcTicks, int gameYear);  // the game date of a UTC tick count
    // Where Now() reads the game year (the configuration asset); DefaultGameYear until set.
    // An empty function restores the default.
    static void SetGameYearSource(std::function<int()> source);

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
