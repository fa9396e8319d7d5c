// SPDX-License-Identifier: MIT
// "Question" and "Answer" as the windows name the two sides of a word pair:
// the columns of the word-list editor, the import preview and the review,
// and the main window's two boxes to a screen reader. They share one
// translation context, so each word is translated once.
#pragma once

#include <QCoreApplication>

inline QString QuestionHeading()
{
    //: The side of a word pair that is asked: a column heading or the name of the question box.
    return QCoreApplication::translate("WordPair", "Question");
}

inline QString AnswerHeading()
{
    //: The side of a word pair that is typed: a column heading or the name of the answer box.
    return QCoreApplication::translate("WordPair", "Answer");
}
