/*
 * Prompts on the text screen and polls the keyboard until one of the single-character answers is
 * typed.
 */
#include "core/choice_prompt.h"

namespace kv {

std::string choose_option(Platform& p, std::string_view question, std::string_view answers) {
  p.text.print_text(question);
  p.text.print_text("[");
  for (std::size_t i = 0; i < answers.size(); ++i) {
    p.text.print_text(answers.substr(i, 1));
    if (i + 1 != answers.size()) p.text.print_text(",");
  }
  p.text.print_text("] ==> ");

  const KeyWaitScope waiting(p.keys, KeyWait::answer);
  // Keys typed before the question was asked do not answer it.
  while (!p.keyboard.poll_key().empty()) {
  }

  std::string result;
  while (result.empty()) {
    const std::string key = p.keyboard.poll_key();
    for (std::size_t i = 0; i < answers.size(); ++i) {
      // The comparison is exact, so with "yn" the prompt shows [y,n] and "Y" rings the bell; an
      // empty poll matches nothing and just loops.
      if (key == answers.substr(i, 1)) result = key;
    }
    if (!key.empty() && result.empty()) p.sound.bell();
  }
  p.text.print_line(result);
  return result;
}

}  // namespace kv
