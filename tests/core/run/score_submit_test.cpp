/*
 * Checks how a player's name is escaped for a query and that submit_score turns down unusable
 * addresses with status 0 and a reason in words.
 */
#include "core/run/score_submit.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(ScoreSubmit, NamesAreEncodedForTheQuery) {
  EXPECT_EQ(query_encoded("Ann-1_b.c~"), "Ann-1_b.c~");
  // The é comes out as two escapes because its two UTF-8 bytes are encoded one by one.
  EXPECT_EQ(query_encoded("<b>x</b> & é"), "%3Cb%3Ex%3C%2Fb%3E%20%26%20%C3%A9");
}

TEST(ScoreSubmit, AddressesItCannotUseAreSaidWithoutSending) {
  const struct {
    const char* url;
    const char* says;
  } cases[] = {
      {"https://board.example", "plain http:// only"},
      {"ftp://board", "starts with http://"},
      {"http://", "address is none"},
      {"http://board:80x", "address is none"},
      {"http://user@board", "address is none"},
  };
  for (const auto& c : cases) {
    const SubmitOutcome out = submit_score(c.url, "Ann", "recording");
    EXPECT_EQ(out.status, 0) << c.url;
    EXPECT_NE(out.said.find(c.says), std::string::npos) << c.url << ": " << out.said;
  }
}

}  // namespace
}  // namespace kv
