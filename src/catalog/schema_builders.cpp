#include "catalog/schema_builders.h"

#include <algorithm>
#include <iterator>

#include "catalog/omission_sentences.h"

namespace wn::catalog {

using platform::Json;

namespace {

// A fragment's members, added in byte-wise key order ("additionalProperties" < "description" < "enum" <
// "items" < "maxItems" < "maximum" < "minItems" < "minimum" < "properties" < "required" < "type" <
// "uniqueItems") so that each lands at the end of the flat object: no search, no shifting.
// Each builder says how many members it writes, so the block is allocated once at its exact size:
// the catalog holds thousands of fragments, and slack in each is memory the process must touch.
class Members {
  public:
    explicit Members(std::size_t count) { members_.reserve(count); }
    Members& Add(const char* key, Json value) {
        members_.emplace_back(key, std::move(value));
        return *this;
    }
    Members& AddDescription(std::string description) {
        if (!description.empty()) Add("description", std::move(description));
        return *this;
    }
    Json Take() { return Json(std::move(members_)); }

  private:
    Json::Object members_;
};

template <typename Texts>
Json StringArray(const Texts& texts) {
    Json::Array list;
    list.reserve(std::size(texts));
    for (const auto& text : texts) list.emplace_back(std::string(text));
    return Json(std::move(list));
}

std::size_t Count(const std::string& description) {
    return description.empty() ? 0 : 1;
}

Json Simple(const char* type, std::string description) {
    return Members(1 + Count(description)).AddDescription(std::move(description)).Add("type", type).Take();
}

Json Enumeration(Json values, std::string description) {
    Members members(2 + Count(description));
    members.AddDescription(std::move(description)).Add("enum", std::move(values));
    return members.Add("type", "string").Take();
}

// A property the object requires keeps no sentence telling what happens without it. The text is
// shortened where it lies: properties belongs to the builder, and a description that ends in such a
// sentence is always a member of it (never the shared null a miss gives).
template <typename Names>
void DropOmissionSentences(Json& properties, const Names& required) {
    for (const auto& name : required) {
        const Json& property = properties.Get(name);
        if (!property.IsObject()) continue;
        // Members are in key order: "description" comes first, or second after "additionalProperties".
        const Json* found = nullptr;
        for (const auto& [key, value] : property.AsObject()) {
            if (key == "description") found = &value;
            if (key >= "description") break;
        }
        if (found == nullptr) continue;
        const Json& description = *found;
        const std::string_view text = description.StringView();
        const std::string_view kept = WithoutOmissionSentence(text);
        if (kept.size() != text.size()) const_cast<Json&>(description) = Json(std::string(kept));
    }
}

template <typename Names>
Json ClosedObject(Json properties, const Names& required) {
    const bool anyRequired = std::size(required) > 0;
    if (anyRequired) DropOmissionSentences(properties, required);
    Members members(anyRequired ? 4 : 3);
    members.Add("additionalProperties", false).Add("properties", std::move(properties));
    if (anyRequired) members.Add("required", StringArray(required));
    return members.Add("type", "object").Take();
}

}  // namespace

Json StringSchema(std::string description) {
    return Simple("string", std::move(description));
}

Json BooleanSchema(std::string description) {
    return Simple("boolean", std::move(description));
}

Json IntegerSchema(std::int64_t minimum, std::optional<std::int64_t> maximum, std::string description) {
    Members members(2 + Count(description) + (maximum ? 1 : 0));
    members.AddDescription(std::move(description));
    if (maximum) members.Add("maximum", *maximum);
    return members.Add("minimum", minimum).Add("type", "integer").Take();
}

Json NumberSchema(double minimum, std::optional<double> maximum, std::string description) {
    Members members(2 + Count(description) + (maximum ? 1 : 0));
    members.AddDescription(std::move(description));
    if (maximum) members.Add("maximum", *maximum);
    return members.Add("minimum", minimum).Add("type", "number").Take();
}

Json StringEnumSchema(std::initializer_list<std::string_view> values, std::string description) {
    return Enumeration(StringArray(values), std::move(description));
}

Json StringEnumSchema(const std::vector<std::string>& values, std::string description) {
    return Enumeration(StringArray(values), std::move(description));
}

Json ArraySchema(Json items, std::uint64_t minItems, std::optional<std::uint64_t> maxItems, bool uniqueItems,
                 std::string description) {
    Members members(3 + Count(description) + (maxItems ? 1 : 0) + (uniqueItems ? 1 : 0));
    members.AddDescription(std::move(description)).Add("items", std::move(items));
    if (maxItems) members.Add("maxItems", static_cast<std::int64_t>(*maxItems));
    members.Add("minItems", static_cast<std::int64_t>(minItems)).Add("type", "array");
    if (uniqueItems) members.Add("uniqueItems", true);
    return members.Take();
}

Json IntegerSchema(IntegerOptions options) {
    return IntegerSchema(options.minimum, options.maximum, std::move(options.text));
}

Json NumberSchema(NumberOptions options) {
    return NumberSchema(options.minimum, options.maximum, std::move(options.text));
}

Json ArraySchema(Json items, ArrayOptions options) {
    return ArraySchema(std::move(items), options.minItems, options.maxItems, options.uniqueItems,
                       std::move(options.text));
}

Json ObjectSchema(Json properties, std::initializer_list<std::string_view> required) {
    return ClosedObject(std::move(properties), required);
}

Json ObjectSchema(Json properties, const std::vector<std::string>& required) {
    return ClosedObject(std::move(properties), required);
}

Json EmptyObjectSchema() {
    return Members(2).Add("additionalProperties", false).Add("type", "object").Take();
}

Json NoPropertiesSchema() {
    return ObjectSchema(Json::MakeObject(), {});
}

Json Properties(std::initializer_list<PropertyRow> members) {
    // Rows come in the table's order: their names are sorted once, then each schema is moved straight
    // to its place, rather than inserted one by one.
    std::vector<const PropertyRow*> order;
    order.reserve(members.size());
    for (const PropertyRow& row : members) order.push_back(&row);
    std::stable_sort(order.begin(), order.end(),
                     [](const PropertyRow* a, const PropertyRow* b) { return a->name < b->name; });
    Json::Object properties;
    properties.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A name given twice keeps its last schema, as setting it twice would.
        if (i + 1 < order.size() && order[i + 1]->name == order[i]->name) continue;
        properties.emplace_back(std::string(order[i]->name), std::move(order[i]->schema));
    }
    return Json(std::move(properties));
}

}  // namespace wn::catalog
