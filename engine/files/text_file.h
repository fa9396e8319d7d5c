// SPDX-License-Identifier: MIT
// Reading the program's text files (question banks and the settings file).
//
// Encoding: bytes that are valid UTF-8 are read as UTF-8 (a leading byte-order
// mark is skipped); anything else is Windows-1252, the 8-bit code page these
// files were first written in.
//
// Lines: a carriage return ends a line and a line feed right after it belongs
// to that line end; a lone line feed stays part of the line. A file with no
// carriage return at all was written on this platform, so there a line feed
// ends a line. A last line without any line end still counts as a line.
//
// The rules work on bytes in memory (TextLines); ReadTextFile is the file
// layer the program reads through, and the fuzz targets skip it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

// Files are read whole, but never more than this: a larger file is refused
// with the limit named rather than read in part. No bank or settings file
// comes near it.
inline constexpr qint64 kMaxTextFileBytes = 16 * 1024 * 1024;

QString DecodeText(QByteArrayView bytes);
// Whether the bytes can be text at all, in either encoding: no NUL (UTF-16
// and binary files have them; the word-list readers stop at one too), and no
// more than one character in twenty a control character other than tab, the
// line ends, vertical tab, form feed and the Ctrl-Z that old DOS files end
// with. Any picture, archive or random bytes hold about one in ten.
bool CanBeText(QByteArrayView bytes);

// The lines of decoded text one at a time, for a reader that keeps only some
// of them: a file of millions of short lines then costs no list of them.
class LineWalk {
public:
    explicit LineWalk(QStringView text);
    // The next line, or nothing after the last.
    std::optional<QStringView> next();

private:
    QStringView text;
    qsizetype at = 0;
    bool crEnds;
};

QStringList SplitLines(const QString &text);
// The bytes a file read would give of these: cut at kMaxTextFileBytes, for
// bytes that never came through one.
QByteArrayView CappedBytes(QByteArrayView bytes);
// The lines of a file's bytes, cut at kMaxTextFileBytes (CappedBytes).
QStringList TextLines(QByteArrayView bytes);

// The file's bytes, or nothing when it cannot be opened or read or is larger
// than kMaxTextFileBytes. Only an ordinary file is read (through a link too): a
// folder, a named pipe, a socket or a device is refused without being read,
// and without waiting on it (a pipe with no writer would block an open or a
// read for good). When nothing is returned, `problem` (if given) receives why,
// as a sentence for the user naming the path (QuizTexts::tr, context "Quiz");
// after a read it is emptied.
std::optional<QByteArray> ReadTextFile(const QString &path, QString *problem = nullptr);
