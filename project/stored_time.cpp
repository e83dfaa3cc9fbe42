#include "project/stored_time.hpp"

#include <array>

namespace sorvelt::project {
namespace {

// The decimal value of text[at, at + digits), or -1 when one is no digit.
int number_at(std::string_view text, std::size_t at, std::size_t digits) {
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in(int year, int month) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

}  // namespace

bool is_stored_time(std::string_view text) {
    constexpr std::string_view form = "YYYY-MM-DDTHH:MM:SSZ";
    if (text.size() != form.size()) return false;
    for (const std::size_t at : {4u, 7u, 10u, 13u, 16u, 19u}) {
        if (text[at] != form[at]) return false;
    }
    const int year = number_at(text, 0, 4);
    const int month = number_at(text, 5, 2);
    const int day = number_at(text, 8, 2);
    const int hour = number_at(text, 11, 2);
    const int minute = number_at(text, 14, 2);
    const int second = number_at(text, 17, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || minute < 0 || second < 0) return false;
    return day <= days_in(year, month) && hour <= 23 && minute <= 59 && second <= 59;
}

}  // namespace sorvelt::project
