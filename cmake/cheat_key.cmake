# Checks the build's cheat key and sets KESTRAV_CHEAT_KEY_CODE, its character code for
# the compiler. The cheat key is one lower-case letter that play and the cheat keys do not
# already read; anything else stops the configuration with a message saying why.
set(kestrav_letters "abcdefghijklmnopqrstuvwxyz")
# Save, load, quit and the cheat keys.
set(kestrav_taken_keys "slqabeznkhi")

string(LENGTH "${KESTRAV_CHEAT_KEY}" kestrav_key_length)
set(kestrav_key_at -1)
if(kestrav_key_length EQUAL 1)
  string(FIND "${kestrav_letters}" "${KESTRAV_CHEAT_KEY}" kestrav_key_at)
endif()
if(kestrav_key_at EQUAL -1)
  message(FATAL_ERROR "KESTRAV_CHEAT_KEY is \"${KESTRAV_CHEAT_KEY}\": the cheat key must be "
                      "one lower-case letter, such as x")
endif()
string(FIND "${kestrav_taken_keys}" "${KESTRAV_CHEAT_KEY}" kestrav_taken_at)
if(NOT kestrav_taken_at EQUAL -1)
  message(FATAL_ERROR "KESTRAV_CHEAT_KEY is \"${KESTRAV_CHEAT_KEY}\", a key the game already "
                      "uses; the taken letters are s, l, q and the cheat keys "
                      "a b e z n k h i")
endif()
math(EXPR KESTRAV_CHEAT_KEY_CODE "${kestrav_key_at} + 97")
