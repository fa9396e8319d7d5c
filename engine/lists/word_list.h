// SPDX-License-Identifier: MIT
// A word list as a learner sees it: a title and question / answer pairs in
// the order of the file, answers as written (not yet in the comparing form),
// and the languages of the two sides when the file names them.
// What the word-list readers return and what the word-list editor edits and
// saves; the bank takes its records from one.
#pragma once

#include <QList>
#include <QString>

struct WordPair {
    QString question;
    QString answer;
    friend bool operator==(const WordPair &, const WordPair &) = default;
};

struct WordList {
    QString title;
    QList<WordPair> pairs;
    // The languages of the questions and of the answers, as a column heading
    // names them ("Nederlands"); empty when the list's file names none.
    QString questionLanguage = {};
    QString answerLanguage = {};
    friend bool operator==(const WordList &, const WordList &) = default;
};
