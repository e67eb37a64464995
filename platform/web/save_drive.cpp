#include "platform/web/save_drive.h"

#include "platform/web/page.h"

namespace kv {

void SaveDrive::open() {
  stored_ = kv_drive_open(kPath) == 1;
  if (!stored_)
    kv_page_message(
        "This browser gives the page no storage: saved games last only until the page is "
        "closed or reloaded.");
}

void SaveDrive::keep() {
  if (stored_ && kv_drive_keep() != 1)
    kv_page_message(
        "The browser's storage did not take the saved game: it lasts only until the page is "
        "closed or reloaded.");
}

}  // namespace kv
