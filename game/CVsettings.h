// CV.INI, section [MiniBridge]: every key the game reads or writes, with
// its default, in one place.
#pragma once

#include <QByteArray>
#include <QString>

namespace mb {

struct CVglob;

// The keys not held in CVglob's own fields (YourSeat, PlayerMode,
// Control, HandDisplayMode live there).
struct CVsettings {
    int SymbolNo = 0;            // notation set 0..10
    int Language = 0;            // 0, 1, 2, 3, 4 or 30
    int PlayLevel = 2;           // 1..4 (4 the Expert)
    int TenMode = 1;             // key T-10: 1 "T", anything else "10"
    QString CardFaceType = "L";  // non-empty: "j" faces, empty: "s" faces
    QString CardBackType = "1";  // set letter of the card backs
    int ScreenSizeMax = 1;       // largest table size class allowed
    int TrustSignals = 0;
    int LeadFromAK = 0;
    int ShowInfo = 1;
    int TeachingHint = 0;  // the hint also gives every card's double-dummy value

    bool tenAsT() const { return TenMode == 1; }
};

inline const char* const SettingsSection = "MiniBridge";

// ProgramDir + "CV.INI".
QString SettingsPath(const QString& programDir);

// Reads every game key of [MiniBridge] into g and g.Settings; missing keys
// and a missing file give the defaults. A stored PlayerMode 2 is read as
// 1, and Control is recomputed when PlayerMode is 1.
void ReadSettings(const QString& iniPath, CVglob& g);
// The same over the bytes of a CV.INI.
void ReadSettingsText(const QByteArray& bytes, CVglob& g);

// Control from PlayerMode: mode 1 (and 2, 4) plays YourSeat only, mode 0
// none; mode 3 keeps the ticked seats.
void RecomputeControl(CVglob& g);

// Save Option Settings: YourSeat, PlayerMode, ControlNorth, ControlSouth,
// ControlEast, ControlWest, HandDisplayMode, PlayLevel, TrustSignals,
// LeadFromAK, in this order. The file is replaced through a temporary
// file, so a failed write leaves it as it was. Returns false when it cannot
// be written, or when a file there cannot be read (its other lines would be
// lost).
bool SaveOptionSettings(const QString& iniPath, const CVglob& g);
// The bytes Save Option Settings makes of a CV.INI's bytes.
QByteArray OptionSettingsText(const QByteArray& bytes, const CVglob& g);

// The Language dialog's keys.
void ReadLanguageSettings(const QString& iniPath, int& symbolNo, int& language);
bool WriteLanguageSettings(const QString& iniPath, int symbolNo, int language);

// ShowInfo: read when the How to Play window opens, written when it closes.
int ReadShowInfo(const QString& iniPath);
bool WriteShowInfo(const QString& iniPath, int showInfo);

}  // namespace mb
