# Checks the build's cheat key and sets KESTRAV_CHEAT_KEY_CODE (its character code, for
# the compiler) and KESTRAV_CHEAT_KEY_ROFF (the key as the manual pages print it).
# A key that is not one printable character, or that play, the title, the cheat keys or
# the bonus level already read, stops the configuration with a message saying why.
string(ASCII 32 space)
# Space, "\", the digits (weapons; "8" and "2" move the ship in cheat mode), save, load,
# quit, and the cheat keys.
set(kestrav_taken_keys "${space}\\0123456789slqQabeznkhi+-")
# Every printable character but the space, in code order from 33.
set(kestrav_printable_codes)
foreach(code RANGE 33 126)
  list(APPEND kestrav_printable_codes ${code})
endforeach()
string(ASCII ${kestrav_printable_codes} kestrav_printable)

string(LENGTH "${KESTRAV_CHEAT_KEY}" kestrav_key_length)
set(kestrav_key_at -1)
if(kestrav_key_length EQUAL 1)
  string(FIND "${kestrav_printable}" "${KESTRAV_CHEAT_KEY}" kestrav_key_at)
endif()
if(kestrav_key_at EQUAL -1)
  message(FATAL_ERROR "KESTRAV_CHEAT_KEY is \"${KESTRAV_CHEAT_KEY}\": the cheat key must be "
                      "one printable character (not a space), such as x")
endif()
string(FIND "${kestrav_taken_keys}" "${KESTRAV_CHEAT_KEY}" kestrav_taken_at)
if(NOT kestrav_taken_at EQUAL -1)
  message(FATAL_ERROR "KESTRAV_CHEAT_KEY is \"${KESTRAV_CHEAT_KEY}\", a key the game already "
                      "uses; the taken keys are space, \\, 0-9, s, l, q, Q and the cheat keys "
                      "a b e z n k h i + -")
endif()
math(EXPR KESTRAV_CHEAT_KEY_CODE "${kestrav_key_at} + 33")
set(KESTRAV_CHEAT_KEY_ROFF "${KESTRAV_CHEAT_KEY}")
if(KESTRAV_CHEAT_KEY STREQUAL "\"")
  set(KESTRAV_CHEAT_KEY_ROFF "\\(dq")
endif()
