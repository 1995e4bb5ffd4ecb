// What a demo printer starts out with.
#pragma once

#include "refhost/demo/demo_driver.h"

namespace demo {

// Each model has a custom paper of its own, so that moving profiles between them has two lists to merge.
void AddSampleCustomPaper(Driver& driver);

// These need the custom paper.
void AddSampleProfiles(Driver& driver);

}  // namespace demo
