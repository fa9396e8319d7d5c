// SPDX-License-Identifier: MIT
// HTML fields of flashcard exports reduced to the text a browser shows: tags
// and their blanks, hidden contents, character references, and what stays
// as written.
#include "engine/lists/html_text.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// Checks TextFromHtml against expected text, row by row. text_data and longInputs_data each fill a
// table of html inputs with their expected text, and QtTest runs text and longInputs once per row,
// fetching both columns by name. The short rows settle several things: which tags give one blank
// and which vanish, which contents stay hidden, how named and numeric references decode, and which
// malformed pieces stay as written. The long rows repeat a pattern 20000 times, so the result must
// hold on inputs where rescanning the rest of the text from every '<' or '&' would take quadratic
// time.
class TestHtmlText : public QObject {
    Q_OBJECT
private slots:
    void text_data()
    {
        // The column names and types must match the QFETCH calls in text(), which look them up by
        // name.
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");

        // QCOMPARE on QString counts a null and an empty string as equal, so an empty result of
        // either kind passes.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("plain text") << u"het huis"_s << u"het huis"_s;

        // Inline tags join what they surround; line-breaking and block tags,
        // opening or closing, each give one blank.
        QTest::newRow("inline tags") << u"h<b>ui</b>s <I>de</I> <span style=\"color:red\">kat</span>"
                                        u"<font color=red>x</font><a href=\"y.html\">y</a>H<sub>2</sub>O<sup>3</sup><u>!</u>"_s
                                     << u"huis de katxyH2O3!"_s;
        // Every spelling of br gives one blank: with attributes, self-closed, in capitals, or as a
        // closing </br>. Seven words therefore get six blanks.
        QTest::newRow("breaks") << u"a<br>b<br/>c<br />d<BR>e<Br class=\"x\">f</br>g"_s << u"a b c d e f g"_s;
        // The opening and the closing p each give a blank. That puts one blank at each end and two
        // between the paragraphs.
        QTest::newRow("paragraphs") << u"<p>een</p><P class=\"x\">twee</P>"_s << u" een  twee "_s;
        QTest::newRow("divs") << u"een<div>twee</div><DIV id='d'>drie</DIV>"_s << u"een twee  drie "_s;
        // Blanks are counted per tag: ul and li before "een" give two, </li><li> give two,
        // </li></ul><ol><li> give four, and the closing ol gives the last one.
        QTest::newRow("lists") << u"<ul><li>een</li><li>twee</li></ul><ol><li>drie</ol>"_s
                               << u"  een  twee    drie "_s;
        // table, tr and th give the three blanks before "nl"; </th><td> give two;
        // </td></tr></table> give three.
        QTest::newRow("table") << u"<table><tr><th>nl</th><td>en</td></tr></table>"_s << u"   nl  en   "_s;
        QTest::newRow("headings") << u"<h1>a</h1><h2>b</h2><h3>c</h3><h4>d</h4><h5>e</h5><H6>f</H6>"_s
                                  << u" a  b  c  d  e  f "_s;
        QTest::newRow("blockquote") << u"zei<blockquote>ja</blockquote>nee"_s << u"zei ja nee"_s;
        // Runs of blanks are never collapsed, so three block tags leave exactly three blanks.
        QTest::newRow("empty div with a break") << u"<div><br></div>"_s << u"   "_s;
        // Tag names are matched whole. pre is a block and gives blanks, while param and bro are
        // neither p nor br and drop without a blank, just as b does.
        QTest::newRow("tag names are whole") << u"a<pre>b</pre>c<param>d<bro>e<b>f"_s << u"a b cdef"_s;
        QTest::newRow("rule") << u"een<hr>twee<HR/>drie<hr class=\"x\" />vier"_s << u"een twee drie vier"_s;
        // The final DD has no dt or dd end tag before it, so "boom" and "tree" are separated only
        // by the single blank from <DD>.
        QTest::newRow("definition list") << u"<dl><dt>huis</dt><dd>house</dd><DT>boom<DD>tree</dl>"_s
                                         << u"  huis  house  boom tree "_s;
        // Every other block of HTML, in any case, opening and closing.
        for (const char *block : {"address", "article", "aside", "caption", "center", "details", "dialog",
                                  "dir", "fieldset", "figcaption", "figure", "footer", "form", "header",
                                  "legend", "main", "menu", "nav", "section", "summary", "tbody", "tfoot",
                                  "thead"}) {
            const QString name = QString::fromLatin1(block);
            // The opening tag is lower case with an attribute and the end tag is upper case, so
            // each block name is tried in both cases.
            QTest::addRow("%s", block) << u"a<%1 id=\"x\">b</%2>c"_s.arg(name, name.toUpper()) << u"a b c"_s;
        }

        // An image leaves nothing behind, not even its alt text.
        QTest::newRow("image") << u"kat<img src=\"kat.jpg\" alt=\"een kat\">"_s << u"kat"_s;
        // The two blanks written around the image stay, and the image adds none of its own.
        QTest::newRow("image between words") << u"de <IMG SRC='x.png'/> kat"_s << u"de  kat"_s;

        // Script contents stay hidden even when they hold '<' and whole tags.
        QTest::newRow("script") << u"a<script>if (x < y) document.write('<p>b</p>')</script>c"_s << u"ac"_s;
        QTest::newRow("style, other case") << u"a<STYLE type=\"text/css\">p { color: red }</Style >c"_s << u"ac"_s;
        // </scripts> does not close the script; </script/> does, even with the slash after the
        // name.
        QTest::newRow("script ends only at its own name") << u"a<script>x</scripts>y</script/>b"_s << u"ab"_s;
        // An end tag cut short leaves the script open to the end of the text, so only the "a"
        // before it remains.
        QTest::newRow("script left open hides the rest") << u"a<script>x</script"_s << u"a"_s;
        // A script end tag with no script open only drops out, like any other end tag.
        QTest::newRow("end tag of script alone") << u"a</script>b"_s << u"ab"_s;

        QTest::newRow("comment") << u"a<!-- b -->c"_s << u"ac"_s;
        QTest::newRow("comment holding tags") << u"a<!-- <p>b</p> <br> -->c"_s << u"ac"_s;
        // "<!-->", "<!--->" and "<!---->" each close their comment immediately, so b, c and d all
        // stay.
        QTest::newRow("comments ending at once") << u"a<!-->b<!--->c<!---->d"_s << u"abcd"_s;
        // With no "-->" anywhere, the comment ends at the first '>', and " c" is kept.
        QTest::newRow("comment without end") << u"a<!-- b > c"_s << u"a c"_s;
        // A doctype, a processing instruction and a CDATA section each drop up to their '>', the
        // CDATA's x included.
        QTest::newRow("declarations") << u"<!DOCTYPE html><?xml version=\"1.0\"?><![CDATA[x]]>a"_s << u"a"_s;

        // A '>' inside a quoted value does not end the tag, with double or single quotes and with
        // blanks around '='.
        QTest::newRow("quoted '>' in a value") << u"<span title=\"a > b\">c</span><a title = 'x>y'>d</a>"_s
                                               << u"cd"_s;
        // The apostrophe in "don't" is part of an attribute name, so it opens no quote and the tag
        // ends at the next '>'. The "b'>c" after the tag is plain text.
        QTest::newRow("quote in a name is no quote") << u"<span class=x don't>a</span> b'>c"_s << u"a b'>c"_s;
        // When a quote never closes, the '>' inside it ends the tag after all, leaving "y".
        QTest::newRow("quote left open") << u"<a title=\"x>y"_s << u"y"_s;

        // A '<' followed by a blank starts no tag.
        QTest::newRow("blanks around '<'") << u"a < b"_s << u"a < b"_s;
        // A '<' before a digit starts no tag, so "<4 en 5>" stays as text.
        QTest::newRow("'<' before a digit") << u"3<4 en 5>2"_s << u"3<4 en 5>2"_s;
        // A '<' with no '>' anywhere after it stays as written.
        QTest::newRow("no '>' later") << u"a <b c"_s << u"a <b c"_s;
        // Only the last '<' lacks a '>'; the tags before it are still removed.
        QTest::newRow("'<' after the last '>'") << u"<b>x</b> y<z"_s << u"x y<z"_s;
        QTest::newRow("'<' at the end") << u"a<"_s << u"a<"_s;
        // "</>" and "</ 3>" drop completely, whereas "< b" earlier stays as text.
        QTest::newRow("end tag without a name") << u"a</>b</ 3>c"_s << u"abc"_s;

        QTest::newRow("markup characters") << u"&lt;b&gt;&amp;&quot;&apos;"_s << u"<b>&\"'"_s;
        // References are decoded after tags are read, so "&lt;p&gt;" becomes the text "<p>" and
        // never a paragraph.
        QTest::newRow("decoded '<' starts no tag") << u"&lt;p&gt;huis&lt;/p&gt;"_s << u"<p>huis</p>"_s;
        QTest::newRow("letters") << u"&eacute;&Eacute;&iuml;&euml;&auml;&ouml;&uuml;&szlig;&ccedil;"_s
                                 << u"éÉïëäöüßç"_s;
        QTest::newRow("punctuation") << u"&hellip;&mdash;&ndash;&euro;&lsquo;&rsquo;&ldquo;&rdquo;"_s
                                     << u"…—–€‘’“”"_s;
        // Named references reach beyond the BMP: one of these expects a code point written as a
        // surrogate pair inside the QString.
        QTest::newRow("rare names") << u"&CounterClockwiseContourIntegral;&zwnj;&Afr;&boxVH;"_s
                                    << u"\u2233\u200c\U0001D504\u256c"_s;
        // Some names stand for two code points, and the expected text holds both.
        QTest::newRow("two code points") << u"&NotEqualTilde;&fjlig;&bne;"_s << u"\u2242\u0338fj=\u20e5"_s;
        // The legacy names also decode without ';', in either case form they have (amp and AMP)
        // and at the very end of the text.
        QTest::newRow("legacy names without ';'") << u"&amp &eacute caf&eacute &AMP&lt"_s << u"& é café &<"_s;
        // Without ';', the longest legacy name that prefixes the letters is decoded and the rest
        // stays: "&notit;" gives the not sign plus "it;", and "&ampx" gives "&x".
        QTest::newRow("legacy name before letters") << u"&notit; &ampx &eacutes"_s << u"¬it; &x és"_s;
        // With ';' the longer name notin matches. Without ';' only the legacy name not matches, so
        // "in" stays as text.
        QTest::newRow("longer name with ';' wins") << u"&notin; &notin"_s << u"∉ ¬in"_s;
        // Names outside the legacy set need ';' and otherwise stay exactly as written.
        QTest::newRow("other names need ';'") << u"&hellip &mdash."_s << u"&hellip &mdash."_s;
        // Names are matched with their case, so EACUTE is no name even though Eacute is.
        QTest::newRow("unknown names") << u"&foo; &EACUTE; &bar &x;"_s << u"&foo; &EACUTE; &bar &x;"_s;
        QTest::newRow("name longer than any") << u"&CounterClockwiseContourIntegralX;"_s
                                              << u"&CounterClockwiseContourIntegralX;"_s;
        // An ampersand followed by nothing, an empty name, or a number with no digits stays as
        // written. g is not a hex digit, so "&#xg;" stays too.
        QTest::newRow("bare ampersands") << u"a & b &; &#; &#x; &#xg; &"_s << u"a & b &; &#; &#x; &#xg; &"_s;
        // Every form of the no-break space, literal, named or numeric, becomes an ordinary blank.
        QTest::newRow("no-break spaces") << u"a&nbsp;b&nbspc\u00a0d&#160;e&NonBreakingSpace;f&#xa0;g"_s
                                         << u"a b c d e f g"_s;

        // Leading zeros are allowed: &#0000065; still gives A.
        QTest::newRow("decimal") << u"&#233;&#39;&#0000065;"_s << u"é'A"_s;
        QTest::newRow("hexadecimal") << u"&#xE9;&#Xe9;&#x1F600;&#x0041;"_s << u"éé\U0001F600A"_s;
        // A number ends at its first non-digit even without ';', and that character stays:
        // "&#233x" gives é followed by x.
        QTest::newRow("numbers without ';'") << u"&#233x &#x41g &#65"_s << u"éx Ag A"_s;
        // Zero becomes U+FFFD, with or without ';'.
        QTest::newRow("zero") << u"&#0;&#x0;&#000"_s << u"\ufffd\ufffd\ufffd"_s;
        // Both high and low surrogate code points become U+FFFD.
        QTest::newRow("surrogates") << u"&#xD800;&#57343;&#xdbff;"_s << u"\ufffd\ufffd\ufffd"_s;
        // Anything above U+10FFFF becomes U+FFFD, including a number too long for any integer
        // type. U+10FFFF itself is kept.
        QTest::newRow("too large") << u"&#x110000;&#1114112;&#99999999999999999999;&#x10FFFF;"_s
                                   << u"\ufffd\ufffd\ufffd\U0010FFFF"_s;
        // Numbers 0x80 to 0x9F are read as Windows-1252 bytes: 128 gives €, 150 gives the en dash,
        // and 0x9F gives Ÿ.
        QTest::newRow("Windows-1252 numbers") << u"&#128;&#x80;&#130;&#150;&#x97;&#x99;&#x9F;"_s
                                              << u"€€‚–—™Ÿ"_s;
        // The numbers in that range that Windows-1252 leaves unassigned stay as their own C1
        // control characters.
        QTest::newRow("numbers Windows-1252 leaves unused") << u"&#x81;&#x8D;&#x8F;&#x90;&#x9D;"_s
                                                            << u"\u0081\u008d\u008f\u0090\u009d"_s;
        // Just outside the range, 0x7F and 0xA1 are taken as they are.
        QTest::newRow("next to the Windows-1252 numbers") << u"&#x7F;&#xA1;"_s << u"\u007f¡"_s;

        // Tracing the field: the opening div gives a blank, &ocirc; gives ô, &nbsp; gives a blank,
        // and the bold tags vanish. Then </div><div><br></div> give the four trailing blanks.
        QTest::newRow("flashcard field") << u"<div>h&ocirc;tel&nbsp;<b>de</b> ville</div><div><br></div>"_s
                                         << u" hôtel de ville    "_s;
    }

