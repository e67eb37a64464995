#include "platform/headless/headless_backend.h"
