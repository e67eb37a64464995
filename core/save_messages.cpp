/*
 * Words the results of reading, writing and parsing a save as sentences for the player. A file
 * result brings a status, with a system error or a file type for detail; a record problem brings a
 * fault, with a value's position or a count. The switches have no default, so a compiler that
 * warns of unhandled cases can point out a status or fault added later.
 */
#include "core/save_messages.h"

#include "platform/files/file_reader.h"
#include "platform/files/file_type_words.h"
#include "platform/files/system_reasons.h"

namespace kv {

namespace {

// The position is printed as given, with nothing added: 3 reads "Value 3 of the saved game",
// followed in brackets by the words for that same position.
std::string value_words(int position) {
  return "Value " + std::to_string(position) + " of the saved game (" +
         std::string(saved_value_words(position)) + ")";
}

// "C:\Ann.sav: permission denied", in the same words on every system.
std::string reason(const std::string& save_path, std::error_code error) {
  return save_path + ": " + std::string(system_reason_words(error));
}

// "C:\Ann.sav is a symbolic link", the same for a load and a save.
std::string not_a_file_words(const SaveFileResult& result, const std::string& save_path) {
  // Reads the result's type and not its error, so it suits only the status not_a_file, which both
  // callers test for first.
  return save_path + " is " + std::string(file_type_words(result.type));
}

}  // namespace

std::string load_file_message(const SaveFileResult& read, const std::string& save_path) {
  switch (read.status) {
    case SaveFileStatus::missing:
      return "No game is saved under that name.";
    case SaveFileStatus::not_a_file:
      return "The saved game cannot be read: " + not_a_file_words(read, save_path) + ".";
    case SaveFileStatus::too_long:
      return "That file is longer than " + size_words(kSaveFileLimit.bytes) +
             ": too long to be a saved game.";
    case SaveFileStatus::bad_name:
      return kNoFileNameMessage;
    // These share the general sentence after the switch, which takes its reason from the system's
    // error.
    case SaveFileStatus::ok:
    case SaveFileStatus::unreadable:
    case SaveFileStatus::unwritable:
      break;
  }
  return "The saved game cannot be read: " + reason(save_path, read.error) + ".";
}

std::string load_record_message(const RecordProblem& problem) {
  switch (problem.fault) {
    case RecordFault::empty:
      return "The saved game is empty.";
    case RecordFault::extra_lines:
      return "The saved game holds more than one line.";
    case RecordFault::too_few:
      // The count found comes from problem.values; the faults of a single value below use
      // problem.position instead.
      return "The saved game holds only " + std::to_string(problem.values) + " of its " +
             std::to_string(kSavedValues) + " values.";
    case RecordFault::too_many:
      return "The saved game holds more than " + std::to_string(kSavedValues) + " values.";
    case RecordFault::open_quote:
      return value_words(problem.position) + " has no closing quote.";
    case RecordFault::after_quote:
      return value_words(problem.position) + " goes on after its closing quote.";
    case RecordFault::not_a_number:
      return value_words(problem.position) + " is not a number.";
    case RecordFault::out_of_range:
      return value_words(problem.position) + " is out of range.";
    case RecordFault::not_a_switch:
      return value_words(problem.position) + " is not 0 or 1.";
    // The name's fault is worded without a position, after the switch, which also gives the
    // function a return on every path.
    case RecordFault::bad_name:
      break;
  }
  return "The name in the saved game is too long or holds control characters.";
}

std::string save_failed_message(const SaveFileResult& written, const std::string& save_path) {
  // This status and the next are explained without the system's error, so they are picked out
  // before the general sentence that relies on it.
  if (written.status == SaveFileStatus::bad_name) return kNoFileNameMessage;
  if (written.status == SaveFileStatus::not_a_file)
    return "The game could not be saved: " + not_a_file_words(written, save_path) + ".";
  return "The game could not be saved: " + reason(save_path, written.error) + ".";
}

std::string save_refused_message(const RecordProblem& problem) {
  // Only the position is used here, whatever the fault; save_game turns away a name with a quote
  // in it before it checks the record.
  return "This game cannot be saved: its " + std::string(saved_value_words(problem.position)) +
         " is out of range.";
}

}  // namespace kv
