// SPDX-License-Identifier: MIT
// A second, deliberately plain reading of the program's text files, written
// apart from engine/files/text_file.cpp and engine/quiz/settings.cpp so that the fuzz
// targets can compare the engine's results with it line by line and field by
// field. It works on raw bytes and code points, not on Qt's decoders,
// splitting or regular expressions.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace model {

// Strict UTF-8 first (no overlong forms, no surrogates, nothing past
// U+10FFFF; noncharacters such as U+FFFF are valid); failing that, Windows-1252,
// whose five unassigned bytes stay the C1 control of the same number.
QString Decode(const QByteArray &bytes);

// A carriage return ends a line and swallows one line feed right after it;
// without any carriage return in the text, a line feed ends a line. A last
// line without an ending counts; an ending at the very end adds no line.
QStringList Lines(const QString &text);

// Lines, as views into the text.
QList<QStringView> LineViews(QStringView text);

// The lines of a file's bytes, of which only the first 16 MiB count; nothing
// for a file that is not there.
std::optional<QStringList> FileLines(const std::optional<QByteArray> &bytes);

// The same lines as views into the decoded text, for a reader that keeps
// few of them: the bank target's files run to thousands of lines, and a
// string for each cost a quarter of its run.
struct FileText {
    QString text;
    QList<QStringView> lines;
};
std::optional<FileText> FileLineViews(const std::optional<QByteArray> &bytes);

// A settings number line: blanks (space, tab) around an optionally signed
// decimal with an optional fraction, rounded half to even; nothing when the
// line is not such a number or the value does not fit low..high.
std::optional<qint64> Number(const QString &line, qint64 low, qint64 high);

} // namespace model
