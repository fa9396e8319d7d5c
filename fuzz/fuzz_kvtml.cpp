// SPDX-License-Identifier: MIT
// Fuzzes the KVTML reader. The input is the file. The read is checked on its
// own (list_read_checks.h: among others no more characters out than bytes
// in, which an entity that multiplies text would break); written back as a
// KVTML 2 document with every character outside printable ASCII as a
// character reference, it must read back the same. Detection runs on the
// input's start too, for its own crashes.
#include "list_read_checks.h"

#include <algorithm>

namespace {

QByteArray XmlText(const QString &text)
{
    QByteArray xml;
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (c >= 0x20 && c < 0x7f && c != '&' && c != '<' && c != '>' && c != '"')
            xml += char(c);
        else
            xml += "&#x" + QByteArray::number(uint(c), 16) + ';';
    }
    return xml;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const ImportedTable table = ReadKvtmlTable(bytes);
    const WordListRead read = Proposed(table);
    CheckWordList(read, size, "kvtml");
    CheckChoices(table, data, size, "kvtml chosen");

    QByteArray written = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">"
                         "<information><title>" + XmlText(read.list.title)
                         + "</title></information><entries>";
    for (const WordPair &pair : read.list.pairs)
        written += "<entry><translation id=\"0\"><text>" + XmlText(pair.question)
                   + "</text></translation><translation id=\"1\"><text>" + XmlText(pair.answer)
                   + "</text></translation></entry>";
    written += "</entries></kvtml>\n";
    CompareRereading(read, Proposed(ReadKvtmlTable(written)), "kvtml written back");

    const QByteArrayView start(bytes.constData(), std::min<qsizetype>(bytes.size(), kWordListDetectBytes));
    (void)DetectWordListFormat(QStringLiteral("list.txt"), start);
    return 0;
}
