#include "platform/keyboard.h"

#include "platform/text.h"
#include "platform/timing.h"

namespace kv {

namespace {

constexpr int kFlushPolls = 34;

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

// Characters that go into a typed line: the printable ones of the code page, and tab.
bool is_line_character(const std::string& key) {
  if (key.size() != 1) return false;
  const auto c = static_cast<unsigned char>(key[0]);
  return c == '\t' || (c >= 32 && c != 127);
}

}  // namespace

bool KeyBuffer::push(std::string key) {
  if (keys_.size() >= kCapacity) return false;
  keys_.push_back(std::move(key));
  return true;
}

std::string KeyBuffer::pop() {
  position_.reading = false;
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

std::optional<std::string> line_field(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && is_blank(line[at])) ++at;
  std::string_view field;
  std::string_view rest;
  if (at < line.size() && line[at] == '"') {
    const std::size_t close = line.find('"', at + 1);
    field = line.substr(at + 1,
                        close == std::string_view::npos ? std::string_view::npos : close - at - 1);
    rest = close == std::string_view::npos ? std::string_view{} : line.substr(close + 1);
  } else {
    const std::size_t comma = line.find(',', at);
    field = line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
    rest = comma == std::string_view::npos ? std::string_view{} : line.substr(comma);
    while (!field.empty() && is_blank(field.back())) field.remove_suffix(1);
  }
  for (const char c : rest)
    if (!is_blank(c)) return std::nullopt;
  return std::string(field);
}

std::string Keyboard::poll_key() {
  buffer_.begin_read();
  timing_.present_and_pump();
  std::string key = buffer_.pop();
  timing_.end_poll(!key.empty());
  return key;
}

void Keyboard::flush_keys() {
  // Thirty-four polls back to back: the player cannot type between them, so the
  // flush looks at the keyboard once and costs what a single poll costs.
  buffer_.begin_read();
  timing_.present_and_pump();
  bool found = false;
  for (int i = 0; i < kFlushPolls; ++i) found = !buffer_.pop().empty() || found;
  timing_.end_poll(found);
}

std::string Keyboard::wait_key() {
  const KeyWaitScope waiting(buffer_, KeyWait::any_key);
  for (;;) {
    std::string key = poll_key();  // an empty poll costs time, so this never spins
    if (!key.empty()) return key;
  }
}

std::string Keyboard::input_text(std::string_view prompt) {
  const KeyWaitScope waiting(buffer_, KeyWait::line);
  for (;;) {
    text_.print_text(std::string(prompt) + "? ");
    const std::string line = read_line();
    text_.print_line("");
    if (std::optional<std::string> field = line_field(line)) return *field;
    text_.print_line("Redo from start");
  }
}

std::string Keyboard::read_line() {
  std::string line;
  for (;;) {
    const std::string key = poll_key();  // presents the picture before each wait
    if (key == "\r") return line;
    if (key == "\b" && !line.empty()) {
      line.pop_back();
      erase_last_cell();
    } else if (key == "\x1b") {
      for (; !line.empty(); line.pop_back()) erase_last_cell();
    } else if (is_line_character(key) && line.size() < kLineLimit) {
      line += key;
      text_.print_text(key == "\t" ? " " : key);
    }
  }
}

// Moves the cursor back one cell (to the end of the row above from the first column)
// and blanks that cell.
void Keyboard::erase_last_cell() {
  int row = text_.cursor().row;
  int column = text_.cursor().column - 1;
  if (column < 1) {
    if (row <= 1) return;
    --row;
    column = text_.columns();
  }
  text_.locate_text(static_cast<float>(row), static_cast<float>(column));
  text_.print_text(" ");
  text_.locate_text(static_cast<float>(row), static_cast<float>(column));
}

}  // namespace kv
