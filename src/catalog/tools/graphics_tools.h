#pragma once
// Tools for the visual catalogs, Graphics, generated clips and Lottie compositions.

#include <span>

#include "catalog/tools/tool_entry.h"
#include "platform/json.h"

namespace wn::catalog {

// The catalog entries of this group; the order list of the catalog places them.
std::span<const ToolEntry> GraphicsTools();

// Input schemas.
platform::Json VisualCatalogSchema();
platform::Json SmartClipsSchema();
platform::Json DescribeSmartClipSchema();
platform::Json PlaceSmartClipSchema();
platform::Json AddBlankClipSchema();
platform::Json SetBlankColorSchema();
platform::Json AddGeneratedClipSchema(bool backdrop);
platform::Json SetGeneratedParameterSchema();
platform::Json ResetGeneratedParameterSchema();
platform::Json SetGeneratedParameterAnimationSchema();
platform::Json SetGeneratedParameterCurveSchema();
platform::Json AddGraphicSchema();
platform::Json InspectLottieSchema();
platform::Json AddLottieSchema();
platform::Json GraphicParameterSchema(bool reset);

}  // namespace wn::catalog
