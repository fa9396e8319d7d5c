// SPDX-License-Identifier: MIT
// Sharing the learner's progress with their other computers through a folder
// they already sync (Syncthing, Nextcloud, a network drive). Each computer
// writes only its own journal, <folder>/QuellOrn/<computer id>.journal
// (journal_file.h), appended to after each test, and reads every other one;
// the history adds the records it does not have yet (HistoryStore::merge).
// Nothing here is a server or a shared database: the sync tool carries the
// files. The folder and this computer's id and name are kept in the
// program's configuration.
#pragma once

#include "engine/journal/journal_record.h"
#include "engine/memory/history.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <utility>

// A computer whose journal is in the folder.
struct SharedComputer {
    QString computerId;
    QString name;            // as its journal's first line gives it
    int tests = 0;           // its records read (tests and practice rounds)
    QDateTime lastAnswerUtc; // its latest record's finish time; invalid: none yet
    bool thisComputer = false;

    bool operator==(const SharedComputer &) const = default;
};

struct ShareStatus {
    QString folder;                  // empty: not sharing
    QList<SharedComputer> computers; // this computer first, then by name
    // Records read and never applied: damaged or edited lines, and records
    // whose id the history holds with other content.
    int skipped = 0;
    QString problem; // what went wrong at the last step, for the user; empty when it worked
};

class JournalShare : public QObject {
    Q_OBJECT

public:
    // `settingsFile`: the configuration file (QSettings, INI) that keeps the
    // folder, this computer's id and its name; empty: the program's own
    // (files/preferences.h).
    explicit JournalShare(HistoryStore &history, QString settingsFile = {}, QObject *parent = nullptr);
    ~JournalShare() override;

    QString folder() const; // empty: not sharing
    QString computerId() const;

    // Reads the configuration and, when sharing, writes what this computer's
    // journal lacks, merges every journal and watches the folder. Called
    // after the first frame, never before.
    void start();
    // Shares through `folder` from now on, or stops sharing (empty), keeping
    // everything merged; kept in the configuration. False, with the reason in
    // status().problem, when the folder cannot be used: the choice is then
    // left as it was.
    bool shareThrough(const QString &folder);
    // After a test was recorded: this computer's journal gets what it lacks,
    // then every journal is merged.
    void afterTest();
    // Reads every journal in the folder and merges what is new.
    void mergeNow();

    ShareStatus status() const;

signals:
    // Records of other computers were added to the history: the counts and
    // figures the windows show may have changed.
    void merged(int added);
    // Something the user should be told (a journal that could not be
    // written, a folder gone): said once, until sharing works again.
    void problem(const QString &message);
    // The folder, the computers seen or the problem changed.
    void statusChanged();

private:
    struct Private;
    struct Pass;

    void readIdentity();
    void takeNewId();
    void keep(const QList<std::pair<QString, QString>> &values);
    // One pass: read every journal, merge, write what this computer's
    // journal lacks (`write`: even after a write that failed), watch.
    void runPass(bool write);
    void queuePass();
    void readJournals(Pass &pass);
    int mergeRecords(Pass &pass);
    bool foreignRecordsInOwnJournal(const Pass &pass, const QSet<QString> &ownIds) const;
    void heal(const Pass &pass, const QSet<QString> &ownIds);
    QString writeOwnJournal(QList<JournalRecord> *written);
    void watch(const QStringList &journals);
    void finishPass(Pass &pass);

    std::unique_ptr<Private> d;
};
