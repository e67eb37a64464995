#pragma once

namespace kv {

// The game's "C:\" drive in the browser: a folder whose files the browser's storage
// (IndexedDB) keeps, so that a reload of the page finds the saved games. A save
// file's fsync writes the folder back to the storage before the save counts as done.
// Without storage (a browser that gives the page none) the folder lasts as long as
// the page, and the page says so.
inline constexpr const char* kSaveDrivePath = "/C";

// Reads what the storage holds into the folder, before the game starts.
void open_save_drive();

}  // namespace kv
