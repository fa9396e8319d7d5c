// SPDX-License-Identifier: MIT
#include "engine/journal/journal_share.h"

#include "engine/base/quiz_texts.h"
#include "engine/files/preferences.h"
#include "engine/journal/journal_file.h"
#include "engine/journal/journal_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <QSettings>
#include <QSysInfo>
#include <QTimer>

#include <unistd.h>

namespace {

const QString kFolderKey = QStringLiteral("share/folder");
const QString kIdKey = QStringLiteral("share/computerId");
const QString kNameKey = QStringLiteral("share/computerName");
const QString kMachineKey = QStringLiteral("share/machine");
constexpr int kMostFiles = 1000;

QString ThisMachine()
{
    return QString::fromLatin1(QSysInfo::machineUniqueId().toHex());
}

std::unique_ptr<QSettings> OpenSettings(const QString &file)
{
    if (!file.isEmpty())
        return std::make_unique<QSettings>(file, QSettings::IniFormat);
    const QSettings program = ProgramSettings();
    return std::make_unique<QSettings>(program.fileName(), program.format());
}

QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString FolderGone(const QString &folder)
{
    //: %1 is the folder the learner chose for sharing their progress
    return QuizTexts::tr("The shared folder %1 is gone. Your tests are kept; they will be shared when it is back.")
        .arg(Shown(folder));
}

QString NotWritten(const QString &file, const QString &reason)
{
    //: %1 is a file in the shared folder, %2 the system's reason
    return QuizTexts::tr("This computer's tests could not be written to %1: %2. They are kept and will be written "
                         "after the next test.")
        .arg(Shown(file), reason);
}

QString NotRead(const QString &file, const QString &reason)
{
    //: %1 is a file in the shared folder, %2 the system's reason
    return QuizTexts::tr("The progress of other computers could not be read from %1: %2.").arg(Shown(file), reason);
}

// A record's id and content, its computer aside: the same id with other
// content is handed to the history once more, which counts it as a clash.
QString ContentKey(const JournalRecord &r)
{
    return r.id + u':' + ContentDigest(r);
}

// Appends `bytes` to `file` (of `oldSize` bytes) in one write and makes
// them stay; on a disk that refuses them, puts the file back as it was and
// returns the system's reason.
QString AppendWhole(QFile &file, qint64 oldSize, const QByteArray &bytes)
{
    QString reason;
    if (!file.seek(oldSize)) {
        reason = file.errorString();
    } else if (const qint64 done = file.write(bytes); done != bytes.size()) {
        // A write cut short leaves its reason in errno alone.
        reason = done < 0 ? file.errorString() : qt_error_string(errno);
    } else if (::fsync(file.handle()) != 0) {
        reason = qt_error_string(errno);
    }
    if (!reason.isEmpty())
        file.resize(oldSize);
    return reason;
}

// How far earlier passes read a journal: its whole lines up to `consumed`,
// the last of them starting at `lastLine` with `lastStart` (a record line's
// length and checksum come first, so no other line starts the same). A
// journal only grows; one that is shorter, or no longer has that line
// there, was replaced (a sync tool's copy of another computer's file) and is
// read again from its start.
struct JournalCursor {
    qint64 consumed = 0;
    qint64 lastLine = 0;
    QByteArray lastStart;
    QString computerId; // from its first line, else its file name
    QString name;
    QList<JournalRecord> seen; // each record read: its id and finish time only
    int damaged = 0;
    bool whole = true; // nothing left unread by a limit
};

// The records of the lines `file` gained since `cursor` was last moved on
// (every line, when it was replaced), the cursor moved to its last whole
// line.
QList<JournalRecord> ReadNewLines(QFile &file, const QString &fileName, JournalCursor &cursor,
                                  const JournalLimits &limits)
{
    if (cursor.consumed == 0 || file.size() < cursor.consumed || !file.seek(cursor.lastLine)
        || file.read(cursor.lastStart.size()) != cursor.lastStart)
        cursor = JournalCursor{};
    const bool fromStart = cursor.consumed == 0;
    if (!file.seek(cursor.consumed))
        return {};
    const QByteArray bytes = file.read(limits.fileBytes - cursor.consumed);
    JournalLimits left = limits;
    left.records = limits.records - cursor.seen.size();
    const JournalRead journal = ReadJournal(bytes, left);
    if (fromStart) {
        cursor.computerId = journal.computerId.isEmpty() ? ComputerIdOfFileName(fileName) : journal.computerId;
        cursor.name = JournalHeaderName(bytes);
    }
    if (const qsizetype read = bytes.lastIndexOf('\n') + 1; read > 0) {
        const qsizetype lastLine = read > 1 ? bytes.lastIndexOf('\n', read - 2) + 1 : 0;
        cursor.lastLine = cursor.consumed + lastLine;
        cursor.lastStart = bytes.sliced(lastLine, std::min<qsizetype>(read - lastLine, 128));
        cursor.consumed += read;
    }
    cursor.damaged += journal.damaged;
    cursor.whole = cursor.whole && !journal.overLimit && file.atEnd();
    for (const JournalRecord &record : journal.records) {
        JournalRecord seen;
        seen.id = record.id;
        seen.finishedMs = record.finishedMs;
        cursor.seen.append(seen);
    }
    return journal.records;
}

} // namespace

