// SPDX-License-Identifier: MIT
// The import preview's choices, kept for each file in the program's
// preferences (files/preferences.h) so the next import of the file starts from
// them: the Load menu and the word-list editor ask here.
#pragma once

#include "engine/lists/imported_table.h"

#include <optional>

// The import preview's choices last made for the file at path, when they
// still fit its table.
std::optional<ImportChoices> RememberedImportChoices(const QString &path, const ImportedTable &table);
// Keeps the choices for the next import of the file; false when the
// preferences file could not be written, whose path `file` receives.
bool KeepImportChoices(const QString &path, const ImportChoices &choices, QString *file);
// The remembered choices, else the proposed ones.
ImportChoices ImportChoicesFor(const QString &path, const ImportedTable &table);
