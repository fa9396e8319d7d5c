/*
 * Keeps the sound menu's text and tick in step with soundSetting (1 on, 2 off) and sends every cue
 * to quiz.player with the state's soundFlags; any other setting leaves the menu untouched.
 */
#include "sound_cues.h"

void SetupSoundEntry(Quiz &quiz)
{
    QuizState &s = quiz.state;
    if (s.soundSetting == 1) {
        quiz.windows.setText(Element::SoundMenu, QStringLiteral("Sound On"));
        quiz.windows.setTicked(Element::SoundMenu, true);
        // The start tune plays only when sound is on.
        PlayFile(quiz, quiz.programFile(kStartTune));
    } else if (s.soundSetting == 2) {
        quiz.windows.setText(Element::SoundMenu, QStringLiteral("Sound Off"));
        quiz.windows.setTicked(Element::SoundMenu, false);
    }
}

void ToggleSound(Quiz &quiz)
{
    QuizState &s = quiz.state;
    if (s.soundSetting == 1) {
        quiz.windows.setText(Element::SoundMenu, QStringLiteral("Sound Off"));
        quiz.windows.setTicked(Element::SoundMenu, false);
        s.soundSetting = 2;
    } else if (s.soundSetting == 2) {
        quiz.windows.setText(Element::SoundMenu, QStringLiteral("Sound On"));
        quiz.windows.setTicked(Element::SoundMenu, true);
        s.soundSetting = 1;
    }
}

void PlayAnswerCue(Quiz &quiz, bool right)
{
    if (quiz.state.soundSetting != 1)
        return;
    // For example next() = 0.5 gives 1 + 1 = 2, the row's second file; qBound keeps the index in
    // 1..3 whatever next() returns.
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
    // Stopping always passes kSilentIfMissing rather than the state's soundFlags.
    quiz.player.stop(kSilentIfMissing);
}
