// SPDX-License-Identifier: MIT
// Fuzzes the reader of flashcard programs' text exports. The input is the
// file. The read is compared pair by pair with the plain model
// (separated_list_model.h) and checked on its own (list_read_checks.h);
// written back as a plain tab-separated export with its deck title, it must
// read back the same; and a .txt file's detection must agree with its first
// line.
#include "list_read_checks.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const ImportedTable table = ReadFlashcardExportTable(bytes);
    const WordListRead read = Proposed(table);
    CheckWordList(read, size, "export");
    CompareWithModel(read, model::FlashcardExport(bytes), "export");

    CheckChoices(table, data, size, "export chosen");

    // Under a header row, so that a first pair that names languages stays a pair.
    QByteArray written = "#separator:tab\n#html:false\n";
    if (!read.list.title.isEmpty())
        written += "#deck:" + read.list.title.toUtf8() + '\n';
    written += "question\tanswer\n";
    for (const WordPair &pair : read.list.pairs)
        written += QuotedField(pair.question) + '\t' + QuotedField(pair.answer) + '\n';
    CompareRereading(read, Proposed(ReadFlashcardExportTable(written)), "export written back");

    const QByteArrayView start(bytes.constData(), std::min<qsizetype>(bytes.size(), kWordListDetectBytes));
    const WordListFormat format = DetectWordListFormat(QStringLiteral("deck.txt"), start);
    QByteArrayView line = start;
    if (line.startsWith("\xef\xbb\xbf"))
        line = line.sliced(3);
    const bool header = line.size() >= 11 && line.first(11).toByteArray().toLower() == "#separator:";
    FUZZ_REQUIRE(format == WordListFormat::Kvtml
                     || format == (header ? WordListFormat::FlashcardExport
                                          : WordListFormat::ProgramText),
                 "a .txt file detected as format %d (separator header %d)", int(format), header);
    return 0;
}
