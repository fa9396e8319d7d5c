// SPDX-License-Identifier: MIT
#include "engine/lists/question_file_writer.h"

#include "engine/lists/question_file.h"
#include "engine/base/quiz_texts.h"
#include "engine/files/save_file.h"

#include <QDir>

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

} // namespace

QString OneLine(const QString &field)
{
    QString line = field;
    // CR LF counts as one break, so it becomes one blank, not two.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

QByteArray BankFileBytes(const WordList &list)
{
    QByteArray bytes;
    auto add = [&bytes](const QString &line) { bytes += OneLine(line).toUtf8() + kLineEnd; };
    // The reader skips lines 1-3 and 5; they say where the file came from.
    add(QStringLiteral("QuellOrn word list"));
    add(QStringLiteral("Made with the QuellOrn word-list editor"));
    add(QString());
    add(list.title);
    add(QString());
    for (const WordPair &pair : list.pairs) {
        add(QStringLiteral("*"));
        add(pair.question);
        add(pair.answer);
    }
    add(kBankEndLine);
    return bytes;
}

bool SaveWordListBytes(const QByteArray &bytes, const QString &path, QString *error)
{
    QString reason;
    if (SaveWholeFile(path, bytes, &reason))
        return true;
    if (error)
        //: %1 is the file's path, %2 the system's reason.
        *error = QuizTexts::tr("Could not save %1: %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}
