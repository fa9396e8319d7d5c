// SPDX-License-Identifier: MIT
// What a shared folder holds, as JournalShare (journal_share.h) reads it:
// which files in <folder>/QuellOrn are journals, the computer name a
// journal's first line gives, and the computers seen in them. Sync tools
// leave their own files beside the journals: a copy they made of a journal
// when two computers changed it at once is read like a journal (its records
// are records, and the union makes them harmless), while their half-copied
// temporary files are never read. Pure rules: no file is touched here.
#pragma once

#include "engine/journal/journal_record.h"
#include "engine/journal/journal_share.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The folder inside the shared folder that holds the journals.
QString JournalFolderName();

// The file name of a computer's own journal, the only file it writes.
QString OwnJournalName(const QString &computerId);

// How a file in the journals' folder is read.
enum class JournalFileKind {
    Ignored,      // not a journal, or a sync tool's file not yet whole
    Journal,      // a computer's journal, named by its id
    ConflictCopy, // a sync tool's copy of a journal beside it, read as one
};

JournalFileKind KindOfJournalFile(const QString &fileName);

// The computer's name a journal's first line gives; empty when it has none.
QString JournalHeaderName(QByteArrayView bytes);

// One journal file as read: the computer it belongs to (its first line's id,
// else the id its name starts with; empty when neither), and its records.
struct ReadJournalFile {
    QString computerId;
    QString name; // from its first line
    QList<JournalRecord> records;
};

// The id a journal file's name starts with, where it starts with one.
QString ComputerIdOfFileName(const QString &fileName);

// The computers the files belong to: this computer first (always, as
// `ownName`), then the others by name, then id. A computer's tests are the
// different records of its files (a conflict copy adds none it already
// has), its last answer the latest finish time among them; its name the
// first one its files give.
QList<SharedComputer> ComputersOf(const QList<ReadJournalFile> &files, const QString &ownId, const QString &ownName);
