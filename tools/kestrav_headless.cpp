// kestrav-headless: the game on the headless test machine, for tests and replays.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/start_up.h"
#include "core/state_dump.h"
#include "platform/headless/headless_args.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/headless/sound_log.h"
#include "platform/program_end.h"
#include "tools/pilot/test_pilot.h"

namespace {

constexpr int kBadArguments = 2;
constexpr int kOutputFailed = 1;

void complain(const std::string& message) {
  std::fprintf(stderr, "kestrav-headless: %s\n", message.c_str());
}

bool read_file(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (out) return true;
  complain("cannot write " + path);
  return false;
}

// The command line and the key script; false (after saying why) when either is bad.
bool read_command_line(int argc, char** argv, kv::HeadlessArgs& args) {
  try {
    args = kv::parse_headless_args(std::vector<std::string_view>(argv + 1, argv + argc));
  } catch (const kv::ArgsError& e) {
    complain(e.what());
    std::fputs(kv::kHeadlessUsage, stderr);
    return false;
  }
  if (args.keys_path.empty()) return true;
  std::string script;
  if (!read_file(args.keys_path, script)) {
    complain("cannot read the key script " + args.keys_path);
    return false;
  }
  try {
    args.options.keys = kv::parse_key_script(script);
  } catch (const kv::KeyScriptError& e) {
    complain(args.keys_path + ": " + e.what());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  kv::HeadlessArgs args;
  if (!read_command_line(argc, argv, args)) return kBadArguments;
  if (args.help) {
    std::fputs(kv::kHeadlessUsage, stdout);
    return 0;
  }

  kv::HeadlessBackend backend(std::move(args.options));
  kv::Platform platform(backend);
  kv::Game game(platform);
  kv::TestPilot pilot(game);
  if (args.autopilot) backend.set_key_source(&pilot);
  bool ok = true;
  try {
    kv::run_program(game);
  } catch (const kv::ProgramEnd&) {
  } catch (const std::exception& e) {
    complain(std::string("the run stopped: ") + e.what());
    ok = false;
  }

  backend.finish(platform.screen);
  for (const std::string& error : backend.snapshot_errors()) {
    complain(error);
    ok = false;
  }
  if (!args.state_path.empty()) ok = write_file(args.state_path, kv::state_json(game)) && ok;
  if (!args.sound_log_path.empty())
    ok = write_file(args.sound_log_path, kv::sound_log_text(backend.sound_log())) && ok;
  return ok ? 0 : kOutputFailed;
}
