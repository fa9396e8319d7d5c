// SPDX-License-Identifier: MIT
#include "engine/journal/journal_folder.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

constexpr QLatin1StringView kSuffix(".journal");
constexpr QByteArrayView kHeaderStart = "QuellOrn journal 1 ";
// Matches the 32 characters IsRecordId requires, so an id at the start of a file name is cut at
// the same length.
constexpr qsizetype kIdLength = 32;

} // namespace

QString JournalFolderName()
{
    return QStringLiteral("QuellOrn");
}

QString OwnJournalName(const QString &computerId)
{
    return computerId + kSuffix;
}

JournalFileKind KindOfJournalFile(const QString &fileName)
{
    // Syncthing writes ".syncthing.<name>.tmp" or "~syncthing~<name>.tmp"
    // until a file is whole; a name starting with a dot is hidden, the way
    // other tools keep their half-copied files.
    if (!fileName.endsWith(kSuffix) || fileName.size() == kSuffix.size() || fileName.startsWith(u'.')
        || fileName.startsWith(u'~'))
        return JournalFileKind::Ignored;
    const QString stem = fileName.chopped(kSuffix.size());
    // Only a stem of exactly 32 lowercase hex digits names a computer's own journal;
    // "0123…ef.journal" is one, while "0123…ef (copy).journal" falls through to a conflict copy.
    if (IsRecordId(stem))
        return JournalFileKind::Journal;
    // Anything else ending in .journal: Syncthing's
    // "<name>.sync-conflict-<date>-<time>-<device>.journal", Nextcloud's and
    // Dropbox's "<name> (conflicted copy …).journal", or a copy made by hand.
    return JournalFileKind::ConflictCopy;
}

QString ComputerIdOfFileName(const QString &fileName)
{
    const QString start = fileName.left(kIdLength);
    // The character after the 32 must not be a letter or digit, so "<id>.journal" and "<id>
    // (conflicted copy).journal" give the id, while a 33-digit stem gives none.
    const bool ends = fileName.size() == kIdLength || !fileName.at(kIdLength).isLetterOrNumber();
    return IsRecordId(start) && ends ? start : QString();
}

QString JournalHeaderName(QByteArrayView bytes)
{
    if (!bytes.startsWith(kHeaderStart))
        return {};
    // Without a line end the first line may still be arriving, so no name is taken from it.
    qsizetype end = bytes.indexOf('\n');
    if (end < 0)
        return {}; // still being copied
    QByteArrayView line = bytes.first(end);
    if (line.endsWith('\r'))
        line.chop(1);
    const QByteArrayView rest = line.sliced(kHeaderStart.size());
    // The id runs to the first space after the fixed start; everything after it, spaces included,
    // is the name. For example "QuellOrn journal 1 <id> Home PC\r\n" gives "Home PC".
    const qsizetype space = rest.indexOf(' ');
    if (space < 0)
        return {};
    return QString::fromUtf8(rest.sliced(space + 1));
}

QList<SharedComputer> ComputersOf(const QList<ReadJournalFile> &files, const QString &ownId, const QString &ownName)
{
    QHash<QString, SharedComputer> computers;
    QHash<QString, QSet<QString>> counted;
    // This computer is entered first with its own name, so it is listed even with no journal yet.
    // A name already set is never replaced by a file's.
    computers.insert(ownId, SharedComputer{ownId, ownName, 0, {}, true});
    for (const ReadJournalFile &file : files) {
        if (file.computerId.isEmpty())
            continue;
        // Another computer is default-made on first sight, not this one, and takes the first
        // non-empty name its files give.
        SharedComputer &computer = computers[file.computerId];
        computer.computerId = file.computerId;
        if (computer.name.isEmpty())
            computer.name = file.name;
        // The ids are counted per computer across all of its files, so a record repeated in a
        // conflict copy adds no test.
        QSet<QString> &ids = counted[file.computerId];
        for (const JournalRecord &record : file.records) {
            if (ids.contains(record.id))
                continue;
            ids.insert(record.id);
            ++computer.tests;
            const QDateTime finished = QDateTime::fromMSecsSinceEpoch(record.finishedMs, Qt::UTC);
            if (!computer.lastAnswerUtc.isValid() || finished > computer.lastAnswerUtc)
                computer.lastAnswerUtc = finished;
        }
    }
    QList<SharedComputer> list = computers.values();
    std::sort(list.begin(), list.end(), [](const SharedComputer &a, const SharedComputer &b) {
        // This computer sorts before every other; the rest go by name, then by id when names are
        // equal.
        if (a.thisComputer != b.thisComputer)
            return a.thisComputer;
        return std::tie(a.name, a.computerId) < std::tie(b.name, b.computerId);
    });
    return list;
}
