// Writing a file so that it is never left half written: the bytes go to
// a temporary file in the same folder, are flushed to the disk and then
// renamed over the old name. A failed write (full disk, folder not
// writable, a folder of that name) leaves the old file as it was.
#pragma once

#include <string>
#include <string_view>

namespace mb {

// Replaces path with bytes; false, with the old file untouched and no
// temporary file left behind, when any step fails.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

}  // namespace mb
