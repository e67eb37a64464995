/*
 * A new GameState has y at 0 or less in shot slots 1 to kShotSlots, which counts as free.
 */
#include "core/game_state.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(GameState, EveryShotSlotStartsFree) {
  const GameState s;
  for (int i = 1; i <= kShotSlots; ++i) EXPECT_LE(s.shot_table[i].y, 0) << "slot " << i;
}

}  // namespace
}  // namespace kv
