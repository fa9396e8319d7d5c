// SPDX-License-Identifier: MIT
#include "engine/files/preferences.h"

#include <QDir>

QSettings ProgramSettings()
{
    // Each call opens a new QSettings on the same per-user store.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QuellOrn"),
                     QStringLiteral("QuellOrn"));
}

bool KeepValue(const QString &key, const QVariant &value, QString *file)
{
    QSettings settings = ProgramSettings();
    settings.setValue(key, value);
    // Writes at once, so status() reports a failed write.
    settings.sync();
    *file = QDir::toNativeSeparators(settings.fileName());
    return settings.status() == QSettings::NoError;
}
