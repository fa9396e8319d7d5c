// SPDX-License-Identifier: MIT
#include "engine/journal/journal_file.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <optional>

namespace {

// Any first line starting with this is a header of some version; only kHeaderVersion yields a
// computer id.
constexpr QByteArrayView kHeaderStart = "QuellOrn journal ";
constexpr QByteArrayView kHeaderVersion = "QuellOrn journal 1 ";
constexpr QByteArrayView kRecordStart = "R1 ";
// A SHA-256 digest is 32 bytes, written as 64 hex digits.
constexpr qsizetype kHashDigits = 64;
constexpr qsizetype kLengthDigits = 10;
// Julian day of 1 January 9999: no round finishes later.
constexpr qint64 kLastDay = 5373120;
constexpr qint64 kLastMs = 253370764800000; // 9999-01-01 UTC
constexpr qint64 kMostQuestions = 1000000;

QByteArray HashHex(QByteArrayView payload)
{
    // toHex writes lowercase, and RecordOfLine compares bytes exactly, so a hash in capitals is
    // refused.
    return QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex();
}

QJsonObject AnswerObject(const JournalAnswer &a)
{
    return QJsonObject{{QStringLiteral("question"), a.question},   {QStringLiteral("expected"), a.rightAnswer},
                       {QStringLiteral("typed"), a.typed},         {QStringLiteral("right"), a.right},
                       {QStringLiteral("otherWay"), a.otherWayRound}, {QStringLiteral("listTitle"), a.listTitle},
                       {QStringLiteral("listPath"), a.listPath}};
}

QByteArray Payload(const JournalRecord &r)
{
    QJsonArray answers;
    for (const JournalAnswer &a : r.answers)
        answers.append(AnswerObject(a));
    // Thirteen keys, matched by the size check in RecordOfObject: a field added here must be
    // counted there too. finishedMs and day go through double; their limits keep them far below
    // 2^53, where a double still holds every whole number.
    const QJsonObject object{{QStringLiteral("id"), r.id},
                             {QStringLiteral("computer"), r.computerId},
                             {QStringLiteral("finishedMs"), double(r.finishedMs)},
                             {QStringLiteral("day"), double(r.day)},
                             {QStringLiteral("listTitle"), r.listTitle},
                             {QStringLiteral("listPath"), r.listPath},
                             {QStringLiteral("practice"), r.practice},
                             {QStringLiteral("otherWay"), r.otherWayRound},
                             {QStringLiteral("finished"), r.finished},
                             {QStringLiteral("length"), r.length},
                             {QStringLiteral("rightCount"), r.rightCount},
                             {QStringLiteral("percent"), r.percent},
                             {QStringLiteral("answers"), answers}};
    // Compact JSON escapes line breaks inside strings and adds none between values, so the payload
    // stays on one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Reads the fields of a JSON object one by one; the first one missing, of
// the wrong kind or over a limit spoils the whole.
class Fields {
public:
    // ok only ever turns false, so every field can be read first and checked once at the end.
    Fields(const QJsonObject &object, qsizetype textChars) : object(object), textChars(textChars) {}

    // A half of a UTF-16 pair alone (an escape such as \ud800) is no text:
    // it could not be written back as it came.
    QString text(QLatin1StringView key)
    {
        const QJsonValue value = object.value(key);
        const QString string = value.toString();
        // textChars counts UTF-16 units, as QString::size does.
        if (!value.isString() || string.size() > textChars || !QStringView(string).isValidUtf16())
            ok = false;
        return string;
    }

    bool flag(QLatin1StringView key)
    {
        const QJsonValue value = object.value(key);
        ok = ok && value.isBool();
        return value.toBool();
    }

    qint64 number(QLatin1StringView key, qint64 least, qint64 most)
    {
        const QJsonValue value = object.value(key);
        const double d = value.toDouble();
        // Refuses values outside least..most, non-numbers and fractions: 12.0 gives 12, while 12.5
        // and -1 fail.
        if (!value.isDouble() || !(d >= double(least) && d <= double(most)) || std::floor(d) != d) {
            ok = false;
            return 0;
        }
        return qint64(d);
    }

    bool ok = true;

private:
    const QJsonObject &object;
    qsizetype textChars;
};

std::optional<JournalAnswer> AnswerOf(const QJsonValue &value, const JournalLimits &limits)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    Fields f(object, limits.textChars);
    JournalAnswer a{f.text(QLatin1StringView("question")), f.text(QLatin1StringView("expected")),
                    f.text(QLatin1StringView("typed")),    f.flag(QLatin1StringView("right")),
                    f.flag(QLatin1StringView("otherWay")), f.text(QLatin1StringView("listTitle")),
                    f.text(QLatin1StringView("listPath"))};
    // A missing key already fails through Fields; the size check also refuses an object with extra
    // keys.
    if (!f.ok || object.size() != 7)
        return std::nullopt;
    return a;
}

std::optional<JournalRecord> RecordOfObject(const QJsonObject &object, const JournalLimits &limits)
{
    Fields f(object, limits.textChars);
    JournalRecord r;
    r.id = f.text(QLatin1StringView("id"));
    r.computerId = f.text(QLatin1StringView("computer"));
    r.finishedMs = f.number(QLatin1StringView("finishedMs"), 0, kLastMs);
    r.day = f.number(QLatin1StringView("day"), 0, kLastDay);
    r.listTitle = f.text(QLatin1StringView("listTitle"));
    r.listPath = f.text(QLatin1StringView("listPath"));
    r.practice = f.flag(QLatin1StringView("practice"));
    r.otherWayRound = f.flag(QLatin1StringView("otherWay"));
    r.finished = f.flag(QLatin1StringView("finished"));
    r.length = int(f.number(QLatin1StringView("length"), 0, kMostQuestions));
    r.rightCount = int(f.number(QLatin1StringView("rightCount"), 0, kMostQuestions));
    r.percent = int(f.number(QLatin1StringView("percent"), 0, 100));
    const QJsonValue answers = object.value(QLatin1StringView("answers"));
    // The answer count is checked before any answer is parsed, and a single bad answer below drops
    // the whole record.
    if (!f.ok || object.size() != 13 || !IsRecordId(r.id) || !answers.isArray()
        || answers.toArray().size() > limits.answers)
        return std::nullopt;
    for (const QJsonValue &value : answers.toArray()) {
        std::optional<JournalAnswer> answer = AnswerOf(value, limits);
        if (!answer)
            return std::nullopt;
        r.answers.append(std::move(*answer));
    }
    return r;
}

// The number a line gives its payload's length: plain digits, no sign, no
// leading zero.
std::optional<qsizetype> LengthOf(QByteArrayView digits)
{
    // "0" passes, while "", "007" and anything over ten digits are refused.
    if (digits.isEmpty() || digits.size() > kLengthDigits || (digits.size() > 1 && digits.front() == '0'))
        return std::nullopt;
    qsizetype n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The record of one whole line (its line end cut off), if it is a good one.
std::optional<JournalRecord> RecordOfLine(QByteArrayView line, const JournalLimits &limits)
{
    // The length limit comes first, so no hash or parse is spent on an overlong line.
    if (line.size() > limits.lineBytes || !line.startsWith(kRecordStart))
        return std::nullopt;
    const QByteArrayView rest = line.sliced(kRecordStart.size());
    const qsizetype space = rest.indexOf(' ');
    // With no space, an empty view goes to LengthOf, which refuses it, instead of first(-1).
    const std::optional<qsizetype> length = LengthOf(rest.first(std::max<qsizetype>(space, 0)));
    if (space < 0 || !length)
        return std::nullopt;
    const QByteArrayView checked = rest.sliced(space + 1);
    // The rest must be exactly hash, space and payload of the declared length: length 2 with
    // payload "{}" needs 67 bytes.
    if (checked.size() != kHashDigits + 1 + *length || checked.at(kHashDigits) != ' ')
        return std::nullopt;
    const QByteArrayView payload = checked.sliced(kHashDigits + 1);
    // The hash covers only the payload and is checked before any JSON parsing.
    if (checked.first(kHashDigits) != QByteArrayView(HashHex(payload)))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return RecordOfObject(document.object(), limits);
}

// The computer id a first line names, if it is a journal's first line.
std::optional<QString> HeaderComputer(QByteArrayView line)
{
    if (!line.startsWith(kHeaderStart))
        return std::nullopt;
    // Another version gives an empty id instead of nothing, so its line is still taken as a header
    // and not counted as damaged.
    if (!line.startsWith(kHeaderVersion))
        return QString();
    const QByteArrayView rest = line.sliced(kHeaderVersion.size());
    const qsizetype space = rest.indexOf(' ');
    // Only the text up to the first space is the id; the computer name after it is ignored.
    return QString::fromUtf8(space < 0 ? rest : rest.first(space));
}

} // namespace

QByteArray JournalHeader(const QString &computerId, const QString &computerName)
{
    QString name = computerName;
    // Line breaks in the name become spaces so the header stays one line; the id is written as it
    // is, and reading takes it only up to its first space.
    name.replace(u'\r', u' ').replace(u'\n', u' ');
    return kHeaderVersion.toByteArray() + computerId.toUtf8() + ' ' + name.toUtf8() + '\n';
}

QByteArray RecordLine(const JournalRecord &record)
{
    const QByteArray payload = Payload(record);
    // The length is the payload's byte count, the number LengthOf reads back.
    return kRecordStart.toByteArray() + QByteArray::number(payload.size()) + ' ' + HashHex(payload) + ' '
           + payload + '\n';
}

JournalRead ReadJournal(QByteArrayView bytes, const JournalLimits &limits)
{
    JournalRead read;
    // A record cut by this limit has no line end and is left out; unfinished stays false below.
    if (bytes.size() > limits.fileBytes) {
        bytes = bytes.first(limits.fileBytes);
        read.overLimit = true;
    }
    qsizetype from = 0;
    // `continue` still runs first = false, so only the file's very first line can be a header, and
    // an empty first line uses up that chance.
    for (bool first = true; from < bytes.size(); first = false) {
        const qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            break;
        const QByteArrayView line = bytes.sliced(from, end - from);
        from = end + 1;
        if (line.isEmpty())
            continue;
        // A header longer than lineBytes is not taken as one and then fails as a record too,
        // counting as damaged.
        if (first && line.size() <= limits.lineBytes) {
            if (std::optional<QString> computer = HeaderComputer(line)) {
                read.computerId = *computer;
                continue;
            }
        }
        // Checked before the line is parsed: with records at 2, a third record line stops the read
        // and nothing after it is looked at; damaged lines do not count toward the limit.
        if (read.records.size() >= limits.records) {
            read.overLimit = true;
            return read;
        }
        if (std::optional<JournalRecord> record = RecordOfLine(line, limits))
            read.records.append(std::move(*record));
        else
            ++read.damaged;
    }
    // Bytes after the last line end form a line not yet complete; they are never parsed and are
    // reported as unfinished, not damaged.
    read.unfinished = from < bytes.size() && !read.overLimit;
    return read;
}
