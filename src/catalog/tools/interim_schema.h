#pragma once
// Stand-in input schemas for tools whose full property definitions are not written yet.
// Each property keeps its real name and JSON type, is described by its name alone, and takes the
// widest bounds its type allows, so a call is refused only for an unknown or missing argument or a
// value of the wrong kind. A tool's full schema replaces its stand-in as a whole.

#include <string>
#include <vector>

#include "platform/json.h"

namespace wn::catalog {

enum class Interim { Boolean, Integer, Number, String, Object, IntegerList, NumberList, StringList, ObjectList };

struct InterimProperty {
    std::string name;
    Interim kind;
};

platform::Json InterimPropertySchema(const InterimProperty& property);

// A closed object of the given properties; "required" keeps the given order.
platform::Json InterimSchema(std::vector<InterimProperty> properties, std::vector<std::string> required = {});

}  // namespace wn::catalog
