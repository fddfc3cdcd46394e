// The CV.INI reader, and Save Option Settings over what it read: the keys
// it writes read back as written.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "CVglob.h"
#include "CVsettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto g = std::make_unique<mb::CVglob>();
    mb::ReadSettingsText(bytes, *g);
    // Values of their own, so that a key not written shows.
    g->YourSeat = 2;
    g->PlayerMode = 3;
    g->Control[0] = 1;
    g->Control[1] = 0;
    g->Control[2] = 0;
    g->Control[3] = 1;
    g->HandDisplayMode = 1;
    g->Settings.PlayLevel = 3;
    g->Settings.TrustSignals = 1;
    g->Settings.LeadFromAK = 1;
    auto back = std::make_unique<mb::CVglob>();
    mb::ReadSettingsText(mb::OptionSettingsText(bytes, *g), *back);
    if (back->YourSeat != 2 || back->PlayerMode != 3 || back->Control[0] != 1 ||
        back->Control[1] != 0 || back->Control[2] != 0 || back->Control[3] != 1 ||
        back->HandDisplayMode != 1 || back->Settings.PlayLevel != 3 ||
        back->Settings.TrustSignals != 1 || back->Settings.LeadFromAK != 1)
        std::abort();
    return 0;
}
