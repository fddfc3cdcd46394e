#include "CVsettings.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "CVglob.h"
#include "records/CVatomicFile.h"

namespace mb {

// A small INI reader and writer of our own rather than QSettings: section
// and key names match without regard to case, as the Windows INI files
// that CV.INI comes from do; a rewrite keeps every other line, comment and
// section (cvauto's "[Development Options]" would come back from QSettings
// as "[Development%20Options]"); and lines end in CR LF.
namespace {

class IniFile {
  public:
    explicit IniFile(const QString& path) : path_(path) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) {
            parse(f.readAll());
            // A file there that cannot be read is not replaced by a new one
            // without its other lines.
            unreadable_ = f.error() != QFileDevice::NoError;
        } else {
            unreadable_ = QFileInfo::exists(path);
        }
    }
    explicit IniFile(const QByteArray& bytes) { parse(bytes); }

    bool find(const QString& section, const QString& key, QString& value) const {
        const int i = keyLine(section, key);
        if (i < 0) return false;
        const QString& l = lines_[i];
        value = l.mid(l.indexOf('=') + 1).trimmed();
        return true;
    }

    int readInt(const QString& section, const QString& key, int def) const {
        QString v;
        if (!find(section, key, v)) return def;
        bool ok = false;
        const int n = v.toInt(&ok);
        return ok ? n : def;
    }

    QString readText(const QString& section, const QString& key, const QString& def) const {
        QString v;
        return find(section, key, v) ? v : def;
    }

    void write(const QString& section, const QString& key, const QString& value) {
        const QString line = key + "=" + value;
        const int i = keyLine(section, key);
        if (i >= 0) {
            lines_[i] = line;
            return;
        }
        const int s = sectionLine(section);
        if (s < 0) {
            if (!lines_.isEmpty() && !lines_.back().trimmed().isEmpty()) lines_.append("");
            lines_.append("[" + section + "]");
            lines_.append(line);
            return;
        }
        // After the last non-blank line of the section.
        int at = s + 1, last = s;
        for (; at < lines_.size() && !isSection(lines_[at]); ++at)
            if (!lines_[at].trimmed().isEmpty()) last = at;
        lines_.insert(last + 1, line);
    }

    QByteArray text() const {
        QByteArray out;
        for (const QString& l : lines_) out += l.toUtf8() + "\r\n";
        return out;
    }

    bool save() const {
        if (unreadable_) return false;
        const QByteArray out = text();
        return WriteFileAtomic(QFile::encodeName(path_).toStdString(),
                               std::string_view(out.constData(), size_t(out.size())));
    }

  private:
    void parse(const QByteArray& bytes) {
        lines_ = QString::fromUtf8(bytes).split('\n');
        for (QString& l : lines_)
            if (l.endsWith('\r')) l.chop(1);
        if (!lines_.isEmpty() && lines_.back().isEmpty()) lines_.pop_back();
    }

    static bool isSection(const QString& l) { return l.trimmed().startsWith('['); }

