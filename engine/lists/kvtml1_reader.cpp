// SPDX-License-Identifier: MIT
#include "engine/lists/kvtml1_reader.h"

#include <utility>

namespace {

// KVTML 1: <kvtml title="..."> holding <e> entries (i="1" when inactive),
// each with the first language in <o> and the others in the <t> elements that
// follow it, the first entry's "l" attributes naming them.
class Kvtml1Reader : public KvtmlReader {
public:
    Kvtml1Reader(KvtmlTokens &documentTokens, QString listTitle) : KvtmlReader(documentTokens)
    {
        title = std::move(listTitle);
    }

protected:
    bool start(QStringView name) override
    {
        const int depth = tokens.depth;
        if (depth == 2 && name == u"e") {
            beginEntry(tokens.xml.attributes().value(QLatin1String("i")) == u"1");
            translations = 0;
        } else if (depth == 3 && entryOpen && (name == u"o" || name == u"t")) {
            const int id = name == u"o" ? 0 : ++translations;
            const QString language = CleanField(tokens.xml.attributes().value(QLatin1String("l")));
            if (!language.isEmpty() && !names.contains(id) && id <= kMostColumns)
                names.insert(id, LanguageName(language));
            return readTranslation(id);
        }
        return true;
    }

    bool end(int depth) override
    {
        return !(entryOpen && depth == 2) || finishEntry();
    }

private:
    int translations = 0; // the <t> elements of the entry so far
};

} // namespace

ImportedTable ReadKvtml1Entries(KvtmlTokens &tokens, QString title)
{
    return Kvtml1Reader(tokens, std::move(title)).read();
}
