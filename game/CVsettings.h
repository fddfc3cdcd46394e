// The game's settings of CV.INI, section [MiniBridge]; the keys, their
// sections and defaults are the table of records/CVini.h.
#pragma once

#include <QByteArray>
#include <QString>

#include "records/CVini.h"

namespace mb {

struct CVglob;

// The keys not held in CVglob's own fields (YourSeat, PlayerMode,
// Control, HandDisplayMode live there).
struct CVsettings {
    int SymbolNo = IniDefault(CvIni::SymbolNo);    // notation set 0..10
    int Language = IniDefault(CvIni::Language);    // 0, 1, 2, 3, 4 or 30
    int PlayLevel = IniDefault(CvIni::PlayLevel);  // 1..4 (4 the Expert)
    int TenMode = IniDefault(CvIni::TenMode);      // key T-10: 1 "T", anything else "10"
    // Non-empty: "j" faces, empty: "s" faces.
    QString CardFaceType = IniDefaultText(CvIni::CardFaceType);
    QString CardBackType = IniDefaultText(CvIni::CardBackType);  // set letter of the card backs
    int ScreenSizeMax = IniDefault(CvIni::ScreenSizeMax);        // largest table size class allowed
    int TrustSignals = IniDefault(CvIni::TrustSignals);
    int LeadFromAK = IniDefault(CvIni::LeadFromAK);
    int ShowInfo = IniDefault(CvIni::ShowInfo);
    // The hint also gives every card's double-dummy value.
    int TeachingHint = IniDefault(CvIni::TeachingHint);

    bool tenAsT() const { return TenMode == 1; }
};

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
// LeadFromAK, TeachingHint, in this order. The file is replaced through a temporary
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
