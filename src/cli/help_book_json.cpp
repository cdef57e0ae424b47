/*
 * Builds the help book as JSON: one object per catalog page in catalog order, with the wide-string
 * section, title and Markdown converted to UTF-8 and the id set as it is, all under schema_version
 * 1.
 */
#include "cli/help_book_json.h"

#include "catalog/help_book.h"
#include "platform/text.h"

#include <cstdint>
#include <utility>

namespace wn::cli {

using platform::Json;

Json HelpBookJson() {
    Json pages = Json::MakeArray();
    for (const catalog::HelpPage& page : catalog::BuildHelpBook()) {
        Json entry = Json::MakeObject();
        entry.Set("id", page.id);
        entry.Set("section", platform::WideToUtf8(page.section));
        entry.Set("title", platform::WideToUtf8(page.title));
        entry.Set("markdown", platform::WideToUtf8(page.markdown));
        pages.PushBack(std::move(entry));
    }
    Json book = Json::MakeObject();
    book.Set("schema_version", static_cast<std::int64_t>(1));
    book.Set("pages", std::move(pages));
    return book;
}

}  // namespace wn::cli
