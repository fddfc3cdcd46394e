// CV.INI's reader, as the auto player and the game use it.
#include <cstdint>
#include <string_view>

#include "records/CVini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    mb::IniText ini(text);
    for (const mb::CvIniKey& k : mb::CvIniKeys) {
        ini.read(k.id);
        ini.readText(k.id);
    }
    ini.write(mb::CvIni::PlayLevel, 3);
    if (mb::IniText(ini.text()).read(mb::CvIni::PlayLevel) != 3) __builtin_trap();
    return 0;
}
