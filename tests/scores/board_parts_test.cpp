// The board's parts that need no server: its command line, the digest that names a
// game, the rate limit, the names it takes, the verdict a replay's child writes.
#include <gtest/gtest.h>

#include "scores/board_options.h"
#include "scores/player_name.h"
#include "scores/rate_limit.h"
#include "scores/replay_child.h"
#include "scores/sha256.h"

namespace kv {
namespace {

// Both spellings of an option, `--name value` and `--name=value`, are mixed in one command line,
// so the parser has to keep its place when an option takes up one word instead of two.
TEST(BoardOptions, ReadTheListenAddressAndTheLimits) {
  const BoardArgs a = parse_board_args({"--listen", "0.0.0.0:9000", "--database=postgresql://x@y/z",
                                        "--rate-limit", "5", "--replay-seconds", "3"});
  ASSERT_EQ(a.error, "");
  EXPECT_EQ(a.options.host, "0.0.0.0");
  EXPECT_EQ(a.options.port, 9000);
  EXPECT_EQ(a.options.database, "postgresql://x@y/z");
  EXPECT_EQ(a.options.rate_per_minute, 5);
  EXPECT_EQ(a.options.limits.seconds, 3);
  // The host itself holds colons, so the split has to come at the one after the bracket, and the
  // brackets are not kept.
  EXPECT_EQ(parse_board_args({"--listen", "[::1]:0"}).options.host, "::1");
  // Each of these command lines breaks one rule: an address without a colon, a port above 65535, a
  // rate of zero, a negative size, an option without its value, an unknown option, a stray word.
  for (const std::vector<std::string_view>& bad :
       std::vector<std::vector<std::string_view>>{{"--listen", "8620"},
                                                  {"--listen", "host:70000"},
                                                  {"--rate-limit", "0"},
                                                  {"--replay-megabytes", "-1"},
                                                  {"--database"},
                                                  {"--frobnicate", "1"},
                                                  {"extra"}})
    EXPECT_NE(parse_board_args(bad).error, "") << bad.front();
}

TEST(Sha256, GivesTheStandardDigests) {
  EXPECT_EQ(sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // These 56 bytes fill one 64-byte block too far: the end mark and the 8-byte length need 9 more,
  // 65 in all, so the padding spills into a second block.
  EXPECT_EQ(sha256_hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // A million bytes are exactly 15625 blocks of 64, so the padding gets a block to itself.
  EXPECT_EQ(sha256_hex(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(RateLimit, EachAddressHasItsOwnBucketRefilledAtItsRate) {
  RateLimit limit(2);  // two a minute
  // The time is handed to take(), so the test moves it on by hand and never sleeps.
  const auto t = RateLimit::Clock::time_point{} + std::chrono::hours(1);
  EXPECT_EQ(limit.take("a", t), 0);
  EXPECT_EQ(limit.take("a", t), 0);
  EXPECT_EQ(limit.take("a", t), 30);  // one comes back in half a minute
  EXPECT_EQ(limit.take("b", t), 0);
  EXPECT_EQ(limit.take("a", t + std::chrono::seconds(30)), 0);
  // The token regained at 30 seconds was spent at once, and one second later only a thirtieth of
  // the next is back. Only a positive wait is asked for, which leaves the rounding open.
  EXPECT_GT(limit.take("a", t + std::chrono::seconds(31)), 0);
}

TEST(PlayerName, TakesTextAndRefusesWhatIsNoName) {
  for (const char* good : {"Ann", "<b>x</b>", "x'); DROP TABLE scores;--", "Zoë 東京"})
    EXPECT_EQ(player_name_problem(good), "") << good;
  // In order: nothing, only spaces, a control character, DEL, a UTF-8 lead byte without its second
  // byte, and the Unicode line separator.
  for (const char* bad : {"", "  ", "a\tb", "a\x7f", "\xc3", "a\u2028b"})
    EXPECT_NE(player_name_problem(bad), "") << bad;
  // The longest name is 32 letters. Each is one byte here, so this does not tell a limit in bytes
  // from one in characters.
  EXPECT_EQ(player_name_problem(std::string(32, 'n')), "");
  EXPECT_NE(player_name_problem(std::string(33, 'n')), "");
}

TEST(ReplayVerdict, ReadsBackWhatTheChildWroteAndNothingHalfWritten) {
  ReplayVerdict v;
  v.accepted = true;
  v.game.score = -4;
  v.game.level = 3;
  v.game.outcome = "death";
  v.game.frames = 123;
  v.game.cheat = true;
  v.game.clock_skips = 2;
  v.game.checksum = "0123456789abcdef";
  v.game.identity = "clock 10:00:00.00 end 1.5 death frames 123 checksum 0123456789abcdef";
  const std::string text = replay_verdict_text(v);
  const ReplayVerdict back = parse_replay_verdict(text);
  ASSERT_TRUE(back.accepted);
  EXPECT_EQ(back.game.score, -4);
  EXPECT_EQ(back.game.identity, v.game.identity);
  EXPECT_TRUE(back.game.cheat);
  // A child killed half-way through its answer leaves no entry.
  const ReplayVerdict cut = parse_replay_verdict(text.substr(0, text.find("identity")));
  EXPECT_FALSE(cut.accepted);
  EXPECT_EQ(cut.status, 503);
  ReplayVerdict refused;
  refused.status = 422;
  // A line break inside the reason is written as a space, so the reason comes back whole on one
  // line.
  refused.reason = "went\notherwise";
  const ReplayVerdict r = parse_replay_verdict(replay_verdict_text(refused));
  EXPECT_FALSE(r.accepted);
  EXPECT_EQ(r.status, 422);
  EXPECT_EQ(r.reason, "went otherwise");
}

}  // namespace
}  // namespace kv
