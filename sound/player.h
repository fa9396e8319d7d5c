// Playback as the program asks for it: play a wave file in the background,
// replacing whatever still sounds, or stop. sound/effect_player.h is the real
// one; engine tests record calls with a fake.
#pragma once

#include <QString>

// The two playback options, combined in QuizState::soundFlags.
inline constexpr int kPlayInBackground = 1;
inline constexpr int kSilentIfMissing = 2;

class Player {
public:
    virtual ~Player() = default;
    virtual void play(const QString &path, int flags) = 0;
    virtual void stop(int flags) = 0;
};
