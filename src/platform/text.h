#pragma once
// UTF-8 <-> UTF-16 conversion: never fails, bad sequences become U+FFFD.
// Wide strings hold UTF-16 code units on every platform (one unit per wchar_t).

#include <string>
#include <string_view>

namespace wn::platform {

std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view text);

}  // namespace wn::platform
