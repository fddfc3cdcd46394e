// Start-up: the Welcome dialog and the texts, CV.INI, the screen class,
// the forms, the card pictures, the layout and the initial game state.
#pragma once

#include <QString>

namespace mb {

struct StartOptions {
    QString programDir;       // folder of the executable
    bool showWelcome = true;  // the tests start without it
};

// ProgramDir (with a trailing '/'), BaseDir (its parent) and CardDir.
void DerivePaths(const QString& programDir, QString& program, QString& base, QString& card);

// Runs start-up up to the message loop. Returns 0 when the window is
// ready, else the exit code (1 texts missing, 8 screen too small).
int StartUp(const StartOptions& opt);
// The initial game state (step 9); also used by the tests between runs.
void InitialState();
// Frees the forms made by StartUp (tests; the program ends anyway).
void ShutDown();

}  // namespace mb
