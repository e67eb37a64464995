// What a recording keeps of each load: the bytes the game read, or why it took none,
// written as the game goes and read back the same; and a replay of it that finds those
// very results whatever its own disk holds under the name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/files/save_folder.h"
#include "platform/replay/key_recorder.h"
#include "platform/replay/key_script.h"
#include "platform/replay/recorded_saves.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

RecordedFile file(std::uint64_t read, std::string name, std::string bytes, SaveFileStatus status,
                  os::FileType type = os::FileType::regular, std::errc error = {}) {
  return {read,
          std::move(name),
          std::move(bytes),
          status,
          type,
          error == std::errc{} ? std::error_code() : std::make_error_code(error)};
}

// Loads whose names and bytes hold what a line could trip on: quotes, backslashes, line
// ends, bytes above 126, a name Windows would change; and every kind of reason.
const std::vector<RecordedFile>& loads() {
  static const std::vector<RecordedFile> kLoads = {
      file(12, "ann.sav", "1,2,\"ann\",3\r\n", SaveFileStatus::ok),
      file(12, "ANN.sav", "", SaveFileStatus::missing),
      file(40, "b?.sav", "", SaveFileStatus::not_a_file, os::FileType::folder),
      file(40, "c.sav", "", SaveFileStatus::not_a_file, os::FileType::fifo),
      file(40, "d.sav", "", SaveFileStatus::not_a_file, os::FileType::link),
      file(40, "e.sav", "", SaveFileStatus::not_a_file, os::FileType::device),
      file(40, "f.sav", "", SaveFileStatus::not_a_file, os::FileType::other),
      file(41, "con.sav", "", SaveFileStatus::too_long),
      file(41, "\xc3\xa9\\\".sav", "", SaveFileStatus::unreadable, os::FileType::regular,
           std::errc::permission_denied),
      file(41, "g.sav", "", SaveFileStatus::unreadable, os::FileType::regular, std::errc::io_error),
      file(41, "h.sav", "", SaveFileStatus::unreadable, os::FileType::regular,
           std::errc::not_supported),
      file(99, "x.sav", "", SaveFileStatus::bad_name),
      file(100, "\xc3\xa9.sav", std::string("\x1a\0\xff \\ \"", 8), SaveFileStatus::ok),
  };
  return kLoads;
}

RunPosition before_read(std::uint64_t read) {
  return RunPosition{read - 1, 0, false};
}

// The loads recorded and the recording read back.
KeyScript recorded(const fs::path& file) {
  KeyRecorder recorder(file, 3600.0);
  for (const RecordedFile& load : loads()) {
    if (load.status == SaveFileStatus::ok)
      recorder.save_loaded(before_read(load.read), load.name, load.bytes);
    else
      recorder.save_not_loaded(before_read(load.read), load.name, load.result());
  }
  EXPECT_EQ(recorder.finish(RunEnd{}), "");
  return parse_key_script(test::file_bytes(file));
}

TEST(RecordedFile, EveryResultReadsBackAsItWasRecorded) {
  test::TempFolder folder;
  const KeyScript script = recorded(folder.path() / "rec.txt");
  EXPECT_EQ(script.format, 4);
  ASSERT_EQ(script.loads.size(), loads().size());
  for (std::size_t i = 0; i < loads().size(); ++i) {
    SCOPED_TRACE(loads()[i].name);
    EXPECT_EQ(script.loads[i].read, loads()[i].read);
    EXPECT_EQ(script.loads[i].name, loads()[i].name);
    EXPECT_EQ(script.loads[i].bytes, loads()[i].bytes);
    EXPECT_EQ(script.loads[i].status, loads()[i].status);
    EXPECT_EQ(script.loads[i].type, loads()[i].type);
    EXPECT_EQ(script.loads[i].error, loads()[i].error);
  }
  const std::string text = test::file_bytes(folder.path() / "rec.txt");
  EXPECT_NE(text.find("\nnot-loaded @12 \"ANN.sav\" missing\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nnot-loaded @40 \"b?.sav\" folder\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nnot-loaded @41 \"g.sav\" io-error\n"), std::string::npos) << text;
}

// The replay's folder holds other bytes under every name, and a file where the recording
// found none: each load finds what the recording says, and nothing of the disk.
TEST(RecordedFile, AReplayFindsWhatTheRecordingFoundNeverItsOwnDisk) {
  test::TempFolder folder;
  const KeyScript script = recorded(folder.path() / "rec.txt");
  const fs::path dir = folder.path() / "saves";
  SaveFolder saves(dir);
  RecordedSaves journal;
  journal.replay(script.loads, true);
  saves.keep_journal(&journal);
  for (const RecordedFile& load : loads()) test::put_file(dir / load.name, "9,9,9\r\n");
  for (const RecordedFile& load : loads()) {
    SCOPED_TRACE(load.name);
    const SaveFileResult read = saves.read(before_read(load.read), load.name);
    EXPECT_EQ(read.status, load.status);
    EXPECT_EQ(read.type, load.type);
    EXPECT_EQ(read.error, load.error);
    EXPECT_EQ(read.bytes, load.bytes);
  }
  // A load the recording does not hold, at a read it holds and at one it does not: the
  // replay has gone otherwise, and still the disk is not asked.
  EXPECT_EQ(saves.read(before_read(100), "ann.sav").status, SaveFileStatus::missing);
  EXPECT_EQ(saves.read(before_read(200), "ann.sav").status, SaveFileStatus::missing);
}

