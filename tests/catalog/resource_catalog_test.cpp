// The resource catalog as an MCP client lists it.

#include <gtest/gtest.h>

#include "catalog/resource_catalog.h"

namespace wn::catalog {
namespace {

// ResourceListJson writes each resource as an object with exactly six keys in sorted order. Every
// resource is served as application/json to the assistant audience, with its own priority.
TEST(ResourceCatalogTest, ListsTwelveResourcesInOrderWithTheirAnnotations) {
    const auto& resources = ResourceCatalog();
    // Comparing addresses shows that a second call returns the same list rather than a rebuilt
    // copy.
    EXPECT_EQ(&resources, &ResourceCatalog());
    const platform::Json listed = automation::ResourceListJson(resources);
    ASSERT_EQ(listed.Size(), 12u);
    const std::vector<std::pair<std::string, double>> expected = {
        {"zorv://agent/guide", 1.0},
        {"zorv://help/book", 0.8},
        {"zorv://help/creative-reference", 1.0},
        {"zorv://project/state", 1.0},
        {"zorv://project/media", 0.9},
        {"zorv://editor/transport", 1.0},
        {"zorv://editor/visual-catalog", 0.8},
        {"zorv://editor/smart-clips", 0.9},
        {"zorv://editor/sequence", 1.0},
        {"zorv://capture/devices", 0.8},
        {"zorv://capture/status", 0.9},
        {"zorv://export/status", 0.8},
    };
    // Both the URI order and each priority must match row for row, so inserting a resource
    // anywhere shifts every later row.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const platform::Json& item = listed.At(i);
        EXPECT_EQ(item.Get("uri").AsString(), expected[i].first);
        std::vector<std::string> keys;
        for (const auto& [key, value] : item.AsObject()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"annotations", "description", "mimeType", "name", "title", "uri"}));
        EXPECT_EQ(item.Get("mimeType").AsString(), "application/json");
        const platform::Json& annotations = item.Get("annotations");
        EXPECT_EQ(annotations.Size(), 2u);
        EXPECT_EQ(annotations.Get("audience").Dump(), R"(["assistant"])");
        EXPECT_EQ(annotations.Get("priority").AsDouble(), expected[i].second);
    }
    // Index 7 is the smart-clips entry. Its full dump shows the priority 0.9 written out to 17
    // significant digits.
    EXPECT_EQ(
        listed.At(7).Dump(),
        R"({"annotations":{"audience":["assistant"],"priority":0.90000000000000002},"description":"The Graphics wall: every current )"
        R"(title preset, package, backdrop, particle, and title motion with its behavior, tier, group, action, )"
        R"(command, and stable slug.","mimeType":"application/json","name":"smart-clips","title":"Graphics",)"
        R"("uri":"zorv://editor/smart-clips"})");
}

// FindResourceByUri compares the whole string exactly. A trailing slash or an upper-case scheme
// gives nullptr rather than a near match.
TEST(ResourceCatalogTest, LookupIsExact) {
    const auto& resources = ResourceCatalog();
    EXPECT_NE(automation::FindResourceByUri(resources, "zorv://editor/sequence"), nullptr);
    EXPECT_EQ(automation::FindResourceByUri(resources, "zorv://editor/sequence/"), nullptr);
    EXPECT_EQ(automation::FindResourceByUri(resources, "ZORV://editor/sequence"), nullptr);
}

}  // namespace
}  // namespace wn::catalog
