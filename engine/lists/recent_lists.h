// SPDX-License-Identifier: MIT
// The lists the learner loaded last, most recent first, for the Lists menu's
// Recent Lists: the rules of the kept list (a list loaded again moves to the
// top, one entry a file, at most kMaxRecentLists) and its keeping in the
// program's preferences file (files/preferences.h), which the user may edit:
// what is read from there is checked and bounded before it is used.
#pragma once

#include <QList>
#include <QString>

inline constexpr int kMaxRecentLists = 8;

struct RecentList {
    QString path;  // absolute, canonical where the file was there to ask
    QString title; // the list's title when it was last loaded; may be empty

    bool operator==(const RecentList &) const = default;
};

// The file's path as the recent lists compare it: the canonical path of a
// file that is there, else the cleaned absolute path.
QString RecentListPath(const QString &path);
// `lists` with `loaded` at the top: an entry of the same file is dropped,
// whatever path named it, and the oldest go past kMaxRecentLists.
QList<RecentList> WithRecentList(QList<RecentList> lists, RecentList loaded);
// `lists` without the entry of the file at `path`.
QList<RecentList> WithoutRecentList(QList<RecentList> lists, const QString &path);
// The menu entry's text: its access digit (1 to 9), the title and the file's
// name, e.g. "&1 Dieren — dieren.csv"; only the name when there is no title.
// Ampersands in the title and name are shown as they are.
QString RecentListCaption(int digit, const RecentList &list);

// The kept lists, at most kMaxRecentLists, from the first entries the file
// holds: entries with no path, a relative path, a path too long, a path or
// title that is no text, and repeats are left out; long titles are cut.
QList<RecentList> KeptRecentLists();
// Keeps `lists` in place of the kept ones; false when the preferences file
// could not be written, which is said once a run on standard error.
bool KeepRecentLists(const QList<RecentList> &lists);
// The file at `path` was loaded as a list with this title: it goes to the top.
void NoteRecentList(const QString &path, const QString &title);
// The file at `path` is no list any more: it leaves the kept lists.
void ForgetRecentList(const QString &path);
// What the learner is told of a recent list whose file is gone (or can no
// longer be read): empty while it is there to be read.
QString GoneListMessage(const QString &path);
// What the learner is told of a recent list that was read but gave no words.
QString NotAListMessage(const QString &path);
