#include "automation/tool_types.h"
#include "catalog/tool_catalog.h"
#include "cli/tools_command.h"

#include <gtest/gtest.h>

namespace wn::cli {
namespace {

using platform::Json;

// The listing is written without building the tool table first; it must be the table's own text.
TEST(ToolListText, IsTheCompactTextOfTheToolTable) {
    const auto& tools = catalog::ToolCatalog();
    Json listing = Json::MakeObject();
    listing.Set("tools", automation::ToolListJson(tools));
    EXPECT_EQ(ToolListText(tools), listing.Dump(0));

    std::vector<automation::ToolDefinition> odd(2);
    odd[1].name = "q\"\\\n\xc3\xa9";
    odd[1].readOnly = false;
    odd[1].destructive = true;
    odd[1].inputSchema = Json();
    Json oddListing = Json::MakeObject();
    oddListing.Set("tools", automation::ToolListJson(odd));
    EXPECT_EQ(ToolListText(odd), oddListing.Dump(0));
    EXPECT_EQ(ToolListText({}), "{\"tools\":[]}");
}

}  // namespace
}  // namespace wn::cli
