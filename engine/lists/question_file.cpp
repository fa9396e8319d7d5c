// SPDX-License-Identifier: MIT
#include "engine/lists/question_file.h"

#include "engine/files/text_file.h"
#include "engine/lists/separated_text_reader.h"

#include <algorithm>

BankFile BankFileFromBytes(QByteArrayView bytes)
{
    // Line by line: only the title and the records are kept, so a file of
    // millions of empty lines costs no list of them.
    const QString text = DecodeText(CappedBytes(bytes));
    LineWalk lines(text);
    BankFile file;
    int header = 0;
    for (; header < 5; ++header) {
        const std::optional<QStringView> line = lines.next();
        if (!line)
            break;
        if (header == 3)
            file.list.title = line->toString();
    }
    file.hasTitle = header >= 4;
    if (header < 5) {
        file.end = BankFileEnd::ShortHeader;
        return file;
    }
    for (;;) {
        const std::optional<QStringView> marker = lines.next();
        if (!marker) {
            file.end = BankFileEnd::NoEndLine;
            return file;
        }
        if (*marker == kBankEndLine) {
            file.end = BankFileEnd::EndLine;
            return file;
        }
        const std::optional<QStringView> question = lines.next();
        const std::optional<QStringView> answer = question ? lines.next() : std::nullopt;
        if (!answer) {
            file.end = BankFileEnd::HalfRecord;
            return file;
        }
        file.list.pairs.append({question->toString(), answer->toString()});
    }
}

OwnFormatCheck CheckOwnFormat(QByteArrayView bytes)
{
    if (BankFileFromBytes(bytes).end == BankFileEnd::EndLine)
        return OwnFormatCheck::BankFile;
    if (!CanBeText(bytes.first(qMin<qsizetype>(bytes.size(), kMaxTextFileBytes))))
        return OwnFormatCheck::NotText;
    // Rows as the tab-separated reader reads them: a spreadsheet cell of two
    // lines is one field, and the line it breaks is no row without a tab.
    const QList<QStringList> rows = ReadTsvTable(bytes).rows;
    const auto tabbed = std::count_if(rows.begin(), rows.end(), [](const QStringList &row) { return row.size() > 1; });
    return tabbed * 3 > rows.size() * 2 ? OwnFormatCheck::TabSeparated : OwnFormatCheck::BankFile;
}