// What one pass read from the folder and did.
struct JournalShare::Pass {
    QList<ReadJournalFile> files;
    QList<JournalRecord> records; // of every file, in the files' order
    QSet<QString> ownFileIds;     // the records of this computer's own journal
    bool ownFileWhole = true;     // every record of it was read (or it has none yet)
    int damaged = 0;
    QStringList journals; // the files read
    QString problem;      // the first thing that went wrong
    int added = 0;

    void fail(const QString &message)
    {
        if (problem.isEmpty())
            problem = message;
    }
};

struct JournalShare::Private {
    HistoryStore &history;
    QString settingsFile;
    ShareStatus status;
    QString computerId;
    QString computerName;
    QString told; // the problem said last; said again only after a step worked
    QSet<QString> handedOver; // ContentKey of the records the history took this run
    int clashes = 0;
    QString settingsProblem; // the configuration could not be written
    bool writeFailed = false; // the last write of this computer's journal
    QFileSystemWatcher *watcher = nullptr;
    bool passQueued = false;
    // Each journal's new lines only are read at each pass.
    QHash<QString, JournalCursor> cursors;

    QString journalsFolder() const { return QDir(status.folder).filePath(JournalFolderName()); }
    QString ownJournal() const { return QDir(journalsFolder()).filePath(OwnJournalName(computerId)); }
};

JournalShare::JournalShare(HistoryStore &history, QString settingsFile, QObject *parent)
    : QObject(parent),
      d(new Private{history, std::move(settingsFile), {}, {}, {}, {}, {}, 0, {}, false, nullptr, false, {}})
{
}

JournalShare::~JournalShare() = default;

QString JournalShare::folder() const
{
    return d->status.folder;
}

QString JournalShare::computerId() const
{
    return d->computerId;
}

ShareStatus JournalShare::status() const
{
    return d->status;
}

void JournalShare::start()
{
    const std::unique_ptr<QSettings> settings = OpenSettings(d->settingsFile);
    d->status.folder = settings->value(kFolderKey).toString();
    if (!d->status.folder.isEmpty())
        runPass(true);
}

bool JournalShare::shareThrough(const QString &folder)
{
    if (folder.isEmpty()) {
        keep({{kFolderKey, QString()}});
        d->status = ShareStatus{};
        d->status.problem = d->settingsProblem;
        d->told.clear();
        watch({});
        emit statusChanged();
        return true;
    }
    readIdentity();
    const QString chosen = QFileInfo(folder).absoluteFilePath();
    const QString before = d->status.folder;
    QString trouble;
    if (!QFileInfo(chosen).isDir()) {
        //: %1 is the folder the learner chose for sharing their progress
        trouble = QuizTexts::tr("%1 is not a folder.").arg(Shown(chosen));
    } else {
        d->status.folder = chosen;
        QList<JournalRecord> written;
        trouble = writeOwnJournal(&written);
    }
    if (!trouble.isEmpty()) {
        d->status.folder = before;
        d->status.problem = trouble;
        emit statusChanged();
        return false;
    }
    keep({{kFolderKey, chosen}});
    runPass(true);
    return true;
}

void JournalShare::afterTest()
{
    runPass(true);
}

void JournalShare::mergeNow()
{
    runPass(false);
}

void JournalShare::readIdentity()
{
    if (!d->computerId.isEmpty())
        return;
    const std::unique_ptr<QSettings> settings = OpenSettings(d->settingsFile);
    const QString id = settings->value(kIdKey).toString();
    const QString name = settings->value(kNameKey).toString();
    const QString here = ThisMachine();
    if (IsRecordId(id) && settings->value(kMachineKey).toString() == here) {
        d->computerId = id;
        d->computerName = name;
        return;
    }
    // Never shared from here, or a home folder copied from another computer
    // with that computer's id and name: this one takes its own. Its records
    // then go into its own new journal, as the journal lacks them.
    d->computerId = NewRecordId();
    d->computerName = IsRecordId(id) || name.isEmpty() ? QSysInfo::machineHostName() : name;
    keep({{kIdKey, d->computerId}, {kNameKey, d->computerName}, {kMachineKey, here}});
}

