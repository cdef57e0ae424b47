// Converts hex-coded input lines for text_codec_check.py:
//   "w <units>" (UTF-16 units, four hex digits each) prints the UTF-8 bytes of WideToUtf8 in hex;
//   "u <bytes>" (two hex digits each) prints the UTF-16 units of Utf8ToWide, four hex digits each;
//   "j <bytes>" prints the bytes of those bytes written as a JSON string.

#include "platform/json.h"
#include "platform/text.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

unsigned HexDigits(const std::string& text, std::size_t at, std::size_t count) {
    return static_cast<unsigned>(std::stoul(text.substr(at, count), nullptr, 16));
}

}  // namespace

int main() {
    std::string line;
    std::string out;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() < 2) return 2;
        const std::string hex = line.substr(2);
        out.clear();
        char buffer[8];
        if (line[0] == 'w') {
            std::wstring wide;
            for (std::size_t i = 0; i + 4 <= hex.size(); i += 4)
                wide.push_back(static_cast<wchar_t>(HexDigits(hex, i, 4)));
            for (unsigned char byte : wn::platform::WideToUtf8(wide)) {
                std::snprintf(buffer, sizeof buffer, "%02x", byte);
                out += buffer;
            }
        } else if (line[0] == 'j') {
            std::string bytes;
            for (std::size_t i = 0; i + 2 <= hex.size(); i += 2)
                bytes.push_back(static_cast<char>(HexDigits(hex, i, 2)));
            for (unsigned char byte : wn::platform::Json(std::move(bytes)).Dump()) {
                std::snprintf(buffer, sizeof buffer, "%02x", byte);
                out += buffer;
            }
        } else if (line[0] == 'u') {
            std::string bytes;
            for (std::size_t i = 0; i + 2 <= hex.size(); i += 2)
                bytes.push_back(static_cast<char>(HexDigits(hex, i, 2)));
            for (wchar_t unit : wn::platform::Utf8ToWide(bytes)) {
                std::snprintf(buffer, sizeof buffer, "%04x", static_cast<unsigned>(unit));
                out += buffer;
            }
        } else {
            return 2;
        }
        std::cout << out << '\n';
    }
    return 0;
}
