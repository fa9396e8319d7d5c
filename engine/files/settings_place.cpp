// SPDX-License-Identifier: MIT
#include "engine/files/settings_place.h"

SettingsPlaces SettingsPlace(bool programFolderWritable, bool userFileExists)
{
    if (programFolderWritable)
        return {SettingsFolder::Program, SettingsFolder::Program};
    // Without a writable program folder, the user's file is read once one exists, and writing
    // always goes there.
    return {userFileExists ? SettingsFolder::User : SettingsFolder::Program, SettingsFolder::User};
}
