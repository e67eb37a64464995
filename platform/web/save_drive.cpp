/*
 * Opens the save folder; any result but 1 just shows a message and returns normally.
 */
#include "platform/web/save_drive.h"

#include "platform/web/page.h"

namespace kv {

void open_save_drive() {
  if (kv_drive_open(kSaveDrivePath) != 1)
    kv_page_message(
        "This browser gives the page no storage: saved games last only until the page is "
        "closed or reloaded.");
}

}  // namespace kv