void JournalShare::takeNewId()
{
    d->computerId = NewRecordId();
    keep({{kIdKey, d->computerId}, {kMachineKey, ThisMachine()}});
}

void JournalShare::keep(const QList<std::pair<QString, QString>> &values)
{
    const std::unique_ptr<QSettings> settings = OpenSettings(d->settingsFile);
    for (const auto &[key, value] : values)
        settings->setValue(key, value);
    settings->sync();
    if (settings->status() == QSettings::NoError) {
        d->settingsProblem.clear();
        return;
    }
    //: %1 is the program's configuration file
    d->settingsProblem = QuizTexts::tr("The settings for sharing could not be kept in %1. Sharing goes on until the "
                                       "program is closed.")
                             .arg(Shown(settings->fileName()));
}

void JournalShare::runPass(bool write)
{
    if (d->status.folder.isEmpty())
        return;
    readIdentity();
    Pass pass;
    if (!QFileInfo(d->status.folder).isDir()) {
        pass.fail(FolderGone(d->status.folder));
        watch({});
        finishPass(pass);
        return;
    }
    readJournals(pass);
    mergeRecords(pass);
    const QSet<QString> ownIds = d->history.ownRecordIds();
    if (foreignRecordsInOwnJournal(pass, ownIds)) {
        // Another computer writes this computer's journal under the same id
        // (a copy of this one): what it wrote is merged above; this one
        // takes an id of its own and writes all of its records again.
        takeNewId();
        pass.ownFileIds.clear();
        pass.ownFileWhole = true;
        write = true;
    }
    heal(pass, ownIds);
    if (write || !d->writeFailed) {
        QList<JournalRecord> written;
        const QString trouble = writeOwnJournal(&written);
        pass.fail(trouble);
        d->writeFailed = !trouble.isEmpty();
        pass.files.append(ReadJournalFile{d->computerId, d->computerName, written});
    }
    watch(pass.journals);
    finishPass(pass);
}

void JournalShare::queuePass()
{
    // A sync tool changes several files at once: one pass for all of them.
    if (d->passQueued)
        return;
    d->passQueued = true;
    QTimer::singleShot(0, this, [this] {
        d->passQueued = false;
        runPass(false);
    });
}

void JournalShare::readJournals(Pass &pass)
{
    const QDir dir(d->journalsFolder());
    if (!dir.exists())
        return;
    QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // This computer's own journal first, so the limit never leaves it out.
    const QString own = OwnJournalName(d->computerId);
    if (names.removeAll(own) > 0)
        names.prepend(own);
    const JournalLimits limits;
    int taken = 0;
    for (const QString &name : std::as_const(names)) {
        if (KindOfJournalFile(name) == JournalFileKind::Ignored)
            continue;
        if (++taken > kMostFiles)
            break;
        const bool isOwn = name == own;
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            pass.fail(NotRead(file.fileName(), file.errorString()));
            pass.ownFileWhole = pass.ownFileWhole && !isOwn;
            continue;
        }
        JournalCursor &cursor = d->cursors[path];
        pass.records += ReadNewLines(file, name, cursor, limits);
        pass.damaged += cursor.damaged;
        pass.journals.append(path);
        pass.files.append(ReadJournalFile{cursor.computerId, cursor.name, cursor.seen});
        if (isOwn) {
            for (const JournalRecord &record : std::as_const(cursor.seen))
                pass.ownFileIds.insert(record.id);
            pass.ownFileWhole = cursor.whole;
        }
    }
    // Journals gone since (a computer's journal removed, a conflict copy
    // tidied away) are forgotten.
    for (auto cursor = d->cursors.begin(); cursor != d->cursors.end();)
        cursor = pass.journals.contains(cursor.key()) ? std::next(cursor) : d->cursors.erase(cursor);
}

int JournalShare::mergeRecords(Pass &pass)
{
    QList<JournalRecord> fresh;
    QSet<QString> keys;
    for (const JournalRecord &record : std::as_const(pass.records)) {
        QString key = ContentKey(record);
        if (!d->handedOver.contains(key) && !keys.contains(key)) {
            fresh.append(record);
            keys.insert(std::move(key));
        }
    }
    if (fresh.isEmpty())
        return 0;
    QList<TestLog> logs;
    logs.reserve(fresh.size());
    for (const JournalRecord &record : std::as_const(fresh))
        logs.append(LogOf(record));
    const MergeOutcome outcome = d->history.merge(logs);
    if (!outcome.merged) {
        // Read again at the next pass, to be handed over again.
        d->cursors.clear();
        //: %1 is the history's own reason
        pass.fail(QuizTexts::tr("The progress of other computers could not be added to this computer's history: %1")
                      .arg(d->history.problem()));
        return 0;
    }
    d->handedOver.unite(keys);
    d->clashes += outcome.clashes;
    pass.added = outcome.added;
    return outcome.added;
}

