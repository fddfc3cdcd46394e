// CV.INI, the settings file of the game and the auto player: every key
// with its section and default in one table, and a reader and writer of
// INI text that leaves the rest of the file as the user left it.
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace mb {

// The keys of CV.INI, in the order of CvIniKeys.
enum class CvIni {
    SymbolNo,
    Language,
    YourSeat,
    PlayerMode,
    ControlNorth,
    ControlSouth,
    ControlEast,
    ControlWest,
    HandDisplayMode,
    PlayLevel,
    TenMode,
    CardFaceType,
    CardBackType,
    ScreenSizeMax,
    TrustSignals,
    LeadFromAK,
    ShowInfo,
    TeachingHint,
    AutoplayDebugMode,
};

struct CvIniKey {
    CvIni id;
    const char* section;
    const char* key;
    int number;        // the default of a number key
    const char* text;  // the default of a text key; null for a number key
};

inline constexpr const char* CvIniMain = "MiniBridge";
inline constexpr const char* CvIniDevelopment = "Development Options";

// clang-format off
inline constexpr CvIniKey CvIniKeys[] = {
    {CvIni::SymbolNo,          CvIniMain,        "SymbolNo",          0, nullptr},  // notation set 0..10
    {CvIni::Language,          CvIniMain,        "Language",          0, nullptr},  // 0, 1, 2, 3, 4 or 30
    {CvIni::YourSeat,          CvIniMain,        "YourSeat",          1, nullptr},  // seat at the bottom
    {CvIni::PlayerMode,        CvIniMain,        "PlayerMode",        1, nullptr},  // 0 demo, 1 normal, 3 multi
    {CvIni::ControlNorth,      CvIniMain,        "ControlNorth",      0, nullptr},  // 1: the user plays it
    {CvIni::ControlSouth,      CvIniMain,        "ControlSouth",      0, nullptr},
    {CvIni::ControlEast,       CvIniMain,        "ControlEast",       0, nullptr},
    {CvIni::ControlWest,       CvIniMain,        "ControlWest",       0, nullptr},
    {CvIni::HandDisplayMode,   CvIniMain,        "HandDisplayMode",   0, nullptr},  // 1: all hands face up
    {CvIni::PlayLevel,         CvIniMain,        "PlayLevel",         2, nullptr},  // 1..4, 4 the Expert
    {CvIni::TenMode,           CvIniMain,        "T-10",              1, nullptr},  // 1 "T", else "10"
    {CvIni::CardFaceType,      CvIniMain,        "CardFaceType",      0, "L"},      // non-empty: "j" faces
    {CvIni::CardBackType,      CvIniMain,        "CardBackType",      0, "1"},      // set of the card backs
    {CvIni::ScreenSizeMax,     CvIniMain,        "ScreenSizeMax",     1, nullptr},  // largest table size
    {CvIni::TrustSignals,      CvIniMain,        "TrustSignals",      0, nullptr},
    {CvIni::LeadFromAK,        CvIniMain,        "LeadFromAK",        0, nullptr},
    {CvIni::ShowInfo,          CvIniMain,        "ShowInfo",          1, nullptr},  // How to Play at start
    {CvIni::TeachingHint,      CvIniMain,        "TeachingHint",      0, nullptr},  // 1: the hint's card values
    {CvIni::AutoplayDebugMode, CvIniDevelopment, "AutoplayDebugMode", 0, nullptr},  // cvauto's development mode
};
// clang-format on

static_assert([] {
    for (int i = 0; i < int(std::size(CvIniKeys)); ++i)
        if (int(CvIniKeys[i].id) != i) return false;
    return true;
}());

constexpr const CvIniKey& IniKeyOf(CvIni k) { return CvIniKeys[int(k)]; }
constexpr int IniDefault(CvIni k) { return IniKeyOf(k).number; }
constexpr const char* IniDefaultText(CvIni k) { return IniKeyOf(k).text; }

// The lines of an INI file. Section and key names match without regard to
// case, as in the Windows INI files CV.INI comes from; the first matching
// section and the first matching key in it count, so keys that differ
// only in case stay in the file as they are. Lines starting with ';' are
// comments. A rewrite keeps every other line, comment and section.
class IniText {
  public:
    IniText() = default;
    // Lines end in CR LF or LF alone.
    explicit IniText(std::string_view bytes);

    // The value of a key, trimmed; false when the section or key is missing.
    bool find(std::string_view section, std::string_view key, std::string& value) const;
    // A whole number; def when the key is missing or holds no number.
    int readInt(std::string_view section, std::string_view key, int def) const;
    std::string readText(std::string_view section, std::string_view key,
                         std::string_view def) const;
    // A key of the table, with its default.
    int read(CvIni k) const;
    std::string readText(CvIni k) const;

    // Sets a key: its line is replaced where it stands, or the key is added
    // after the last non-blank line of its section, or the section is
    // added at the end of the file.
    void write(std::string_view section, std::string_view key, std::string_view value);
    void write(CvIni k, int value);
    void write(CvIni k, std::string_view value);

    // The lines, each ended by CR LF.
    std::string text() const;

  private:
    int sectionLine(std::string_view section) const;
    int keyLine(std::string_view section, std::string_view key) const;

    std::vector<std::string> lines_;
};

// A CV.INI file as read: its text, and whether a file there could not be
// read (it is then not replaced by one without its other lines).
struct IniFile {
    IniText ini;
    bool unreadable = false;
};
// A missing file reads as empty.
IniFile ReadIniFile(const std::string& path);
// Replaces the file through a temporary one, so that a failed write leaves
// it as it was. False when it cannot be written, or when the file there
// could not be read.
bool SaveIniFile(const std::string& path, const IniFile& file);

}  // namespace mb