// Every save's result, recorded and replayed: the replay's folder is never written,
// though a FIFO sits where the recording wrote and nothing where it was refused.
TEST(RecordedFile, AReplayedSaveComesToWhatTheRecordedOneCameToAndWritesNothing) {
  test::TempFolder folder;
  const std::vector<RecordedFile> saves = {
      file(7, "Ann.sav", "", SaveFileStatus::ok),
      file(9, "b.sav", "", SaveFileStatus::not_a_file, os::FileType::fifo),
      file(9, "c.sav", "", SaveFileStatus::unwritable, os::FileType::regular,
           std::errc::no_space_on_device),
      file(11, "d.sav", "", SaveFileStatus::unwritable, os::FileType::regular,
           std::errc::read_only_file_system),
      file(12, "e.sav", "", SaveFileStatus::unwritable, os::FileType::regular,
           std::errc::operation_not_permitted),
  };
  {
    KeyRecorder recorder(folder.path() / "rec.txt", 3600.0);
    for (const RecordedFile& save : saves)
      recorder.saved(before_read(save.read), save.name, save.result());
    EXPECT_EQ(recorder.finish(RunEnd{}), "");
  }
  const std::string text = test::file_bytes(folder.path() / "rec.txt");
  EXPECT_NE(text.find("\nsaved @7 \"Ann.sav\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nnot-saved @9 \"c.sav\" no-space\n"), std::string::npos) << text;
  const KeyScript script = parse_key_script(text);
  const fs::path dir = folder.path() / "saves";
  fs::create_directories(dir);
  ASSERT_EQ(::mkfifo((dir / "Ann.sav").c_str(), 0600), 0);
  SaveFolder folder_of_replay(dir);
  RecordedSaves journal;
  journal.replay(script.loads, true);
  journal.replay_saves(script.saves);
  folder_of_replay.keep_journal(&journal);
  for (const RecordedFile& save : saves) {
    SCOPED_TRACE(save.name);
    const SaveFileResult written =
        folder_of_replay.write(before_read(save.read), save.name, "1,2,3\r\n");
    EXPECT_EQ(written.status, save.status);
    EXPECT_EQ(written.type, save.type);
    EXPECT_EQ(written.error, save.error);
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"Ann.sav"});
}

// Format 3 said only not-a-file and unreadable, and held no saves.
TEST(RecordedFile, TheWordsOfFormat3ReadAsThatBuildReplayedThem) {
  const KeyScript script =
      parse_key_script("not-loaded @5 \"a.sav\" not-a-file\nnot-loaded @6 \"b.sav\" unreadable\n");
  ASSERT_EQ(script.loads.size(), 2u);
  EXPECT_EQ(script.loads[0].result().type, os::FileType::other);
  EXPECT_EQ(script.loads[1].result().status, SaveFileStatus::unreadable);
  EXPECT_EQ(script.loads[1].result().error, std::errc::permission_denied);
  try {
    parse_key_script("version 3 pause-step-ns=3290 cheat-key=x\nsaved @5 \"a.sav\"\n");
    ADD_FAILURE() << "taken";
  } catch (const KeyScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("line 2: a recording of format 3 holds no saves"),
              std::string::npos)
        << e.what();
  }
}

TEST(RecordedFile, ADamagedLoadLineSaysWhatIsWrong) {
  struct Case {
    const char* line;
    const char* says;
  };
  const Case cases[] = {
      {"not-loaded @5 \"a.sav\" gone", "line 1: unknown reason \"gone\""},
      {"not-loaded @5 \"a.sav\" ok", "line 1: unknown reason \"ok\""},
      {"not-loaded @5 \"a.sav\"", "line 1: unknown reason \"\""},
      {"not-loaded @5 \"a.sav\" missing more", "unexpected \"more\" after the reason"},
      {"saved @5 \"a.sav\" more", "unexpected \"more\" after the file name"},
      {"not-saved @5 \"a.sav\" gone", "line 1: unknown reason \"gone\""},
      {"saved @5 \"a.sav\" more", "unexpected \"more\" after the file name"},
      {"not-saved @5 \"a.sav\" gone", "line 1: unknown reason \"gone\""},
      {"not-loaded 5 \"a.sav\" missing", "expected not-loaded @READ \"NAME\" WHY"},
      {"not-loaded @5 \"../a.sav\" missing", "is none a save can have"},
      {"loaded @9 \"a.sav\" \"1\"\nnot-loaded @5 \"a.sav\" missing",
       "line 2: the load before key read 5 comes after the one before key read 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      parse_key_script(c.line);
      ADD_FAILURE() << "taken";
    } catch (const KeyScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace kv