bool JournalShare::foreignRecordsInOwnJournal(const Pass &pass, const QSet<QString> &ownIds) const
{
    // A history that could not say which records are its own says nothing.
    if (!d->history.problem().isEmpty())
        return false;
    for (const QString &id : pass.ownFileIds) {
        if (!ownIds.contains(id))
            return true;
    }
    return false;
}

void JournalShare::heal(const Pass &pass, const QSet<QString> &ownIds)
{
    // This computer's journal lost records (a new folder, a journal deleted
    // or replaced by an older copy): they are written again.
    if (!pass.ownFileWhole || !d->history.problem().isEmpty())
        return;
    QStringList missing;
    for (const QString &id : ownIds) {
        if (!pass.ownFileIds.contains(id))
            missing.append(id);
    }
    if (!missing.isEmpty())
        d->history.setJournaled(missing, false, d->computerId);
}

QString JournalShare::writeOwnJournal(QList<JournalRecord> *written)
{
    // Never the shared folder itself: one that is gone is said, not made.
    QDir(d->status.folder).mkdir(JournalFolderName());
    QFile file(d->ownJournal());
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return NotWritten(file.fileName(), file.errorString());
    const qint64 oldSize = file.size();
    QByteArray bytes;
    if (oldSize == 0) {
        bytes = JournalHeader(d->computerId, d->computerName);
    } else if (file.seek(oldSize - 1) && file.read(1) != "\n") {
        // Cut short by a crash while appending: the cut line stays one
        // damaged line, never the start of the next record.
        bytes = "\n";
    }
    QStringList ids;
    const QList<TestLog> pending = d->history.unjournaled();
    for (const TestLog &log : pending) {
        if (!IsRecordId(log.recordId))
            continue; // no record to share: the history made no id for it
        const QString computer = log.computerId.isEmpty() ? d->computerId : log.computerId;
        const JournalRecord record =
            RecordOf(log, log.recordId, computer, log.day != 0 ? log.day : LocalDayOf(log.finishedUtc));
        bytes += RecordLine(record);
        ids.append(record.id);
        written->append(record);
    }
    if (bytes.isEmpty())
        return {};
    if (const QString reason = AppendWhole(file, oldSize, bytes); !reason.isEmpty()) {
        written->clear();
        return NotWritten(file.fileName(), reason);
    }
    if (!ids.isEmpty())
        d->history.setJournaled(ids, true, d->computerId);
    return {};
}

void JournalShare::watch(const QStringList &journals)
{
    if (!d->watcher) {
        d->watcher = new QFileSystemWatcher(this);
        connect(d->watcher, &QFileSystemWatcher::directoryChanged, this, &JournalShare::queuePass);
        connect(d->watcher, &QFileSystemWatcher::fileChanged, this, &JournalShare::queuePass);
    }
    QStringList wanted;
    if (!d->status.folder.isEmpty()) {
        if (QFileInfo(d->journalsFolder()).isDir()) {
            wanted = journals;
            wanted.append(d->journalsFolder());
            if (!wanted.contains(d->ownJournal()) && QFileInfo::exists(d->ownJournal()))
                wanted.append(d->ownJournal());
        } else {
            // Its return is seen from the nearest folder above that is there.
            QString above = d->journalsFolder();
            while (!QFileInfo(above).isDir() && QFileInfo(above).absolutePath() != above)
                above = QFileInfo(above).absolutePath();
            wanted.append(above);
        }
    }
    QStringList gone = d->watcher->files() + d->watcher->directories();
    QStringList added;
    for (const QString &path : std::as_const(wanted)) {
        if (!gone.removeOne(path))
            added.append(path);
    }
    if (!gone.isEmpty())
        d->watcher->removePaths(gone);
    if (!added.isEmpty())
        d->watcher->addPaths(added);
}

void JournalShare::finishPass(Pass &pass)
{
    pass.fail(d->settingsProblem);
    ShareStatus next = d->status;
    if (QFileInfo(d->status.folder).isDir()) {
        next.computers = ComputersOf(pass.files, d->computerId, d->computerName);
        next.skipped = pass.damaged + d->clashes;
    }
    next.problem = pass.problem;
    const bool changed = next.computers != d->status.computers || next.skipped != d->status.skipped
                         || next.problem != d->status.problem || next.folder != d->status.folder;
    bool tell = false;
    if (pass.problem.isEmpty()) {
        d->told.clear();
    } else if (pass.problem != d->told) {
        d->told = pass.problem;
        tell = true;
    }
    d->status = next;
    if (pass.added > 0)
        emit merged(pass.added);
    if (tell)
        emit problem(pass.problem);
    if (changed)
        emit statusChanged();
}
