#include "core/choice_prompt.h"

namespace kv {

std::string choose_option(Platform&, std::string_view, std::string_view answers) {
  return std::string(answers.substr(0, 1));
}

}  // namespace kv
