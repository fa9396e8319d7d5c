// SPDX-License-Identifier: MIT
// The text a browser would show for a field written as HTML, as the text
// export of flashcard programs writes its fields. The word-list readers call
// it on each field of such an export before the pair is kept.
#pragma once

#include <QString>
#include <QStringView>

// Tags go. A line-breaking or block tag (<br>, and opening or closing p, div,
// li, table rows and cells, headings, lists and the like) gives one blank so
// that the words it separates stay apart; inline tags (b, i, span, a...) and
// images give nothing. Comments, and <script> and <style> with their
// contents, go. Character references decode as a browser decodes them in
// text: every named one of the HTML standard's list, the legacy ones without
// ';' too, and numeric ones, with U+FFFD for zero, surrogates and numbers
// above U+10FFFF and the Windows-1252 letters for 0x80 to 0x9F. An unknown
// name stays as written, and so does a '<' that starts no tag (no letter,
// '/', '!' or '?' after it, or no '>' later). A no-break space, written or
// decoded, becomes a plain blank: the learner types a space.
//
// Blanks are neither trimmed nor collapsed; the caller does that. Time and
// memory grow linearly with the input, whatever it holds.
QString TextFromHtml(QStringView html);
