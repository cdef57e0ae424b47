/*
 * Builds JSON input schemas from name-and-kind property lists. InterimSchema turns each property
 * into a schema through InterimPropertySchema, collects them under their names, and hands that
 * members object, with the required names, to ObjectSchema. Scalar kinds pass their C++ type's
 * lowest value as the first bound and no second bound. List kinds wrap an item schema chosen by
 * Element. Object kinds, and object items, become open objects that accept any members.
 */
#include "catalog/tools/interim_schema.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "catalog/schema_builders.h"

namespace wn::catalog {

using platform::Json;

namespace {

// The two limits differ on purpose: for double, lowest() is the most negative finite value, while
// min() would be the smallest positive one and would refuse zero and all negatives.
constexpr std::int64_t kLowestInteger = std::numeric_limits<std::int64_t>::min();
constexpr double kLowestNumber = std::numeric_limits<double>::lowest();

// An object whose members are not known yet: any object passes.
Json OpenObject(std::string description) {
    Json schema = Json::MakeObject();
    schema.Set("type", "object");
    if (!description.empty()) schema.Set("description", std::move(description));
    return schema;
}

// Picks the item schema for a list. ObjectList and every non-list kind reach the default, an open
// object with an empty description, so each object item accepts any members.
Json Element(Interim kind) {
    switch (kind) {
    case Interim::IntegerList: return IntegerSchema(kLowestInteger);
    case Interim::NumberList: return NumberSchema(kLowestNumber);
    case Interim::StringList: return StringSchema();
    default: return OpenObject({});
    }
}

}  // namespace

Json InterimPropertySchema(const InterimProperty& property) {
    const std::string& text = property.name;
    switch (property.kind) {
    case Interim::Boolean: return BooleanSchema(text);
    case Interim::Integer: return IntegerSchema(kLowestInteger, std::nullopt, text);
    case Interim::Number: return NumberSchema(kLowestNumber, std::nullopt, text);
    case Interim::String: return StringSchema(text);
    case Interim::Object: return OpenObject(text);
    case Interim::IntegerList:
    case Interim::NumberList:
    case Interim::StringList:
    // Only the array carries the description text; its items come from Element without one.
    case Interim::ObjectList: return ArraySchema(Element(property.kind), 0, std::nullopt, false, text);
    }
    // Reached only when kind holds a value outside the enumerators, for example through a cast,
    // since each case above returns; such a property accepts any object.
    return OpenObject(text);
}

Json InterimSchema(std::vector<InterimProperty> properties, std::vector<std::string> required) {
    Json members = Json::MakeObject();
    // Members are keyed by property name. The required list is passed on unchecked, so it can name
    // a property that is not in the list.
    for (const InterimProperty& property : properties) members.Set(property.name, InterimPropertySchema(property));
    return ObjectSchema(std::move(members), std::move(required));
}

}  // namespace wn::catalog
