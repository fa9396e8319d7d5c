// SPDX-License-Identifier: MIT
#include "engine/lists/recent_lists.h"

#include "engine/base/quiz_texts.h"
#include "engine/files/preferences.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// [recentLists] with size, 1\path, 1\title, ... as QSettings writes an array.
const QString kRecentListsGroup = QStringLiteral("recentLists");
const QString kPathKey = QStringLiteral("path");
const QString kTitleKey = QStringLiteral("title");
// The file may say it holds any number of entries; no more are looked at.
constexpr int kMaxEntriesRead = 64;
constexpr qsizetype kMaxPathLength = 4096;
constexpr qsizetype kMaxTitleLength = 256;
// A caption's title is cut after this many characters.
constexpr qsizetype kCaptionTitleLength = 40;

// Ampersands as they are, and no line breaks or tabs (a tab starts the
// entry's shortcut).
QString MenuText(QString text)
{
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return text.simplified().replace(u'&', QStringLiteral("&&"));
}

// One entry as the file holds it, or nothing when it cannot be used.
std::optional<RecentList> EntryFromValues(const QVariant &path, const QVariant &title)
{
    if (path.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString file = path.toString();
    if (file.isEmpty() || file.size() > kMaxPathLength || !QDir::isAbsolutePath(file))
        return std::nullopt;
    if (title.isValid() && title.typeId() != QMetaType::QString)
        return std::nullopt;
    return RecentList{QDir::cleanPath(file), title.toString().left(kMaxTitleLength)};
}

// Whether the entry is of the file whose RecentListPath is `path`; an entry
// read from the file may name it otherwise.
bool IsOf(const RecentList &list, const QString &path)
{
    return list.path == path || RecentListPath(list.path) == path;
}

} // namespace

QString RecentListPath(const QString &path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

QList<RecentList> WithRecentList(QList<RecentList> lists, RecentList loaded)
{
    loaded.path = RecentListPath(loaded.path);
    lists.removeIf([&loaded](const RecentList &list) { return IsOf(list, loaded.path); });
    lists.prepend(loaded);
    if (lists.size() > kMaxRecentLists)
        lists.resize(kMaxRecentLists);
    return lists;
}

QList<RecentList> WithoutRecentList(QList<RecentList> lists, const QString &path)
{
    const QString gone = RecentListPath(path);
    lists.removeIf([&](const RecentList &list) { return list.path == path || IsOf(list, gone); });
    return lists;
}

QString RecentListCaption(int digit, const RecentList &list)
{
    const QString name = MenuText(QFileInfo(list.path).fileName());
    QString title = MenuText(list.title);
    if (title.size() > kCaptionTitleLength)
        title = title.left(kCaptionTitleLength).trimmed() + u'…';
    const QString access = u'&' + QString::number(digit);
    if (title.isEmpty())
        return access + u' ' + name;
    //: An entry of Lists > Recent Lists: %1 is the list's title, %2 its file's name.
    return access + u' ' + QuizTexts::tr("%1 — %2").arg(title, name);
}

QList<RecentList> KeptRecentLists()
{
    QSettings settings = ProgramSettings();
    const int size = qBound(0, settings.beginReadArray(kRecentListsGroup), kMaxEntriesRead);
    QList<RecentList> lists;
    for (int i = 0; i < size && lists.size() < kMaxRecentLists; ++i) {
        settings.setArrayIndex(i);
        const std::optional<RecentList> entry = EntryFromValues(settings.value(kPathKey), settings.value(kTitleKey));
        const auto repeated = [&entry](const RecentList &list) { return list.path == entry->path; };
        if (entry && std::none_of(lists.cbegin(), lists.cend(), repeated))
            lists << *entry;
    }
    settings.endArray();
    return lists;
}

bool KeepRecentLists(const QList<RecentList> &lists)
{
    QSettings settings = ProgramSettings();
    settings.remove(kRecentListsGroup);
    settings.beginWriteArray(kRecentListsGroup, int(lists.size()));
    for (int i = 0; i < lists.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kPathKey, lists[i].path);
        settings.setValue(kTitleKey, lists[i].title);
    }
    settings.endArray();
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    static bool told = false;
    if (!told) {
        told = true;
        //: On standard error. %1 is the preferences file.
        const QString message = QuizTexts::tr("The recent lists could not be kept in %1.")
                                    .arg(QDir::toNativeSeparators(settings.fileName()));
        std::fputs(qPrintable(message + u'\n'), stderr);
    }
    return false;
}

void NoteRecentList(const QString &path, const QString &title)
{
    if (!path.isEmpty())
        KeepRecentLists(WithRecentList(KeptRecentLists(), {path, title.left(kMaxTitleLength)}));
}

void ForgetRecentList(const QString &path)
{
    if (path.isEmpty())
        return;
    const QList<RecentList> kept = KeptRecentLists();
    const QList<RecentList> left = WithoutRecentList(kept, path);
    if (left.size() != kept.size())
        KeepRecentLists(left);
}

QString GoneListMessage(const QString &path)
{
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (!file.exists())
        //: %1 is a file's path.
        return QuizTexts::tr("%1 is no longer there. It has been taken off Recent Lists.").arg(shown);
    if (!file.isFile() || !file.isReadable())
        //: %1 is a file's path.
        return QuizTexts::tr("%1 can no longer be read. It has been taken off Recent Lists.").arg(shown);
    return QString();
}

QString NotAListMessage(const QString &path)
{
    //: %1 is a file's path.
    return QuizTexts::tr("%1 could not be read as a list. It has been taken off Recent Lists.")
        .arg(QDir::toNativeSeparators(path));
}
