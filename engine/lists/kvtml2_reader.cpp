// SPDX-License-Identifier: MIT
#include "engine/lists/kvtml2_reader.h"

namespace {

// KVTML 2: information/title; identifiers/identifier (by id, with a name and
// a locale); and entries/entry, each with translations by identifier whose
// <text> holds the words, and maybe <deactivated>true</deactivated>.
class Kvtml2Reader : public KvtmlReader {
public:
    using KvtmlReader::KvtmlReader;

protected:
    bool start(QStringView name) override
    {
        switch (tokens.depth) {
        case 2:
            inInformation = name == u"information";
            inEntries = name == u"entries";
            inIdentifiers = name == u"identifiers";
            return true;
        case 3:
            if (inInformation && name == u"title")
                return readTitle();
            if (inEntries && name == u"entry")
                beginEntry(false);
            if (inIdentifiers && name == u"identifier")
                declare(IdOf(tokens.xml.attributes()));
            return true;
        case 4:
            if (entryOpen && name == u"deactivated")
                return readDeactivated();
            if (entryOpen && name == u"translation")
                translation = IdOf(tokens.xml.attributes());
            if (inIdentifiers && translation >= 0 && (name == u"name" || name == u"locale"))
                return readIdentifierName(name == u"locale");
            return true;
        case 5:
            if (entryOpen && translation >= 0 && name == u"text")
                return readTranslation(translation);
            return true;
        default:
            return true;
        }
    }

    bool end(int depth) override
    {
        if (entryOpen && depth == 3)
            return finishEntry();
        if ((entryOpen && depth == 4) || (inIdentifiers && depth == 3))
            translation = -1;
        return true;
    }

private:
    static int IdOf(const QXmlStreamAttributes &attributes)
    {
        bool number = false;
        const int id = attributes.value(QLatin1String("id")).toInt(&number);
        return number && id >= 0 ? id : -1;
    }

    // A title refused for its depth keeps its words before that, cleaned as
    // any title is.
    bool readTitle()
    {
        const bool read = tokens.readText(title);
        title = CleanField(title);
        return read;
    }

    // An identifier starts: its number is a column, unless the columns are
    // full (then its name is not read either).
    void declare(int id)
    {
        translation = id;
        if (id < 0 || declared.contains(id))
            return;
        if (declared.size() < kMostColumns)
            declared.append(id);
        else
            translation = -1;
    }

    // An identifier's name wins over its locale, whichever comes first.
    bool readIdentifierName(bool locale)
    {
        QString text;
        if (!tokens.readText(text))
            return false;
        text = CleanField(text);
        if (text.isEmpty() || (locale && names.contains(translation)))
            return true;
        names.insert(translation, locale ? LanguageName(text) : text);
        return true;
    }

    bool readDeactivated()
    {
        QString text;
        if (!tokens.readText(text))
            return false;
        if (text.trimmed() == u"true")
            beginEntry(true);
        return true;
    }

    bool inInformation = false; // inside the element at depth 2 of that name
    bool inEntries = false;
    bool inIdentifiers = false;
    int translation = -1; // the id of the translation or identifier being read, else -1
};

} // namespace

ImportedTable ReadKvtml2Entries(KvtmlTokens &tokens)
{
    return Kvtml2Reader(tokens).read();
}
