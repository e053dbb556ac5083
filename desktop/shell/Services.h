#pragma once

#include "desktop/shell/Shell.h"

namespace desktop {

// Makes every service that the shell offers.
std::vector<std::unique_ptr<Service>> makeServices(Shell& shell);

} // namespace desktop