    int sectionLine(const QString& section) const {
        for (int i = 0; i < lines_.size(); ++i) {
            const QString t = lines_[i].trimmed();
            if (t.startsWith('[') && t.endsWith(']') &&
                t.mid(1, t.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    int keyLine(const QString& section, const QString& key) const {
        const int s = sectionLine(section);
        if (s < 0) return -1;
        for (int i = s + 1; i < lines_.size() && !isSection(lines_[i]); ++i) {
            const QString& l = lines_[i];
            const int eq = l.indexOf('=');
            if (eq <= 0 || l.trimmed().startsWith(';')) continue;
            if (l.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) return i;
        }
        return -1;
    }

    QString path_;
    QStringList lines_;
    bool unreadable_ = false;
};

const char* const ControlKeys[4] = {"ControlNorth", "ControlSouth", "ControlEast", "ControlWest"};

}  // namespace

QString SettingsPath(const QString& programDir) { return programDir + "CV.INI"; }

void RecomputeControl(CVglob& g) {
    if (g.PlayerMode == 3) return;
    for (int s = 0; s < 4; ++s) g.Control[s] = 0;
    if (g.PlayerMode != 0 && g.YourSeat >= 0 && g.YourSeat < 4) g.Control[g.YourSeat] = 1;
}

namespace {

void ReadSettingsFrom(const IniFile& ini, CVglob& g) {
    const QString sec = SettingsSection;
    CVsettings& s = g.Settings;
    const CVsettings def;

    s.SymbolNo = ini.readInt(sec, "SymbolNo", def.SymbolNo);
    s.Language = ini.readInt(sec, "Language", def.Language);
    g.YourSeat = ini.readInt(sec, "YourSeat", 1);
    // A seat outside 0..3 cannot be drawn at the bottom.
    if (g.YourSeat < 0 || g.YourSeat > 3) g.YourSeat = 1;
    g.PlayerMode = ini.readInt(sec, "PlayerMode", 1);
    if (g.PlayerMode == 2) g.PlayerMode = 1;
    for (int seat = 0; seat < 4; ++seat)
        g.Control[seat] = ini.readInt(sec, ControlKeys[seat], 0) == 1 ? 1 : 0;
    if (g.PlayerMode == 1) RecomputeControl(g);
    // Demonstration: the computer plays every seat, whatever ticks an
    // edited file still carries.
    if (g.PlayerMode == 0)
        for (int& c : g.Control) c = 0;
    g.HandDisplayMode = ini.readInt(sec, "HandDisplayMode", 0);
    s.PlayLevel = ini.readInt(sec, "PlayLevel", def.PlayLevel);
    // The engine and the closed room know levels 1 to 4 only.
    if (s.PlayLevel < 1 || s.PlayLevel > 4) s.PlayLevel = def.PlayLevel;
    s.TenMode = ini.readInt(sec, "T-10", def.TenMode);
    s.CardFaceType = ini.readText(sec, "CardFaceType", def.CardFaceType).left(1);
    s.CardBackType = ini.readText(sec, "CardBackType", def.CardBackType).left(1);
    s.ScreenSizeMax = ini.readInt(sec, "ScreenSizeMax", def.ScreenSizeMax);
    s.TrustSignals = ini.readInt(sec, "TrustSignals", def.TrustSignals);
    s.LeadFromAK = ini.readInt(sec, "LeadFromAK", def.LeadFromAK);
    s.ShowInfo = ini.readInt(sec, "ShowInfo", def.ShowInfo);
    s.TeachingHint = ini.readInt(sec, "TeachingHint", def.TeachingHint) == 1 ? 1 : 0;
}

void WriteOptionSettings(IniFile& ini, const CVglob& g) {
    const QString sec = SettingsSection;
    ini.write(sec, "YourSeat", QString::number(g.YourSeat));
    ini.write(sec, "PlayerMode", QString::number(g.PlayerMode));
    for (int seat = 0; seat < 4; ++seat)
        ini.write(sec, ControlKeys[seat], QString::number(g.Control[seat]));
    ini.write(sec, "HandDisplayMode", QString::number(g.HandDisplayMode));
    ini.write(sec, "PlayLevel", QString::number(g.Settings.PlayLevel));
    ini.write(sec, "TrustSignals", QString::number(g.Settings.TrustSignals));
    ini.write(sec, "LeadFromAK", QString::number(g.Settings.LeadFromAK));
    ini.write(sec, "TeachingHint", QString::number(g.Settings.TeachingHint));
}

}  // namespace

void ReadSettings(const QString& iniPath, CVglob& g) { ReadSettingsFrom(IniFile(iniPath), g); }

void ReadSettingsText(const QByteArray& bytes, CVglob& g) { ReadSettingsFrom(IniFile(bytes), g); }

bool SaveOptionSettings(const QString& iniPath, const CVglob& g) {
    IniFile ini(iniPath);
    WriteOptionSettings(ini, g);
    return ini.save();
}

QByteArray OptionSettingsText(const QByteArray& bytes, const CVglob& g) {
    IniFile ini(bytes);
    WriteOptionSettings(ini, g);
    return ini.text();
}

void ReadLanguageSettings(const QString& iniPath, int& symbolNo, int& language) {
    const IniFile ini(iniPath);
    symbolNo = ini.readInt(SettingsSection, "SymbolNo", 0);
    language = ini.readInt(SettingsSection, "Language", 0);
}

bool WriteLanguageSettings(const QString& iniPath, int symbolNo, int language) {
    IniFile ini(iniPath);
    ini.write(SettingsSection, "SymbolNo", QString::number(symbolNo));
    ini.write(SettingsSection, "Language", QString::number(language));
    return ini.save();
}

int ReadShowInfo(const QString& iniPath) {
    return IniFile(iniPath).readInt(SettingsSection, "ShowInfo", 1);
}

bool WriteShowInfo(const QString& iniPath, int showInfo) {
    IniFile ini(iniPath);
    ini.write(SettingsSection, "ShowInfo", QString::number(showInfo));
    return ini.save();
}

}  // namespace mb
