// SPDX-License-Identifier: MIT
#include "engine/lists/question_file.h"

#include "engine/files/text_file.h"
#include "engine/lists/separated_text_reader.h"


namespace {

// The walk of BankFileFromBytes; without keepRecords it only finds where the
// walk ends and the title.
BankFile WalkBankFile(QByteArrayView bytes, bool keepRecords)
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
        if (keepRecords)
            file.list.pairs.append({question->toString(), answer->toString()});
    }
}

} // namespace

BankFile BankFileFromBytes(QByteArrayView bytes)
{
    return WalkBankFile(bytes, true);
}

OwnFormatCheck CheckOwnFormat(QByteArrayView bytes)
{
    if (WalkBankFile(bytes, false).end == BankFileEnd::EndLine)
        return OwnFormatCheck::BankFile;
    if (!CanBeText(bytes.first(qMin<qsizetype>(bytes.size(), kMaxTextFileBytes))))
        return OwnFormatCheck::NotText;
    // No row holds a tab where the bytes hold none (either encoding decodes
    // a tab from that byte alone), and reading every row only to count none
    // costs the most of these checks.
    if (!bytes.contains('\t'))
        return OwnFormatCheck::BankFile;
    // Rows as the tab-separated reader reads them: a spreadsheet cell of two
    // lines is one field, and the line it breaks is no row without a tab.
    const TsvRowCounts rows = CountTsvRows(bytes);
    return rows.tabbed * 3 > rows.rows * 2 ? OwnFormatCheck::TabSeparated : OwnFormatCheck::BankFile;
}
