#pragma once
// The guide and user-guide commands' shared document: the help book as JSON.

#include "platform/json.h"

namespace wn::cli {

// {"pages":[{"id","markdown","section","title"},...],"schema_version":1}, built afresh on every call.
// Served by "zorv user-guide --json" and by the resource zorv://help/book.
platform::Json HelpBookJson();

}  // namespace wn::cli
