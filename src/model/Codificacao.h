#pragma once
// The one pair of conversions between the Windows-1252 bytes the core holds and Unicode (UTF-8),
// used at every edge: Qt widgets, SQL, the terminal, and message texts written in the sources.

#include <string>
#include <string_view>

// Every byte maps to a character; the five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, so nothing is lost.
std::string cp1252ParaUtf8(std::string_view cp1252);

// Characters outside Windows-1252 and malformed UTF-8 sequences become '?'.
std::string utf8ParaCp1252(std::string_view utf8);
