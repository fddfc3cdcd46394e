// Fixed-column text helpers used by every file writer and reader.
// Columns are 1-based, one byte per column.
#pragma once

#include <string>
#include <string_view>

namespace mb {

// Integer right-aligned in width (longer numbers are not cut).
std::string IntField(long v, int width);
// Text left-aligned, padded with blanks or cut to width.
std::string TextField(std::string_view s, int width);
// Columns col..col+width-1 of line (missing columns read as blanks).
std::string_view Columns(std::string_view line, int col, int width);
std::string_view Trim(std::string_view s);
// A numeric field read back by cutting its columns and trimming blanks;
// false when the trimmed text is empty or not a whole number.
bool ReadIntField(std::string_view line, int col, int width, long& out);
bool ParseInt(std::string_view s, long& out);
// Line ends: files are written with CR LF, readers accept LF alone.
constexpr const char* Crlf = "\r\n";
std::string_view StripLineEnd(std::string_view line);

}  // namespace mb
