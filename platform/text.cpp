#include "platform/text.h"

namespace kv {

int Text::columns() const { return screen_.mode() == ScreenMode::mode13 ? 40 : 80; }
int Text::rows() const { return 25; }
Status Text::locate_text(float, float) { return Status::ok; }
Status Text::set_text_color(float) { return Status::ok; }
void Text::print_text(std::string_view) {}
void Text::print_line(std::string_view) {}
void Text::print_zone(std::string_view) {}

std::string number_text(float) { return " 0"; }
std::string number_item(float value) { return number_text(value) + " "; }

}  // namespace kv
