#pragma once

namespace kv {

// The game's "C:\" drive in the browser: a folder whose files the browser's storage
// (IndexedDB) keeps, so that a reload of the page finds the saved games. Without
// storage (a browser that gives the page none) the folder lasts as long as the page,
// and the page says so.
class SaveDrive {
 public:
  static constexpr const char* kPath = "/C";

  // Reads what the storage holds into the folder.
  void open();
  // Hands the folder's changes to the storage: after each save file written.
  void keep();

 private:
  bool stored_ = false;
};

}  // namespace kv
