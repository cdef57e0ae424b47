#pragma once

namespace wn::cli {

// Start-up, once, before any command: registers the identity and configures crash reporting.
void InitializeApplication();

}  // namespace wn::cli
