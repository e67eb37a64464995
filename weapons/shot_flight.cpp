#include "weapons/shot_flight.h"

namespace kv {

void move_shots(Game&) {}

}  // namespace kv
