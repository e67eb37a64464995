#include "core/save_record.h"

#include <gtest/gtest.h>

#include <limits>

namespace kv {
namespace {

// A number's form in the file: at most 7 significant digits, the last one rounded,
// trailing zeros dropped; plain digits while they need at most 7 places and the
// scale is within 10^7, otherwise a mantissa and a two-digit exponent.
TEST(SaveRecord, NumbersTakeTheirShortestFormOfSevenDigits) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {7, "7"},
      {0.7f, ".7"},
      {0.705f, ".705"},
      {-1, "-1"},
      {312.48572f, "312.4857"},
      {12345678, "1.234568E+07"},
      {0.00000015f, "1.5E-07"},
      {0, "0"},
      {-0.0f, "0"},
      {1234567, "1234567"},
      {9999999, "9999999"},
      {10000000, "1E+07"},
      {19.999999f, "20"},
      {1.9999999f, "2"},
      {0.1f, ".1"},
      {0.000123f, ".000123"},
      {0.0000001f, ".0000001"},
      {0.00000001f, "1E-08"},
      {0.0001234567f, "1.234567E-04"},
      {-0.5f, "-.5"},
      {1.5f, "1.5"},
      {460, "460"},
      {-640, "-640"},
      {16777216, "1.677722E+07"},
      {std::numeric_limits<float>::max(), "3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(record_number(c.value), c.text);
  }
}

}  // namespace
}  // namespace kv
