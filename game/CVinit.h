// Start-up: the Welcome dialog and the texts, CV.INI, the screen class,
// the forms, the card pictures, the layout and the initial game state.
#pragma once

#include <QString>

#include "CVglob.h"

namespace mb {

struct StartOptions {
    QString programDir;       // folder of the executable
    bool showWelcome = true;  // the tests start without it
};

// ProgramDir (with a trailing '/'), BaseDir (its parent) and CardDir.
void DerivePaths(const QString& programDir, QString& program, QString& base, QString& card);
// Every folder and file of cv from the mode and layout of the tree that
// holds programDir; in installed mode the user's files are laid out too
// (false when they cannot be, with the reason in error).
bool ResolvePaths(const QString& programDir, CVglob& cv, QString* error = nullptr);

// Runs start-up up to the message loop. Returns 0 when the window is
// ready, else the exit code (1 texts missing, 8 screen too small).
int StartUp(const StartOptions& opt);
// The initial game state (step 9); also used by the tests between runs.
void InitialState();
// Frees the forms made by StartUp (tests; the program ends anyway).
void ShutDown();

}  // namespace mb
