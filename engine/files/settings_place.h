// SPDX-License-Identifier: MIT
// Where the settings file lives. It stays in the program folder while the user
// can write there (the build folder, an install in the home folder); a program
// folder the user cannot write to (an install under /usr) keeps only the
// default file the install put there, and the user's own file goes into the
// user's configuration folder. LoadSettings and SaveSettings ask here for the
// file they read and write.
#pragma once

#include <QString>

enum class SettingsFolder { Program, User };

struct SettingsPlaces {
    SettingsFolder read;
    SettingsFolder write;
    bool operator==(const SettingsPlaces &) const = default;
};

// The rule itself: written to the program folder when it is writable, else to
// the user's folder; read from the user's folder when a file is there and the
// program folder is not writable, else from the program folder.
SettingsPlaces SettingsPlace(bool programFolderWritable, bool userFileExists);
