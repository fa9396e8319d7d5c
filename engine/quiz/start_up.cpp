// SPDX-License-Identifier: MIT
#include "engine/quiz/start_up.h"

#include "engine/quiz/settings.h"
#include "engine/quiz/sound_cues.h"

void StartUp(Quiz &quiz, quint32 secondsSinceMidnight)
{
    // Set before SetupSoundEntry, whose start tune is played with these flags.
    quiz.state.soundFlags = kPlayInBackground | kSilentIfMissing;
    LoadSettings(quiz);
    SetupSoundEntry(quiz);
    quiz.random.seed(secondsSinceMidnight);
}

void MainWindowActivated(Quiz &quiz)
{
    if (quiz.state.welcomeDone != 0)
        return;
    quiz.windows.showDialog(Dialog::Welcome);
    quiz.windows.setMainWindowEnabled(false);
}
