#include "catalog/schema_builders.h"

namespace wn::catalog {

using platform::Json;

namespace {

Json Fragment(const char* type) {
    Json schema = Json::MakeObject();
    schema.Set("type", type);
    return schema;
}

void SetDescription(Json& schema, std::string description) {
    if (!description.empty()) schema.Set("description", std::move(description));
}

}  // namespace

Json StringSchema(std::string description) {
    Json schema = Fragment("string");
    SetDescription(schema, std::move(description));
    return schema;
}

Json BooleanSchema(std::string description) {
    Json schema = Fragment("boolean");
    SetDescription(schema, std::move(description));
    return schema;
}

Json IntegerSchema(std::int64_t minimum, std::optional<std::int64_t> maximum, std::string description) {
    Json schema = Fragment("integer");
    schema.Set("minimum", minimum);
    if (maximum) schema.Set("maximum", *maximum);
    SetDescription(schema, std::move(description));
    return schema;
}

Json NumberSchema(double minimum, std::optional<double> maximum, std::string description) {
    Json schema = Fragment("number");
    schema.Set("minimum", minimum);
    if (maximum) schema.Set("maximum", *maximum);
    SetDescription(schema, std::move(description));
    return schema;
}

Json StringEnumSchema(std::vector<std::string> values, std::string description) {
    Json schema = Fragment("string");
    Json list = Json::MakeArray();
    for (std::string& value : values) list.PushBack(std::move(value));
    schema.Set("enum", std::move(list));
    SetDescription(schema, std::move(description));
    return schema;
}

Json ArraySchema(Json items, std::uint64_t minItems, std::optional<std::uint64_t> maxItems, bool uniqueItems,
                 std::string description) {
    Json schema = Fragment("array");
    schema.Set("items", std::move(items));
    schema.Set("minItems", static_cast<std::int64_t>(minItems));
    if (maxItems) schema.Set("maxItems", static_cast<std::int64_t>(*maxItems));
    if (uniqueItems) schema.Set("uniqueItems", true);
    SetDescription(schema, std::move(description));
    return schema;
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

Json ObjectSchema(Json properties, std::vector<std::string> required) {
    Json schema = Fragment("object");
    schema.Set("properties", std::move(properties));
    schema.Set("additionalProperties", false);
    if (!required.empty()) {
        Json names = Json::MakeArray();
        for (std::string& name : required) names.PushBack(std::move(name));
        schema.Set("required", std::move(names));
    }
    return schema;
}

Json EmptyObjectSchema() {
    Json schema = Fragment("object");
    schema.Set("additionalProperties", false);
    return schema;
}

Json NoPropertiesSchema() { return ObjectSchema(Json::MakeObject(), {}); }

Json Properties(std::initializer_list<std::pair<std::string, Json>> members) {
    Json properties = Json::MakeObject();
    for (const auto& [name, schema] : members) properties.Set(name, schema);
    return properties;
}

}  // namespace wn::catalog
