// SPDX-License-Identifier: MIT
#include "engine/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

// Tries strict UTF-8 first. Any invalid sequence sends the whole input to Windows-1252 instead, or
// to Latin-1 where that codec is missing.
QString DecodeText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // A leading byte-order mark is dropped only on this path; the fallback decoders keep whatever
    // they produce.
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    // Latin-1 would turn 0x80..0x9F into control characters instead of €, ‘ ’ …
    QStringDecoder windows1252("windows-1252");
    if (!windows1252.isValid()) // a Qt built without ICU: the nearest there is
        return QString::fromLatin1(bytes);
    return windows1252.decode(bytes);
}

// If any CR is present, CR ends lines and an LF right after it is swallowed; otherwise LF ends
// lines. A final line end adds no empty line: "a\r\nb\r\n" gives ["a","b"], and "a\n\nb" gives
// ["a","","b"]. Empty text gives an empty list.
QStringList SplitLines(const QString &text)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    const bool crEnds = text.contains(u'\r');
    const QChar end = crEnds ? u'\r' : u'\n';
    lines.reserve(text.count(end) + 1);
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype at = text.indexOf(end, start);
        if (at < 0) {
            lines.append(text.mid(start));
            break;
        }
        lines.append(text.mid(start, at - start));
        start = at + 1;
        if (crEnds && start < text.size() && text.at(start) == u'\n')
            ++start;
    }
    return lines;
}

QStringList TextLines(QByteArrayView bytes)
{
    // Bytes past kMaxTextFileBytes are dropped before decoding.
    return SplitLines(DecodeText(bytes.first(qMin<qsizetype>(bytes.size(), kMaxTextFileBytes))));
}

// Returns nothing for an empty path, a folder, a file that will not open or a read error. An empty
// file gives an empty array. A longer file is cut at kMaxTextFileBytes without notice.
std::optional<QByteArray> ReadTextFile(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // In pieces: asking for the whole cap at once makes QIODevice allocate all
    // of it for every file, however small.
    constexpr qint64 kPiece = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() < kMaxTextFileBytes) {
        // Each request is capped by what is left, so the total never passes kMaxTextFileBytes.
        const QByteArray piece = file.read(qMin(kPiece, kMaxTextFileBytes - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    // Both end of file and a failed read return an empty piece; only the device error tells them
    // apart.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QStringList> ReadTextFileLines(const QString &path)
{
    const std::optional<QByteArray> bytes = ReadTextFile(path);
    if (!bytes)
        return std::nullopt;
    return TextLines(*bytes);
}
