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

#include "engine/memory/history.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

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
    std::unique_ptr<Private> d;
};
