#pragma once
// The help book as one JSON document, shared by "zorv user-guide --json" and the resource zorv://help/book.

#include "platform/json.h"

namespace wn::cli {

// {"pages":[{"id","markdown","section","title"},...],"schema_version":1}, built afresh on every call.
platform::Json HelpBookJson();

}  // namespace wn::cli
