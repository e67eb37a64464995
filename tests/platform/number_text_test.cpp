/*
 * Fixes the printed form of single-precision numbers: a minus sign or a blank in front, up to
 * seven significant digits, no zero before the point, and an exponent where the plain digits don't
 * fit. A number printed as an item gets one more blank at its end.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/text.h"

namespace kv {
namespace {

// Digit positions decide on the exponent: 9999999 has seven and prints in full, 10000000 has eight
// and becomes 1E+07. Likewise 1.5e-7 would need eight places after the point, .00000015, and
// becomes 1.5E-07.
TEST(NumberText, PrintsAsTheMachineDoes) {
  struct Case {
    float value;
    const char* text;
  };
  for (const Case c : std::vector<Case>{
           {0, " 0"},
           {-0.0f, " 0"},
           {7, " 7"},
           {-7, "-7"},
           {1250, " 1250"},
           {1234567, " 1234567"},
           {9999999, " 9999999"},
           {10000000, " 1E+07"},
           {-10000000, "-1E+07"},
           {12345678, " 1.234568E+07"},  // too many digits: scaled, 7 significant
           {0.1f, " .1"},
           {0.5f, " .5"},
           {-0.5f, "-.5"},
           {1.0f / 3.0f, " .3333333"},
           {2.0f / 3.0f, " .6666667"},
           {-2.5f, "-2.5"},
           {100000.5f, " 100000.5"},
           {123.456f, " 123.456"},
           {1.5f, " 1.5"},
           {0.01f, " .01"},
           {0.0001f, " .0001"},
           {1e-7f, " .0000001"},  // seven digit positions after the point still fit
           {1.5e-7f, " 1.5E-07"},
           {1e-8f, " 1E-08"},
           {1e20f, " 1E+20"},
           {-3.402823e38f, "-3.402823E+38"},
           // An eighth digit of 5 raises the seventh, even when nothing follows it.
           {1048.5625f, " 1048.563"},
           {12345665, " 1.234567E+07"},
           {10000005, " 1.000001E+07"},
           {-0.0078125f, "-.0078125"},
           {99999.99609375f, " 100000"},  // the raise carries into a new digit
       }) {
    EXPECT_EQ(number_text(c.value), c.text) << c.value;
  }
}

TEST(NumberText, AnItemOfItsOwnEndsWithABlank) {
  EXPECT_EQ(number_item(1250), " 1250 ");
  EXPECT_EQ(number_item(-0.25f), "-.25 ");
}

TEST(NumberText, NonNumbersPrintAsWords) {
  // The place for the sign stays: a blank stands before positive infinity and before NaN.
  EXPECT_EQ(number_text(std::numeric_limits<float>::infinity()), " Inf");
  EXPECT_EQ(number_text(-std::numeric_limits<float>::infinity()), "-Inf");
  EXPECT_EQ(number_text(std::numeric_limits<float>::quiet_NaN()), " NaN");
}

}  // namespace
}  // namespace kv
