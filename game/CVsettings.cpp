/*
 * Moves the game's settings between CV.INI and CVglob, from disk or from bytes in memory. Both
 * forms share one reader and one option writer, so they treat the keys alike. Bad values are
 * repaired while reading; the writers store what they are given. Each save reads the present file
 * first, changes its own keys in that copy and hands the whole back, so the option, language and
 * ShowInfo saves leave one another's keys alone.
 */
#include "CVsettings.h"

#include <QFile>

#include "CVglob.h"
#include "records/CVini.h"

namespace mb {

// CV.INI through records/CVini.h rather than QSettings: section and key
// names match without regard to case, a rewrite keeps every other line,
// comment and section (cvauto's "[Development Options]" would come back
// from QSettings as "[Development%20Options]"), and lines end in CR LF.
namespace {

std::string Path(const QString& path) { return QFile::encodeName(path).toStdString(); }
// A view and not a copy: b must outlive it.
std::string_view Bytes(const QByteArray& b) { return {b.constData(), size_t(b.size())}; }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Indexed by seat as CVglob's Control is: 0 North, 1 South, 2 East, 3 West.
constexpr CvIni ControlKeys[4] = {CvIni::ControlNorth, CvIni::ControlSouth, CvIni::ControlEast,
                                  CvIni::ControlWest};

}  // namespace

QString SettingsPath(const QString& programDir) { return programDir + "CV.INI"; }

void RecomputeControl(CVglob& g) {
    if (g.PlayerMode == 3) return;
    for (int s = 0; s < 4; ++s) g.Control[s] = 0;
    if (g.PlayerMode != 0 && g.YourSeat >= 0 && g.YourSeat < 4) g.Control[g.YourSeat] = 1;
}

namespace {

void ReadSettingsFrom(const IniText& ini, CVglob& g) {
    CVsettings& s = g.Settings;
    const CVsettings def;

    s.SymbolNo = ini.read(CvIni::SymbolNo);
    s.Language = ini.read(CvIni::Language);
    g.YourSeat = ini.read(CvIni::YourSeat);
    // A seat outside 0..3 cannot be drawn at the bottom.
    if (g.YourSeat < 0 || g.YourSeat > 3) g.YourSeat = IniDefault(CvIni::YourSeat);
    g.PlayerMode = ini.read(CvIni::PlayerMode);
    // Comes before the test for mode 1 below, so that a stored 2 also gets its Control rebuilt
    // from YourSeat.
    if (g.PlayerMode == 2) g.PlayerMode = 1;
    // Only a stored 1 counts as a tick. Modes 0 and 1 overwrite these values below; mode 3 keeps
    // them.
    for (int seat = 0; seat < 4; ++seat) g.Control[seat] = ini.read(ControlKeys[seat]) == 1 ? 1 : 0;
    if (g.PlayerMode == 1) RecomputeControl(g);
    // Demonstration: the computer plays every seat, whatever ticks an
    // edited file still carries.
    if (g.PlayerMode == 0)
        for (int& c : g.Control) c = 0;
    g.HandDisplayMode = ini.read(CvIni::HandDisplayMode);
    s.PlayLevel = ini.read(CvIni::PlayLevel);
    // The engine and the closed room know levels 1 to 4 only.
    if (s.PlayLevel < 1 || s.PlayLevel > 4) s.PlayLevel = def.PlayLevel;
    s.TenMode = ini.read(CvIni::TenMode);
    // Cut to the first character; an empty value stays empty.
    s.CardFaceType = Q(ini.readText(CvIni::CardFaceType)).left(1);
    s.CardBackType = Q(ini.readText(CvIni::CardBackType)).left(1);
    s.ScreenSizeMax = ini.read(CvIni::ScreenSizeMax);
    s.TrustSignals = ini.read(CvIni::TrustSignals);
    s.LeadFromAK = ini.read(CvIni::LeadFromAK);
    s.ShowInfo = ini.read(CvIni::ShowInfo);
    s.TeachingHint = ini.read(CvIni::TeachingHint) == 1 ? 1 : 0;
}

void WriteOptionSettings(IniText& ini, const CVglob& g) {
    ini.write(CvIni::YourSeat, g.YourSeat);
    ini.write(CvIni::PlayerMode, g.PlayerMode);
    for (int seat = 0; seat < 4; ++seat) ini.write(ControlKeys[seat], g.Control[seat]);
    ini.write(CvIni::HandDisplayMode, g.HandDisplayMode);
    ini.write(CvIni::PlayLevel, g.Settings.PlayLevel);
    ini.write(CvIni::TrustSignals, g.Settings.TrustSignals);
    ini.write(CvIni::LeadFromAK, g.Settings.LeadFromAK);
    ini.write(CvIni::TeachingHint, g.Settings.TeachingHint);
}

}  // namespace

void ReadSettings(const QString& iniPath, CVglob& g) {
    ReadSettingsFrom(ReadIniFile(Path(iniPath)).ini, g);
}

void ReadSettingsText(const QByteArray& bytes, CVglob& g) {
    ReadSettingsFrom(IniText(Bytes(bytes)), g);
}

bool SaveOptionSettings(const QString& iniPath, const CVglob& g) {
    IniFile file = ReadIniFile(Path(iniPath));
    WriteOptionSettings(file.ini, g);
    return SaveIniFile(Path(iniPath), file);
}

QByteArray OptionSettingsText(const QByteArray& bytes, const CVglob& g) {
    IniText ini(Bytes(bytes));
    WriteOptionSettings(ini, g);
    return QByteArray::fromStdString(ini.text());
}

// The two numbers come back as stored, with no range check here.
void ReadLanguageSettings(const QString& iniPath, int& symbolNo, int& language) {
    const IniText ini = ReadIniFile(Path(iniPath)).ini;
    symbolNo = ini.read(CvIni::SymbolNo);
    language = ini.read(CvIni::Language);
}

bool WriteLanguageSettings(const QString& iniPath, int symbolNo, int language) {
    IniFile file = ReadIniFile(Path(iniPath));
    file.ini.write(CvIni::SymbolNo, symbolNo);
    file.ini.write(CvIni::Language, language);
    return SaveIniFile(Path(iniPath), file);
}

int ReadShowInfo(const QString& iniPath) {
    return ReadIniFile(Path(iniPath)).ini.read(CvIni::ShowInfo);
}

// Reads the file again instead of keeping an earlier copy, so options saved while the window was
// open are not undone.
bool WriteShowInfo(const QString& iniPath, int showInfo) {
    IniFile file = ReadIniFile(Path(iniPath));
    file.ini.write(CvIni::ShowInfo, showInfo);
    return SaveIniFile(Path(iniPath), file);
}

}  // namespace mb
