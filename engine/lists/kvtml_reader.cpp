// SPDX-License-Identifier: MIT
#include "engine/lists/kvtml_reader.h"

#include "engine/lists/kvtml1_reader.h"
#include "engine/lists/kvtml2_reader.h"

namespace {

// Up to the root element, whose version attribute picks the reader.
ImportedTable ReadKvtmlDocument(QXmlStreamReader &xml)
{
    KvtmlTokens tokens(xml);
    for (;;) {
        switch (tokens.next()) {
        case KvtmlTokens::Token::Refused:
        case KvtmlTokens::Token::Done:
            return FailedTable(WordListFormat::Kvtml); // no root element, or a refused one
        case KvtmlTokens::Token::Start: {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.value(QLatin1String("version")).startsWith(u'2'))
                return ReadKvtml2Entries(tokens);
            return ReadKvtml1Entries(tokens, CleanField(attributes.value(QLatin1String("title"))));
        }
        case KvtmlTokens::Token::End:
        case KvtmlTokens::Token::Other:
            break;
        }
    }
}

} // namespace

ImportedTable ReadKvtmlTable(QByteArrayView bytes)
{
    if (HasCrowdedTag(bytes))
        return FailedTable(WordListFormat::Kvtml);
    const std::optional<QByteArray> lenient = WithoutProlog(bytes);
    QXmlStreamReader xml(lenient ? *lenient : QByteArray::fromRawData(bytes.data(), bytes.size()));
    // KVTML uses no namespaces; resolving them costs work per element that
    // grows with the declarations in scope.
    xml.setNamespaceProcessing(false);
    return ReadKvtmlDocument(xml);
}
