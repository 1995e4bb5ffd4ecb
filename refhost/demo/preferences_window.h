// The demo's printing-preferences window.
#pragma once

#include "refhost/demo/demo_driver.h"

namespace demo {

// Returns when the user has closed the window.
void RunPreferencesWindow(Driver& driver);

}  // namespace demo
