// SPDX-License-Identifier: MIT
#include "engine/journal/journal_share.h"

struct JournalShare::Private {
    HistoryStore &history;
    QString settingsFile;
    ShareStatus status;
};

JournalShare::JournalShare(HistoryStore &history, QString settingsFile, QObject *parent)
    : QObject(parent), d(new Private{history, std::move(settingsFile), {}})
{
}

JournalShare::~JournalShare() = default;

QString JournalShare::folder() const
{
    return d->status.folder;
}

QString JournalShare::computerId() const
{
    return {};
}

void JournalShare::start() {}

bool JournalShare::shareThrough(const QString &folder)
{
    d->status.folder = folder;
    emit statusChanged();
    return true;
}

void JournalShare::afterTest() {}

void JournalShare::mergeNow() {}

ShareStatus JournalShare::status() const
{
    return d->status;
}
