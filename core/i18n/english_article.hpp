#pragma once
// "a" or "an" before a number in an English sentence. The article follows
// the sound of the number as it is read: "an 8-item scale", "an 11% chance",
// "an 81.2% probability", "an 18,000-patient registry", but "a 1.5-fold
// increase", "a 110-day follow-up", "a 0.8 power".

#include <string>
#include <string_view>

namespace sorvelt::i18n {

// Whether a text that starts with a number in the program's English forms
// (digits, "," grouping, a decimal point) is read from a vowel sound: its
// whole part read aloud starts with "eight", "eleven" or "eighteen".
bool reads_with_vowel_sound(std::string_view number);

// When out ends, from position `at`, with a number read from a vowel sound
// and the word just before `at` is the article "a" or "A" followed by one
// space, the article becomes "an" or "An".
void agree_article(std::string& out, std::size_t at);

}  // namespace sorvelt::i18n
