#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kv::test {

// A parameterised test's name made of a case's words: each word starts with a capital
// and everything but letters and digits is left out, so "keypad 4, Num Lock off" is
// "Keypad4NumLockOff".
std::string test_name(std::string_view words);

// A time of day as a test's name: 86399.5 seconds is "At235959_5".
std::string time_of_day_name(double seconds);

// The name generator for a table whose cases say what they are in `what`.
struct NamedByWhat {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return test_name(info.param.what);
  }
};

// The name generator for a table of times of day in seconds.
struct NamedByTimeOfDay {
  std::string operator()(const ::testing::TestParamInfo<double>& info) const {
    return time_of_day_name(info.param);
  }
};

}  // namespace kv::test
