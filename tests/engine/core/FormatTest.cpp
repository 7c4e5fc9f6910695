/*
 * Pins the exact text that Format yields for American forms of numbers and dates, the patterns it
 * refuses, and time differences across zones.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Format, FillsPlaceholdersInAmericanForms) {
  // Padding counts characters, not bytes: ü takes two bytes in UTF-8, yet gets two spaces to fill
  // a width of three.
  EXPECT_EQ(Format("{1} {{{0}}} {1,3}|{1,-3}|", 12, "ü"), "ü {12}   ü|ü  |");
  EXPECT_EQ(Format("{0:P0} {1:P0}", 0.5f, 0.125), "50% 13%");
  EXPECT_EQ(Format("{0:0}:{1:00}", 2, 5.4f), "2:05");
  EXPECT_EQ(Format("{0:N2} {1:0.0#} {2:F1} {3}", -1234567.891, 2.5, -0.01, 3 * 0.8f), "-1,234,567.89 2.5 0.0 2.4");
  EXPECT_EQ(Format("{0} / {0:D} / {0:dd MMM yy, HH:mm}", *DateTime::Parse("2026-03-01T00:05:09")),
            "3/1/2026 12:05:09 AM / Sunday, March 1, 2026 / 01 Mar 26, 00:05");
}

TEST(Format, RefusesFaultyPatterns) {
  for (const char* pattern : {"{1}", "{0", "0}", "{}", "{0:Q}"})
    EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
}

TEST(DateTime, DifferencesAllowForTheTimeZone) {
  EXPECT_EQ(*DateTime::Parse("2026-03-01T12:00:00+02:00") - *DateTime::Parse("2026-03-01T09:30:00Z"),
            std::chrono::minutes(30));
}

}  // namespace
}  // namespace engine
