#pragma once
// Tools for recording: narration, the teleprompter, and screen and device capture.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> CaptureNarrationTeleprompterTools();

// Input schemas.
platform::Json NarrationSettingsSchema();
platform::Json NarrateStopSchema();
platform::Json NarrateFinishSchema();
platform::Json TeleprompterConfigureSchema();
platform::Json TeleprompterControlSchema();
platform::Json CaptureDevicesSchema();
platform::Json CaptureAddSourceSchema();
platform::Json CaptureRemoveSourceSchema();
platform::Json CaptureMoveSourceSchema();
platform::Json CaptureConfigureSourceSchema();
platform::Json CaptureSetDestinationSchema();
platform::Json CaptureStartSchema();
platform::Json CaptureFinishSchema();

}  // namespace wn::catalog
