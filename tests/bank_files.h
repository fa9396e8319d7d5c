// SPDX-License-Identifier: MIT
// Bank reads for tests that need no Quiz: a bank file's bytes, or the file at
// a path, walked and added to a state as the program's loads add them.
#pragma once

#include "engine/quiz/bank.h"
#include "engine/files/text_file.h"

// Adds the records of a bank file's bytes to the state.
inline BankRead ReadBank(QuizState &state, QByteArrayView bytes)
{
    return AddToBank(state, BankFileFromBytes(bytes));
}

// The same for a file; Failed when it cannot be read, the state untouched.
inline BankRead ReadBankFile(QuizState &state, const QString &path)
{
    const std::optional<QByteArray> bytes = ReadTextFile(path);
    return bytes ? ReadBank(state, *bytes) : BankRead::Failed;
}
