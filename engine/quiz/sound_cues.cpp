// SPDX-License-Identifier: MIT
#include "engine/quiz/sound_cues.h"

namespace {

// The Option menu's sound entry: its caption and its tick follow the setting.
void ShowSoundEntry(Quiz &quiz, bool on)
{
    //: The Option menu's entry while the sound cues play; choosing it turns them off.
    const QString soundOn = Quiz::tr("Sound On");
    //: The Option menu's entry while the sound cues are silent; choosing it turns them on.
    const QString soundOff = Quiz::tr("Sound Off");
    quiz.windows.setText(Element::SoundMenu, on ? soundOn : soundOff);
    quiz.windows.setTicked(Element::SoundMenu, on);
}

} // namespace

void SetupSoundEntry(Quiz &quiz)
{
    QuizState &s = quiz.state;
    if (s.soundSetting == 1) {
        ShowSoundEntry(quiz, true);
        PlayFile(quiz, quiz.programFile(kStartTune));
    } else if (s.soundSetting == 2) {
        ShowSoundEntry(quiz, false);
    }
}

void ToggleSound(Quiz &quiz)
{
    QuizState &s = quiz.state;
    if (s.soundSetting == 1) {
        ShowSoundEntry(quiz, false);
        s.soundSetting = 2;
    } else if (s.soundSetting == 2) {
        ShowSoundEntry(quiz, true);
        s.soundSetting = 1;
    }
}

void PlayAnswerCue(Quiz &quiz, bool right)
{
    if (quiz.state.soundSetting != 1)
        return;
    const int choice = 1 + static_cast<int>(quiz.random.next() * 3);
    const QStringList &row = right ? kRightCues : kWrongCues;
    PlayFile(quiz, quiz.programFile(row.at(qBound(1, choice, 3) - 1)));
}

void PlayFile(Quiz &quiz, const QString &path)
{
    quiz.player.play(path, quiz.state.soundFlags);
}

void StopSound(Quiz &quiz)
{
    quiz.player.stop(kSilentIfMissing);
}