    void text()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);

        // The whole strings are compared, leading and trailing blanks included; nothing is
        // trimmed.
        QCOMPARE(TextFromHtml(html), text);
    }

    // Inputs built so that a reading that searched again from each '<' or
    // '&' would go over the rest of the text each time. The reading must
    // still give their text; the fuzzers watch the time it takes.
    void longInputs_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");

        // With 20000 repeats, the first row's input is already 40001 characters long.
        constexpr qsizetype kTimes = 20000;
        // The only '>' comes before every '<', so no '<' has a '>' after it and the whole input
        // stays as written.
        QTest::newRow("'<' with no '>' after it") << u">"_s + u"<a"_s.repeated(kTimes)
                                                  << u">"_s + u"<a"_s.repeated(kTimes);
        // No "-->" ever follows, so each comment ends at its own '>' and the row leaves nothing.
        QTest::newRow("comments without end") << u"<!--a>"_s.repeated(kTimes) << QString();
        // Every character lies inside some tag once the quotes are matched across tags, so nothing
        // is left.
        QTest::newRow("quoted values across tags") << u"<a b=\"c>"_s.repeated(kTimes) << QString();
        QTest::newRow("quoted '>' and a quote left open")
            << u"<a b=\">\" "_s.repeated(kTimes) + u"<a b='>"_s << u"\" "_s.repeated(kTimes);
        // "</scrip>" is not the script's own name, so the script stays open to the end and hides
        // every repeat.
        QTest::newRow("script end tags of other names") << u"<script>"_s + u"</scrip>"_s.repeated(kTimes)
                                                        << QString();
        // Each "&amp" without ';' gives one '&', and each "&#" with no digits stays as written.
        QTest::newRow("ampersands and names") << u"&amp"_s.repeated(kTimes) + u"&#"_s.repeated(kTimes)
                                              << u"&"_s.repeated(kTimes) + u"&#"_s.repeated(kTimes);
        // A name of 100 letters is longer than any known name, so every repeat stays as written.
        const QString longName = u"&"_s + QString(100, u'a');
        QTest::newRow("names longer than any") << longName.repeated(kTimes) << longName.repeated(kTimes);
    }

    void longInputs()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);

        QCOMPARE(TextFromHtml(html), text);
    }
};

QTEST_APPLESS_MAIN(TestHtmlText)
#include "test_html_text.moc"
